/*
 * Checks how a JSON app-info reply becomes a RuvoAppInfo and what the decoded object then offers.
 * The decoding tests feed text to Decoder::decode, which yields a value only if every known member
 * has the expected type, and then read the members as optionals. The offer tests build on that:
 * they decode a short list first and then look offers up by index or drop the stamp campaigns from
 * it. Two small builders wrap the varying part of a body, so a case shows just the members it is
 * about.
 */
#include "core/models/RuvoAppInfo.h"

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

// An app-info reply around an "info" object's members.
std::string appInfo(const std::string& infoMembers)
{
    // The argument goes inside the braces of "info", so it is a bare member list: "popup_data":{}
    // becomes {"success":true,"info":{"popup_data":{}}}.
    return R"({"success":true,"info":{)" + infoMembers + "}}";
}

// An app-info reply whose offers are the given elements.
std::string withOffers(const std::string& offers)
{
    // The empty popup_data has to be there, since a reply without it does not decode and each case
    // would then fail for that reason instead of for its offers.
    return appInfo(R"("popup_data":{},"offers":[)" + offers + "]");
}

} // namespace

TEST(AppInfoDecoding, AnyFaultAnywhereFailsTheWholeReply)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // The first row is the smallest body that decodes: a boolean success and an info object
    // holding a popup_data object. Other members may be missing, but one present with the wrong
    // type fails the reply, however deep it sits: of three offers, one with the id "5" as a string
    // is enough. Numbers and strings are not converted into each other, so a balance must be 250
    // and a milestone's value must be "3". Unknown keys are ignored at each level, whatever they
    // hold.
    const Case cases[] = {
        { appInfo(R"("popup_data":{})"), true },
        { R"({"info":{"popup_data":{}}})", false },
        { R"({"success":"true","info":{"popup_data":{}}})", false },
        { R"({"success":1,"info":{"popup_data":{}}})", false },
        { R"({"success":true})", false },
        { R"({"success":true,"info":null})", false },
        { R"({"success":true,"info":[]})", false },
        { appInfo(R"("show_popup":false)"), false },
        { appInfo(R"("popup_data":null)"), false },
        { appInfo(R"("popup_data":{"notification_id":"3"})"), false },
        { appInfo(R"("popup_data":{"campaign_id":2.5})"), false },
        { appInfo(R"("popup_data":{},"show_wallet":1)"), false },
        { appInfo(R"("popup_data":{},"show_wallet":"true")"), false },
        { appInfo(R"("popup_data":{},"bg_theme":5)"), false },
        { appInfo(R"("popup_data":{},"offers":{})"), false },
        { appInfo(R"("popup_data":{},"balances":[{"balance":"250"}])"), false },
        { appInfo(R"("popup_data":{},"balances":[{"balance":250}])"), true },
        { withOffers(R"({"id":1},{"id":"5"},{"id":3})"), false },
        { withOffers(R"({"id":5.5})"), false },
        { withOffers(R"({"streak":"3"})"), false },
        { withOffers(R"({"checked_in":1})"), false },
        { withOffers(R"({"title":7})"), false },
        { withOffers(R"(null)"), false },
        { withOffers(R"({"milestones":[{"value":3}]})"), false },
        { withOffers(R"({"milestones":[{"value":"3"}]})"), true },
        { withOffers(R"({"milestones":[{"min_price":"5"}]})"), false },
        { withOffers(R"({"offer_prizes":[{"min_ref":"1"}]})"), false },
        { withOffers(R"({"offer_events":[{"reward_referee":1}]})"), false },
        { withOffers(R"({"currencies":[{"id":"1"}]})"), false },
        { withOffers(R"({"currencies":{}})"), false },
        { withOffers(R"({"extra":[1,"a"],"milestones":[{"x":{}}],"offer_prizes":[{"y":1}],"offer_events":[{"z":null}]})"),
            true },
        { R"({"success":true,"unknown":1,"info":{"popup_data":{"more":true},"also":"x"}})", true },
        { R"([{"success":true,"info":{"popup_data":{}}}])", false },
        { "not json", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoAppInfo>(c.body).has_value(), c.decodes) << c.body;
}

TEST(AppInfoDecoding, AbsentNullAndEmptyStayApart)
{
    // A missing key and an explicit null both decode to no list, while [] decodes to a list with
    // no entries. Code that reads offers has to check for the list before it asks whether it is
    // empty.
    auto absent = Decoder::decode<RuvoAppInfo>(appInfo(R"("popup_data":{})"));
    auto null = Decoder::decode<RuvoAppInfo>(appInfo(R"("popup_data":{},"offers":null,"balances":null)"));
    auto empty = Decoder::decode<RuvoAppInfo>(appInfo(R"("popup_data":{},"offers":[],"balances":[])"));
    ASSERT_TRUE(absent && null && empty);
    EXPECT_FALSE(absent->info.offers);
    EXPECT_FALSE(null->info.offers);
    EXPECT_FALSE(null->info.balances);
    ASSERT_TRUE(empty->info.offers && empty->info.balances);
    EXPECT_TRUE(empty->info.offers->empty());

    // An empty popup_data object is enough to decode, and each of its members is then absent.
    const auto& popup = absent->info.popup_data;
    EXPECT_FALSE(popup.notification_id || popup.title || popup.message || popup.big_image || popup.deeplink
        || popup.campaign_id);
}

