/*
 * Drives the offers list and its detail screens in a test window and checks the geometry the
 * layout engine gives them. The tests wait for replies first, and for pictures where the cards
 * show them, since a row measured too early would not have its final height; then they compare the
 * window's faults with an empty string. The first test walks the sample data from the list into
 * two kinds of detail; the others feed texts of chosen length to the terms panel and to a card's
 * bottom line. The cases of a loop share one navigation stack, so each pops its screen before the
 * next.
 */
#include "offers/OfferDetailFixture.h"

#include "support/WindowFaults.h"

#include "core/models/RuvoOfferTypeCode.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinOfferCell.h"
#include "offers/OfferCardStyle.h"
#include "offers/RuvoDailyOffersDetailCell.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "offers/RuvoOffersDetailVC.h"

#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <functional>

using namespace ruvo;

namespace {

// The screens as a person sees them, laid out by the text engine: no text
// cut or over another, nothing past the window's sides, rows and labels as
// high as their content.
class OffersLayout : public test::OfferDetailFixture {
protected:
    // Looks at the whole window, so the result covers whichever screen is on top at the time of
    // the call; an empty string means that nothing was found.
    std::string faults() const
    {
        return test::windowFaults(*host.window);
    }

    // The section of the first offer of the list that `matches`; -1 without one.
    static int sectionOf(const RuvoOffersVC& screen, const std::function<bool(const RuvoOffers&)>& matches)
    {
        // The reply must have arrived before this is called, as jsonData is read unchecked; a
        // reply without offers just ends the loop at once. The index serves as a section number
        // because the list shows one section per offer held, each with its card in row 0.
        const auto& offers = screen.jsonData->info.offers;
        for (std::size_t i = 0; offers && i < offers->size(); ++i) {
            if (matches((*offers)[i]))
                return static_cast<int>(i);
        }
        return -1;
    }

    template <class T>
    std::shared_ptr<T> opened()
    {
        // The outcome of the wait is dropped on purpose: after a timeout the cast below gives
        // null, which the caller has to assert on.
        test::pumpUntil([&] { return std::dynamic_pointer_cast<T>(host.navigation->topViewController()) != nullptr; });
        return std::dynamic_pointer_cast<T>(host.navigation->topViewController());
    }
};

} // namespace

TEST_F(OffersLayout, TheSampleOffersAndTheDetailsTheyOpenFit)
{
    auto screen = open();
    ASSERT_TRUE(bothArrived(*screen));
    ASSERT_GT(screen->walletData->numberOfItems(0), 0) << "the strip shows the sample wallets";
    // The pictures, the banners' among them: their rows take the pictures' height.
    test::settleRequests();
    EXPECT_EQ(faults(), "") << "the offers page";
    // Every card of the sample, brought into sight one after the other.
    for (int section = 0; section < screen->offerListView->numberOfSections(); ++section) {
        SCOPED_TRACE("card " + std::to_string(section));
        // Scrolled without animation, so the row is in place when its cell is asked for on the
        // next line. The requests are settled again after that, since a card coming into sight may
        // bring pictures of its own.
        screen->offerListView->scrollToRow({ section, 0 }, ui::TableView::ScrollPosition::Top, false);
        auto card = screen->offerListView->cellForRow({ section, 0 });
        ASSERT_TRUE(card && ui::scrollIntoView(card));
        test::settleRequests();
        EXPECT_EQ(faults(), "");
    }

    const int checkin
        = sectionOf(*screen, [](const RuvoOffers& offer) { return offer.offer_type_code == RuvoOfferTypeCode::CHECKIN; });
    ASSERT_GE(checkin, 0);
    auto card = std::dynamic_pointer_cast<CheckinOfferCell>(screen->offerListView->cellForRow({ checkin, 0 }));
    ASSERT_TRUE(card && ui::scrollIntoView(card));
    // The prize day's range over it.
    ASSERT_TRUE(card->checkinView->select({ 0, 2 }));
    auto prizeDay = std::dynamic_pointer_cast<CheckinCollectionViewCell>(card->checkinView->cellForItem({ 0, 2 }));
    ASSERT_TRUE(prizeDay && !prizeDay->winView->isHidden());
    EXPECT_EQ(faults(), "") << "the prize range";
    // The days fill the card's middle: the finger goes to its title.
    ASSERT_TRUE(ui::tap(card, card->checkinTitle->center()));
    auto detail = opened<RuvoOffersDetailVC>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(faults(), "") << "the check-in detail";
    host.navigation->popViewController(false);
    ASSERT_TRUE(settled(*screen)) << "the list loads again as it reappears";

    // Looked up after the reload, because the index belongs to the offers the screen holds now. An
    // offer without a click action, or with a deeplink, is passed over: the steps below need one
    // that puts the daily detail on top of the stack.
    const int challenge = sectionOf(*screen, [](const RuvoOffers& offer) {
        return offer.offer_type_code == RuvoOfferTypeCode::DAILY_OFFER && offer.click_action
            && offer.click_action != "deeplink";
    });
    ASSERT_GE(challenge, 0);
    ASSERT_TRUE(ui::scrollIntoView(screen->offerListView->cellForRow({ challenge, 0 })));
    ASSERT_TRUE(screen->offerListView->select({ challenge, 0 }));
    auto daily = opened<RuvoDailyOffersDetailVC>();
    ASSERT_TRUE(daily);
    // The date label is empty until the countdown writes to it. Measured before that, the cell
    // would pass without the text that has to fit.
    ASSERT_TRUE(test::pumpUntil([&] {
        auto cell = std::dynamic_pointer_cast<RuvoDailyOffersDetailCell>(daily->offerDetailView->cellForRow({ 0, 0 }));
        return cell && !cell->offerDate->text().empty();
    })) << "the countdown ticked";
    EXPECT_EQ(faults(), "") << "the daily offer";
}

