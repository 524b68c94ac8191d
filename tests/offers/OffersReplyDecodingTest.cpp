/*
 * Decodes reply bodies as DailyOfferDetailModel and checks which shapes give a value, then which
 * fields a sparse reply leaves empty.
 */
#include "offers/DailyOfferDetailModel.h"

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

TEST(DailyOfferDetailDecoding, TheOfferAndItsLiveFlagAreRequired)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // The required members fail when absent or null, and a Boolean accepts neither 0, 1 nor
    // "true". An optional member may be null, as "id":null shows, but a wrong type such as
    // "id":"12" fails the whole reply. Members the model does not check, like "tnc":7, do no harm.
    const Case cases[] = {
        { R"({"success":true,"offer":{"is_live":false}})", true },
        { R"({"success":false,"offer":{"is_live":true}})", true },
        { R"({"success":true})", false },
        { R"({"success":true,"offer":null})", false },
        { R"({"success":true,"offer":{}})", false },
        { R"({"success":true,"offer":{"is_live":null}})", false },
        { R"({"success":true,"offer":{"is_live":0}})", false },
        { R"({"success":"true","offer":{"is_live":true}})", false },
        { R"({"success":1,"offer":{"is_live":true}})", false },
        { R"({"offer":{"is_live":true}})", false },
        { R"({"success":true,"offer":{"is_live":true,"id":"12"}})", false },
        { R"({"success":true,"offer":{"is_live":true,"id":null}})", true },
        { R"({"success":true,"offer":{"is_live":true,"title":12}})", false },
        { R"({"success":true,"message":5,"offer":{"is_live":true}})", false },
        { R"({"success":true,"offer":{"is_live":true,"tnc":7,"offer_type_code":["x"]}})", true },
        { R"([])", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<DailyOfferDetailModel>(c.body).has_value(), c.decodes) << c.body;

    auto minimal = Decoder::decode<DailyOfferDetailModel>(R"({"success":false,"offer":{"is_live":true,"id":12}})");
    // The assertion stops the test here on a failed decode, because the lines below dereference
    // the optional.
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->success);
    EXPECT_FALSE(minimal->message);
    EXPECT_TRUE(minimal->offer.is_live);
    EXPECT_EQ(minimal->offer.id, 12);
    // The three optionals are joined with ||, so one that is set is enough to fail.
    EXPECT_FALSE(minimal->offer.title || minimal->offer.deeplink || minimal->offer.ends_at);
}
