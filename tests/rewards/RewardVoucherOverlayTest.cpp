/*
 * Drives the voucher overlay inside real windows and compares its labels, hidden states,
 * navigation and pasteboard with a sample offer. The helpers build that offer as JSON or as a
 * decoded record, give one or both to a new overlay, and show it over the top-most screen. The
 * overlay's fields must be set before it is shown. Tests then tap its buttons and read shared
 * state such as the opened URLs and the pasteboard, which the fixture resets around each test.
 */
#include "core/RuvoUtility.h"
#include "core/TopViewController.h"
#include "navigation/RuvoVoucherLink.h"
#include "rewards/RuvoRewardVoucherVC.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Pasteboard.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

// The user offer of a voucher as a claim reply carries it.
Json voucherOffer()
{
    // Parsed anew on each call, so a test may erase or overwrite keys without changing the offer
    // another call gets.
    return Json::parse(R"({"message":"You won a movie voucher","reward_title":"Movie voucher","ref":"RV-6106",
        "created_at":"2023-05-01T10:00:00.000+0000","reward_type":"Vouchers","is_scratched":true,
        "voucher":{"is_expired":false,"card_title":"Cinema night","code":"MOVIE-4X7Q","title":"One movie ticket",
                   "expiry_date":"30 Apr 2024","details":"<p>Valid at <b>all</b> cinemas</p>",
                   "expires_in":"Expires in 52 days","button_text":"Redeem now","open_with":"webview",
                   "redemption_url":"https://vouchers.example/redeem"}})");
}

// The same offer decoded as a card of the rewards list.
RuvoUserOffer voucherCard(const Json& offer = voucherOffer())
{
    // A failed decode is recorded as a non-fatal failure and an empty offer is returned, because
    // the fatal ASSERT macros cannot be used in a function that returns a value.
    auto card = json::Decoder::decodeValue<RuvoUserOffer>(offer);
    EXPECT_TRUE(card);
    return card.value_or(RuvoUserOffer {});
}

// Fixture that puts an overlay on screen from either of its two sources. The record is read when
// navigationInfo is exactly "Yes", the dictionary otherwise.
class VoucherOverlay : public test::SandboxTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the SDK instance below starts inside the sandbox.
        SandboxTest::SetUp();
        // Its start registers the screens.
        Ruvo::sharedInstance();
        Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
        // The pasteboard is shared by the whole process, so a code copied earlier must not be
        // there when a test starts.
        ui::Pasteboard::general().setString(std::nullopt);
    }

    // The colour, the opened URLs and the pasteboard are process-wide and outlive the fixture, so
    // they are put back for whichever test runs next.
    void TearDown() override
    {
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        ui::Application::shared().clearOpenedURLs();
        ui::Pasteboard::general().setString(std::nullopt);
    }

    // An overlay handed what `configure` sets, shown over the key window's top-most screen.
    static std::shared_ptr<RuvoRewardVoucherVC> show(const std::function<void(RuvoRewardVoucherVC&)>& configure)
    {
        auto overlay = ui::ScreenRegistry::shared().makeController<RuvoRewardVoucherVC>("RuvoRewardVoucherVC");
        // ADD_FAILURE with an explicit return stands in for ASSERT, which needs a void function.
        if (!overlay) {
            ADD_FAILURE() << "no overlay registered";
            return nullptr;
        }
        // Runs before the overlay is shown, so the source and navigationInfo are already in place
        // when its labels are filled.
        configure(*overlay);
        EXPECT_TRUE(showOverTopViewController(overlay));
        return overlay;
    }

    // The default "No" selects the dictionary, and userVoucher stays unset. The lambda may capture
    // by reference because show() calls it before returning.
    static std::shared_ptr<RuvoRewardVoucherVC> showDictionary(const Json& offer, const std::string& info = "No")
    {
        return show([&](RuvoRewardVoucherVC& overlay) {
            overlay.getVoucherDetail = offer;
            overlay.navigationInfo = info;
        });
    }

    // Sets only the record, with the one navigationInfo value that selects it.
    static std::shared_ptr<RuvoRewardVoucherVC> showRecord(const RuvoUserOffer& card)
    {
        return show([&](RuvoRewardVoucherVC& overlay) {
            overlay.userVoucher = card;
            overlay.navigationInfo = "Yes";
        });
    }

    // Looks the button up by name in a view that must already be loaded, so the overlay has to be
    // shown first.
    static std::shared_ptr<ui::Button> closeButton(const RuvoRewardVoucherVC& overlay)
    {
        return overlay.viewIfLoaded()->find<ui::Button>("closeBtn");
    }
};

} // namespace