TEST_F(OffersLayout, TheTermsPanelTakesItsTextsHeightAndScrollsALongOne)
{
    // The doubled backslash leaves a backslash and an n in the string, which the JSON decoder
    // turns into a line break; a raw line break is not allowed inside a JSON string. The result is
    // 40 numbered lines.
    std::string longTerms;
    for (int i = 1; i <= 40; ++i)
        longTerms += std::to_string(i) + ". Orders placed during the challenge count once; returns do not.\\n";
    const struct {
        const char* what;
        std::string terms;
    } cases[] = {
        { "one line", "Valid once per user." },
        { "longer than the screen", longTerms },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoDailyOffersDetailVC>("RuvoDailyOffersDetailVC");
        ASSERT_TRUE(screen);
        // The offer is handed over before the push, so the screen has it when its view appears.
        // Terms to show that are not yet accepted are what makes the panel visible.
        screen->jsonInfoData = decoded(appInfo(R"({"id":5,"offer_type_code":"daily_offer","title":"Shop 3 times",)"
                                               R"("description":"Win coins","show_tnc":true,"tnc_accepted":false,"tnc":")"
            + c.terms + R"("})"));
        host.navigation->pushViewController(screen, false);
        ASSERT_FALSE(screen->termConditionView->isHidden());
        EXPECT_EQ(faults(), "");
        // Short terms fit anyway; with the 40 lines a panel that simply grew with its text would
        // leave the window at the top or the bottom, so both edges are checked.
        const auto panel = screen->termMiddleView->frame();
        EXPECT_GE(panel.y(), 0);
        EXPECT_LE(panel.maxY(), host.window->bounds().height());
        host.navigation->popViewController(false);
    }
}

// A long button title used to take the whole bottom line of its card, over
// the currency's icon, and leave the currency's name no width.
TEST_F(OffersLayout, ALongCaptionLeavesTheCurrencyItsRoom)
{
    // Eighty wide letters without a space: there is no word boundary to wrap at, and two lines
    // cannot hold them, so the caption must come out cut.
    const std::string cut(80, 'W');
    const struct {
        std::string offer; // members after the type code
        const char* name;
        int lines;
        bool cutCaption;
        bool cutName;
    } cases[] = {
        { R"("offer_type_code":"checkin","total_streak":3,"button_text":"Check in and collect today's bonus")", "Coins", 2,
            false, false },
        { R"("offer_type_code":"checkin","total_streak":3,"button_text":")" + cut + "\"", "Coins", 2, true, false },
        { R"("offer_type_code":"checkin","total_streak":3,"button_text":"Check in and collect today's bonus")",
            "Super shopping reward points of the festive season", 2, true, true },
        { R"("offer_type_code":"daily_offer","button_text":"Claim your voucher for the whole weekend")", "Coins", 2, false,
            false },
        { R"("offer_type_code":"checkin","total_streak":3)", "Coins", 1, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer + " / " + c.name);
        // Each case supplies the opening members of the offer without braces; the rest is joined
        // on here, so a case must end without a comma.
        scriptAppInfo(appInfo("{" + c.offer + R"(,"title":"Daily check-in","description":"Check in every day",)"
            + R"("currency_label":")" + c.name + R"(","currency_icon_url":")" + url("/images/coin.png") + "\"}"));
        auto screen = open();
        ASSERT_TRUE(settled(*screen));
        test::settleRequests();
        host.window->layoutIfNeeded();
        auto card = row(*screen, 0);
        ASSERT_TRUE(card);
        auto icon = card->find<ui::ImageView>("currencyImg");
        auto name = card->find<ui::Label>("currencyLbl");
        // The two kinds of card name their caption label differently. The search runs over the
        // whole JSON fragment, so a daily offer's button text must not contain "checkin" in that
        // spelling; "Check in" does not match.
        auto caption = card->find<ui::Label>(c.offer.find("checkin") != std::string::npos ? "checkinBtn" : "playBtn");
        ASSERT_TRUE(icon && name && caption);
        auto pill = caption->superview();
        ASSERT_TRUE(pill && !pill->isHidden() && !caption->isHidden());
        // The icon may touch the name, but the name must end short of the pill: the first
        // comparison allows equal edges, the second does not.
        EXPECT_LE(icon->frame().maxX(), name->frame().x()) << "the icon before the name";
        EXPECT_LT(name->frame().maxX(), pill->frame().x()) << "the caption after the name";
        const auto nameText = name->textLayout(name->frame().size);
        EXPECT_GT(name->frame().width(), 0);
        EXPECT_EQ(nameText.isTruncated(), c.cutName);
        EXPECT_GE(pill->frame().width(), OfferCardStyle::kCaptionWidth);
        // The caption is inset by the padding on both sides and is as high as its pill. With a
        // padding of 10, say, a pill 120 wide would hold a caption starting at 10 and 100 wide.
        EXPECT_EQ(caption->frame(), (graphics::Rect { OfferCardStyle::kPadding, 0,
                                        pill->frame().width() - 2 * OfferCardStyle::kPadding, pill->frame().height() }))
            << "the text kept off the pill's sides";
        const auto captionText = caption->textLayout(caption->frame().size);
        EXPECT_EQ(captionText.lineCount(), c.lines);
        EXPECT_EQ(captionText.isTruncated(), c.cutCaption);
        EXPECT_LE(captionText.size().height, caption->frame().height()) << "its lines inside the caption";
        // A text cut on purpose counts as a fault of the window, so the overall check is left to
        // the cases where both texts fit.
        if (!c.cutCaption && !c.cutName) {
            EXPECT_EQ(faults(), "");
        }
        host.navigation->popViewController(false);
    }
}