TEST(AppInfoDecoding, MembersAreMatchedByTheirExactKeys)
{
    // Near misses are planted beside the real keys: color_primary_dark must not overwrite
    // color_primaryDark, and Color_primary must not fill color_primary, which stays absent.
    auto reply = Decoder::decode<RuvoAppInfo>(
        R"({"success":false,"color_primaryDark":"#3B2A91","color_primary_dark":"#000000","Color_primary":"#111111",
            "info":{"popup_data":{"notification_id":4,"deeplink":"ruvo_wallet"},"bg_theme":"#5A3FD9",
                    "show_action_button_in_rewards":false,
                    "offers":[{},{"id":9,"event_id":0,"offer_type_code":"daily_offer","tnc":"<p>Terms</p>",
                               "milestones":[{"value":"3","max_price":20}]}]}})");
    ASSERT_TRUE(reply);
    // A success of false is still a valid reply: it decodes, and the caller has to look at the
    // flag itself.
    EXPECT_FALSE(reply->success);
    EXPECT_EQ(reply->color_primaryDark, "#3B2A91");
    EXPECT_FALSE(reply->color_primary);
    EXPECT_EQ(reply->info.popup_data.notification_id, 4);
    EXPECT_EQ(reply->info.popup_data.deeplink, "ruvo_wallet");
    EXPECT_EQ(reply->info.bg_theme, "#5A3FD9");
    // Comparing the optional with false also proves that the member is present, because an empty
    // optional is not equal to false.
    EXPECT_EQ(reply->info.show_action_button_in_rewards, false);

    ASSERT_EQ(reply->info.offers->size(), 2u);
    const auto& blank = reply->info.offers->at(0);
    // An offer of {} still takes its place in the list, with its members absent, so the offer
    // after it keeps index 1.
    EXPECT_FALSE(blank.id || blank.offer_type_code || blank.milestones || blank.event_id || blank.is_live);
    const auto& offer = reply->info.offers->at(1);
    EXPECT_EQ(offer.id, 9);
    EXPECT_EQ(offer.event_id, 0) << "an event_id of 0 is present";
    EXPECT_EQ(offer.offer_type_code, "daily_offer");
    EXPECT_EQ(offer.tnc, "<p>Terms</p>");
    ASSERT_TRUE(offer.milestones);
    EXPECT_EQ(offer.milestones->front().value, "3");
    EXPECT_EQ(offer.milestones->front().max_price, 20);
}

TEST(AppInfoOffers, LookupByIndexIsBoundsChecked)
{
    auto reply = Decoder::decode<RuvoAppInfo>(withOffers(R"({"id":1},{"id":2})"));
    ASSERT_TRUE(reply);
    // With two offers the valid indexes are 0 and 1, so 2 is the first one past the end; -1 checks
    // that a negative index is refused too.
    for (std::int64_t index : { -1, 2, 1000 })
        EXPECT_EQ(reply->offerAt(index), nullptr) << index;
    ASSERT_TRUE(reply->offerAt(1));
    EXPECT_EQ(reply->offerAt(1)->id, 2);

    auto noList = Decoder::decode<RuvoAppInfo>(appInfo(R"("popup_data":{})"));
    ASSERT_TRUE(noList);
    // Without a list even index 0 gives null, so callers need one null check for both a missing
    // list and a bad index.
    EXPECT_EQ(noList->offerAt(0), nullptr);
}

TEST(AppInfoOffers, StampCampaignsDroppedOthersKeepTheirOrder)
{
    // Offers 2 and 5 carry the exact code and go. Offer 3 differs by a capital letter and offer 4
    // has no code at all, so both stay.
    auto reply = Decoder::decode<RuvoAppInfo>(withOffers(R"({"id":1,"offer_type_code":"quiz"},)"
                                                         R"({"id":2,"offer_type_code":"stamp_campaign"},)"
                                                         R"({"id":3,"offer_type_code":"Stamp_campaign"},)"
                                                         R"({"id":4},)"
                                                         R"({"id":5,"offer_type_code":"stamp_campaign"})"));
    ASSERT_TRUE(reply);
    reply->dropStampCampaigns();
    std::vector<std::int64_t> ids;
    // An offer without an id would show up as 0 in the list and fail the comparison.
    for (const auto& offer : *reply->info.offers)
        ids.push_back(offer.id.value_or(0));
    EXPECT_EQ(ids, (std::vector<std::int64_t> { 1, 3, 4 })) << "only the exact code is a stamp campaign";
}