// Both sources are set in every pass and only navigationInfo changes, so the message shown proves
// which one was read, while the other labels must come out the same.
TEST_F(VoucherOverlay, EachSourceFillsTheSameLabels)
{
    // The record and the dictionary differ in their message only, to tell which was read.
    auto record = voucherOffer();
    record["message"] = "from the record";
    struct Case {
        const char* info;
        const char* message;
    };
    // The match is exact and case-sensitive: "yes" and the empty string fall to the dictionary
    // just as "No" does.
    const Case cases[] = { { "Yes", "from the record" }, { "No", "You won a movie voucher" },
        { "yes", "You won a movie voucher" }, { "", "You won a movie voucher" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        // Made inside the loop, so each case shows its overlay over its own window and not over
        // the previous case's.
        test::WindowHost host;
        auto overlay = show([&](RuvoRewardVoucherVC& o) {
            o.userVoucher = voucherCard(record);
            o.getVoucherDetail = voucherOffer();
            o.navigationInfo = c.info;
        });
        EXPECT_EQ(overlay->topTitle->text(), c.message);
        EXPECT_EQ(overlay->voucherScratchTitle->text(), "Movie voucher");
        EXPECT_EQ(overlay->refNum->text(), "Ref number:#RV-6106");
        // The offer's 10:00 at +0000 is expected as 03:30 PM, so the date is shown at an offset of
        // five and a half hours.
        EXPECT_EQ(overlay->earnedOn->text(), "Earned on: 01 May 23 03:30 PM");
        EXPECT_EQ(overlay->voucherCode->text(), "MOVIE-4X7Q");
        EXPECT_EQ(overlay->voucherTopTitle->text(), "Cinema night");
        EXPECT_EQ(overlay->voucherTitle->text(), "One movie ticket");
        // The expiry date goes to two labels: expiryDate is hidden with the redeeming parts once
        // the voucher has expired, while expiryDateLbl stays visible.
        EXPECT_EQ(overlay->expiryDate->text(), "30 Apr 2024");
        EXPECT_EQ(overlay->expiryDateLbl->text(), "30 Apr 2024");
        EXPECT_EQ(overlay->voucherExpire->text(), "Expires in 52 days");
        EXPECT_EQ(overlay->redeemBtn->title(ui::ControlState::Normal), "Redeem now");
        // The details are HTML, and the label shows their text with the p and b tags gone.
        EXPECT_EQ(overlay->detail->text(), "Valid at all cinemas");
        EXPECT_EQ(overlay->detail->font(), graphics::Font::named("Avenir", 18));
        EXPECT_TRUE(overlay->voucherExpiryView->isHidden());
    }
}

// A number is not converted: 12 leaves the same placeholder "qwe" as a missing key. An empty
// string is still text, so it replaces the placeholder and only the prefix remains.
TEST_F(VoucherOverlay, ADictionaryReferenceCountsOnlyAsText)
{
    struct Case {
        Json ref;
        const char* shown;
    };
    const Case cases[] = { { 12, "Ref number:#qwe" }, { nullptr, "Ref number:#qwe" }, { "", "Ref number:#" } };
    // A null in the table means that the key is erased, not that a JSON null is sent.
    for (const auto& c : cases) {
        test::WindowHost host;
        auto offer = voucherOffer();
        if (c.ref.is_null())
            offer.erase("ref");
        else
            offer["ref"] = c.ref;
        EXPECT_EQ(showDictionary(offer)->refNum->text(), c.shown) << c.ref.dump();
    }
}

// Only a JSON true marks the voucher as expired. The string "true" and the number 1 leave it
// redeemable, as false and a missing key do.
TEST_F(VoucherOverlay, AnExpiredVoucherHidesWhatRedeemsIt)
{
    struct Case {
        Json expired;
        bool shownExpired;
    };
    // A flag that is no Boolean counts as absent: redeemable.
    const Case cases[] = { { true, true }, { false, false }, { nullptr, false }, { "true", false }, { 1, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expired.dump());
        test::WindowHost host;
        auto offer = voucherOffer();
        if (c.expired.is_null())
            offer["voucher"].erase("is_expired");
        else
            offer["voucher"]["is_expired"] = c.expired;
        auto overlay = showDictionary(offer);
        // These six views share one state, hidden exactly when the voucher is expired. The name in
        // the message tells which one broke.
        for (const auto& redeeming : std::initializer_list<std::shared_ptr<ui::View>> { overlay->redeemBtn,
                 overlay->voucherExpire, overlay->expiryDate, overlay->expiryDateHdng, overlay->detail,
                 overlay->detailHdng })
            EXPECT_EQ(redeeming->isHidden(), c.shownExpired) << redeeming->name();
        // The expired view is the reverse of the redeeming parts, and scrolling is switched off
        // together with them.
        EXPECT_EQ(overlay->voucherExpiryView->isHidden(), !c.shownExpired);
        EXPECT_EQ(overlay->scrollView->isScrollEnabled(), !c.shownExpired);
        // The expiry date and the code stay readable in both states.
        EXPECT_FALSE(overlay->expiryDateLbl->isHidden());
        EXPECT_EQ(overlay->expiryDateLbl->text(), "30 Apr 2024");
        EXPECT_FALSE(overlay->voucherCode->isHidden());
    }
}

// Without the nested voucher object the overlay still shows the offer's own message, and the
// voucher's labels keep the texts they were built with.
TEST_F(VoucherOverlay, WithoutAVoucherOnlyTheOffersOwnFieldsAreSet)
{
    test::WindowHost host;
    auto offer = voucherOffer();
    offer.erase("voucher");
    offer.erase("created_at");
    auto overlay = showDictionary(offer);
    EXPECT_EQ(overlay->topTitle->text(), "You won a movie voucher");
    // With created_at missing as well, the prefix is still written, with nothing after it.
    EXPECT_EQ(overlay->earnedOn->text(), "Earned on: ");
    EXPECT_EQ(overlay->voucherCode->text(), "");
    EXPECT_EQ(overlay->expiryDateHdng->text(), "Expiry date");
    EXPECT_FALSE(overlay->redeemBtn->title(ui::ControlState::Normal));
    EXPECT_TRUE(overlay->voucherExpiryView->isHidden());
    // No voucher means no expired flag, so the button stays visible and can be tapped even though
    // it has no title.
    EXPECT_FALSE(overlay->redeemBtn->isHidden());

    ASSERT_TRUE(ui::scrollIntoView(overlay->redeemBtn));
    EXPECT_TRUE(ui::tap(overlay->redeemBtn));
    // The tap has no address to use: the stack keeps its single controller and no URL is opened.
    EXPECT_EQ(host.navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
}

// "Yes" names the record, but no record is set. The labels must stay as built, and the close
// button must still take the view off.
TEST_F(VoucherOverlay, WithoutTheSourceItNamesTheBuildersTextsStayAndCloseWorks)
{
    test::WindowHost host;
    auto overlay = show([](RuvoRewardVoucherVC& o) { o.navigationInfo = "Yes"; });
    EXPECT_EQ(overlay->topTitle->text(), "");
    EXPECT_EQ(overlay->expiryDateHdng->text(), "Expiry date");
    ASSERT_TRUE(ui::tap(closeButton(*overlay)));
    EXPECT_FALSE(overlay->view()->superview());
}

// Two things decide the outcome. An open_with of exactly "webview" pushes the page in the app,
// while "WebView" or no value opens it outside. The address must also be acceptable: the
// javascript and file addresses, like a missing one, lead to neither.
TEST_F(VoucherOverlay, RedeemOpensOnlyWhatItMay)
{
    struct Case {
        std::optional<std::string> openWith;
        std::optional<std::string> address;
        bool pushed;
        bool opened;
    };
    const std::string page = "https://vouchers.example/redeem";
    const Case cases[] = {
        { "webview", page, true, false },
        { "WebView", page, false, true },
        { std::nullopt, page, false, true },
        { "browser", "javascript:alert(1)", false, false },
        { std::nullopt, "file:///etc/passwd", false, false },
        { "webview", std::nullopt, false, false },
        { std::nullopt, std::nullopt, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openWith.value_or("none") + " " + c.address.value_or("none"));
        ui::Application::shared().clearOpenedURLs();
        test::WindowHost host;
        auto offer = voucherOffer();
        auto& voucher = offer["voucher"];
        // Both keys are removed first, so a case without a value tests a missing key and not the
        // sample's default.
        voucher.erase("open_with");
        voucher.erase("redemption_url");
        if (c.openWith)
            voucher["open_with"] = *c.openWith;
        if (c.address)
            voucher["redemption_url"] = *c.address;
        auto overlay = showRecord(voucherCard(offer));
        // Redeem lies below the card's scrolled part at first.
        ASSERT_TRUE(ui::scrollIntoView(overlay->redeemBtn));
        ASSERT_TRUE(ui::tap(overlay->redeemBtn));
        // Lets the main loop run before the stack and the opened URLs are read, so work queued by
        // the tap is counted too.
        test::pump();
        auto link = std::dynamic_pointer_cast<RuvoVoucherLink>(host.navigation->topViewController());
        EXPECT_EQ(link != nullptr, c.pushed);
        if (link) {
            // The pushed screen must carry the address unchanged, and its push is the last
            // operation on the stack.
            EXPECT_EQ(link->urlToOpen, page);
            EXPECT_EQ(host.navigation->operations().back().animated, true);
        }
        const auto opened = ui::Application::shared().openedURLs();
        EXPECT_EQ(opened, c.opened ? std::vector<std::string> { page } : std::vector<std::string> {});
        EXPECT_TRUE(overlay->view()->superview()) << "the overlay stays";
    }
}

// The root here is a plain controller, so a "webview" voucher has no stack to be pushed on. The
// tap must then do nothing, and in particular must not fall back to opening the page outside the
// app.
TEST_F(VoucherOverlay, TheWebPageNeedsANavigationController)
{
    auto window = std::make_shared<ui::Window>();
    auto plain = std::make_shared<ui::ViewController>();
    window->setRootViewController(plain);
    window->makeKeyAndVisible();
    auto overlay = showDictionary(voucherOffer());
    ASSERT_TRUE(ui::scrollIntoView(overlay->redeemBtn));
    ASSERT_TRUE(ui::tap(overlay->redeemBtn));
    EXPECT_FALSE(plain->navigationController());
    EXPECT_EQ(plain->children(), (std::vector<std::shared_ptr<ui::ViewController>> { overlay }));
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
    // The test made this window key by itself, without a WindowHost, so it also clears the key
    // window before its locals go out of scope.
    ui::Application::shared().setKeyWindow(nullptr);
}

// The alert appears whether or not there is a code to copy.
TEST_F(VoucherOverlay, CopyPutsTheCodeOnThePasteboardAndSaysSo)
{
    // The order matters: the second pass starts with the first code still on the pasteboard, so
    // finding none afterwards shows that copying an empty code replaces the old content.
    for (const char* code : { "MOVIE-4X7Q", "" }) {
        SCOPED_TRACE(code);
        test::WindowHost host;
        auto offer = voucherOffer();
        offer["voucher"]["code"] = code;
        auto overlay = showDictionary(offer);
        ASSERT_TRUE(ui::tap(overlay->copyBottom));
        // The first character is tested, so an empty code expects no string at all, not an empty
        // one.
        EXPECT_EQ(ui::Pasteboard::general().string(),
            *code ? std::optional<std::string>(code) : std::optional<std::string>());
        auto alert = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "Alert");
        EXPECT_EQ(alert->message(), "Voucher Code has been copied.");
        EXPECT_EQ(alert->actionTitles(), (std::vector<std::string> { "OK" }));
    }
}

// Closing must undo both links made when the overlay was shown: its view in the superview and its
// place among the parent's children.
TEST_F(VoucherOverlay, CloseTakesItOffItsParent)
{
    test::WindowHost host;
    auto overlay = showDictionary(voucherOffer());
    // Kept before the tap, because the overlay no longer knows its parent afterwards.
    auto parent = host.navigation->topViewController();
    ASSERT_EQ(overlay->parent(), parent);
    ASSERT_TRUE(ui::tap(closeButton(*overlay)));
    EXPECT_FALSE(overlay->view()->superview());
    EXPECT_FALSE(overlay->parent());
    EXPECT_TRUE(parent->children().empty());
}
