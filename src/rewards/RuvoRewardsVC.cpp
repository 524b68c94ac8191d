/*
 * Builds and runs the rewards screen: a scrolling page with a header, a wallet strip, a share
 * strip and a grid of cards, with card panels that open over it. loadView makes the views,
 * viewDidLoad connects them, and viewWillAppear resets them and, with a connection, asks for page
 * 1. A first page is held in jsonData and its cards are copied to userOffers; further pages, asked
 * for when scrolling stops at the last card, extend userOffers but leave jsonData alone, so
 * colours and the total come from the first page. Two constraint constants size the page, and
 * layoutPage must run after either changes.
 */
#include "rewards/RuvoRewardsVC.h"

#include "core/DefaultPicture.h"
#include "core/RuvoUtility.h"
#include "core/widgets/DisplayFlags.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScratchCard.h"
#include "core/widgets/ScratchCoverTemplate.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/ScreenStyle.h"
#include "core/widgets/StatusBarBand.h"
#include "core/widgets/WalletStrip.h"
#include "rewards/RuvoRewardCell.h"
#include "rewards/RuvoRewardUnlockedCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo {

namespace {

// Room from the wallet strip's foot to the foot of the box around it. Shown, the share strip
// starts 8 below the wallet and is 105 tall, so 113 of the 115 are used and 2 remain as a margin.
constexpr double kShareRoomShown = 115;
constexpr double kShareRoomHidden = 10;
// Added to the height of the grid's content. The further-page value is multiplied by the page
// number: 400 extra for page 2, 600 for page 3.
constexpr double kFirstPageGridExtra = 70;
constexpr double kFurtherPageGridExtra = 200;
// A grid this much shorter than the screen scrolls the page back to the top.
constexpr double kSmallContent = 250;
constexpr graphics::Point kTopOffset { 0, -30 };

constexpr double kRewardsMargin = 16;
// The header's height, and where the box under it starts, over its foot.
constexpr double kRewardsHeaderHeight = 172;
constexpr double kRewardsBoxTop = 120;

// A header button: its title in white.
void styleOnRewardsHeader(ui::Button& button, const char* title, const graphics::Font& font)
{
    button.setTitle(title);
    button.setTitleColor(graphics::Color::white());
    button.titleLabel()->setFont(font);
}

// No text gives no colour, which lets the cover code tell "the reply named none" from a real
// colour. An empty text is not caught here; it goes on to colorFromHex.
std::optional<graphics::Color> tint(const std::optional<std::string>& hex)
{
    if (!hex)
        return std::nullopt;
    return RuvoUtility::colorFromHex(*hex);
}

} // namespace

// The amount and its unit as one line: 50 with "Stars" gives "50 Stars", and with both absent it
// reads "0 Points". The default replaces only an absent type; an empty one leaves "50 " with
// nothing after it.
std::string RuvoRewardsVC::rewardLine(std::optional<std::int64_t> value, const std::optional<std::string>& rewardType)
{
    return std::to_string(value.value_or(0)) + " " + rewardType.value_or("Points");
}

// Needs the screen to be owned by a shared_ptr already: shared_from_this throws otherwise, so this
// must not be called from a constructor. The static cast is enough, since the object is known to
// be this class.
std::shared_ptr<RuvoRewardsVC> RuvoRewardsVC::self()
{
    return std::static_pointer_cast<RuvoRewardsVC>(shared_from_this());
}

// Positions are worked out from the default window width. Views whose height depends on a reply
// start at zero height and are sized later by layoutPage or the panel layouts.
void RuvoRewardsVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double width = size.width;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());

    // The page: the header, the box with the wallet strip and the share
    // strip lying over the header's foot, then the grid.
    scrollView = root->add<ui::ScrollView>("scrollView", { {}, size });
    themeColorView = scrollView->add("themeColorView", { 0, 0, width, kRewardsBoxTop });
    // The header is 172 tall and the box starts at 120, so the box covers the lowest 52 points of
    // it. It is added before the box for that overlap.
    bgView = scrollView->add("bgView", { 0, 0, width, kRewardsHeaderHeight });
    const auto bar = HeaderBar::walletBar();
    auto backBtn = HeaderBar::addBack(*bgView, bar);
    HeaderBar::layOut(*bgView, bar, *backBtn, nullptr);
    // This button and the two see-offers buttons all call backAction, so the tags 1, 2 and 3 are
    // what sets them apart there.
    backBtn->setTag(1);
    // Both halves of the see-offers button lead to a fresh offers list.
    seeOffersBtn = bgView->add<ui::Button>("seeOffersBtn", { width - kRewardsMargin - 20, 52, 20, 32 });
    styleOnRewardsHeader(*seeOffersBtn, "\u203A", graphics::Font::system(24));
    seeOffersBtn->setTag(3);
    seeOffers = bgView->add<ui::Button>("seeOffers");
    styleOnRewardsHeader(*seeOffers, "See Offers", graphics::Font::system(15, graphics::Font::Weight::Semibold));
    // Measured only after the title and font are set, because both decide the width. The header is
    // then laid from right to left: this button ends where the arrow starts, and the name gets
    // what is left up to 8 points before the button.
    const double seeOffersWidth = seeOffers->intrinsicContentSize().width;
    seeOffers->setFrame({ seeOffersBtn->frame().x() - seeOffersWidth, 52, seeOffersWidth, 32 });
    seeOffers->setTag(2);
    const double textLeft = backBtn->frame().maxX() + 4;
    userName = bgView->add<ui::Label>("userName",
        { textLeft, 53, seeOffers->frame().x() - 8 - textLeft, 30 });
    userName->setTextColor(graphics::Color::white());
    userName->setFont(graphics::Font::boldSystem(22));
    levelImg = bgView->add<ui::ImageView>("levelImg", { textLeft, 88, 20, 20 });
    userLevel = bgView->add<ui::Label>("userLevel", { textLeft + 26, 88, width - kRewardsMargin - textLeft - 26, 20 });
    userLevel->setTextColor(graphics::Color::white());
    userLevel->setFont(graphics::Font::system(15));

    const double boxWidth = width - 2 * kRewardsMargin;
    // The zero height is a placeholder; layoutPage sets the real one from the wallet strip and the
    // share room.
    roundCornerView = scrollView->add("roundCornerView", { kRewardsMargin, kRewardsBoxTop, boxWidth, 0 });
    roundCornerView->setBackgroundColor(graphics::Color::white());
    const double stripWidth = boxWidth - 16;
    walletView = roundCornerView->add("walletView", { 8, 8, stripWidth, 76 });
    auto walletBtn = walletView->add<ui::Button>("walletBtn", { 4, 8, 60, 60 });
    walletBtn->setTitle("Wallet");
    walletBtn->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    // Starts 4 points after the wallet button's right edge at 64, and 72 less than the strip's
    // width leaves 4 points free at the right end.
    walletData = walletView->add<ui::CollectionView>("walletData", { 68, 8, stripWidth - 72, 60 });
    auto strip = std::make_shared<ui::FlowLayout>();
    strip->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    strip->setMinimumLineSpacing(8);
    walletData->setCollectionViewLayout(strip);
    whiteView = roundCornerView->add("whiteView", { 8, walletView->frame().maxY() + 8, stripWidth, 105 });
    whiteView->setBackgroundColor(ScreenStyle::pageBackground());
    constexpr double shareSide = 48;
    // Leaves room for both margins, the round button and an 8-point gap. At a width of 375 the
    // strip is 327, so the code is 239 wide and ends at 255, and the button starts at 263.
    const double codeWidth = stripWidth - 2 * kRewardsMargin - shareSide - 8;
    auto codeHeading = whiteView->add<ui::Label>("referralCodeHdng", { kRewardsMargin, 14, codeWidth, 20 });
    codeHeading->setText("Your referral code");
    codeHeading->setFont(graphics::Font::system(15));
    codeHeading->setTextColor(ScreenStyle::secondaryText());
    referralCode = whiteView->add<ui::Label>("referralCode", { kRewardsMargin, 36, codeWidth, 28 });
    referralCode->setFont(graphics::Font::boldSystem(20));
    shareBtn = whiteView->add<ui::Button>("shareBtn");
    shareBtn->setTitle("Share code");
    shareBtn->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    shareBtn->setFrame({ kRewardsMargin, 68, shareBtn->intrinsicContentSize().width, 28 });
    shareIcon = whiteView->add<ui::Button>("shareIcon",
        { stripWidth - kRewardsMargin - shareSide, (whiteView->frame().height() - shareSide) / 2, shareSide, shareSide });
    // Half the side turns the square button into a circle.
    shareIcon->layer().cornerRadius = shareSide / 2;
    shareIcon->setImage(IconPicture::share());
    // No layout solver: layoutPage places the page by the two constants.
    showShareConstraint = std::make_shared<ui::LayoutConstraint>(roundCornerView,
        ui::LayoutConstraint::Attribute::Bottom, walletView, ui::LayoutConstraint::Attribute::Bottom, 1,
        kShareRoomHidden);
    // The constraint serves as the holder of the share room: setShareRoom changes its constant and
    // layoutPage reads it back, so changing the constant alone moves nothing on the page.
    roundCornerView->addConstraint(showShareConstraint);

    rewardsView = scrollView->add<ui::CollectionView>("rewardsView", { 0, 0, width, 0 });
    auto grid = std::make_shared<ui::FlowLayout>();
    grid->setSectionInset({ 10, 10, 10, 10 });
    grid->setMinimumInteritemSpacing(10);
    grid->setMinimumLineSpacing(10);
    rewardsView->setCollectionViewLayout(grid);
    // Holds the grid's height in the same way: setGridHeight writes the constant, and layoutPage
    // counts it into the scrollable height of the page.
    heightConstraint = ui::LayoutConstraint::height(rewardsView, 0);
    rewardsView->addConstraint(heightConstraint);
    // Takes the same place as the grid; layoutPage gives both the same top, and this one is hidden
    // while there are cards to show.
    noDataView = scrollView->add("noDataView", { 0, 0, width, 200 });
    auto noData = noDataView->add<ui::Label>("noDataLbl", { 20, 80, width - 40, 40 });
    noData->setText("No rewards yet");
    noData->setTextAlignment(graphics::TextAlignment::Center);
    noData->setTextColor(ScreenStyle::secondaryText());

    // The cover template, off the page.
    const auto cover = ScratchCoverTemplate::add(*root, { (width - ScratchCoverTemplate::kSize.width) / 2, 200 },
        "scratchImg", "rewardimg");
    scratchView = cover.scratchView;
    scratchImg = cover.icon;
    rewardimg = cover.reward;

    // The card panels over the page, on a dimmed backdrop, each as tall as
    // what it shows (layoutPanel).
    transparentView = root->add("transparentView", { {}, size });
    transparentView->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    // Only the left edge and the width are final here: 20 points free on either side. Top and
    // height stay zero until a panel's own layout runs.
    const graphics::Rect panelFrame { 20, 0, width - 40, 0 };
    auto cardPanel = [&panelFrame](ui::View& parent, const char* name) {
        auto panel = parent.add(name, panelFrame);
        panel->setBackgroundColor(graphics::Color::white());
        panel->layer().cornerRadius = 25;
        panel->setClipsToBounds(true);
        return panel;
    };
    // Collected so that they can all be given their target at the end, together with the other
    // buttons.
    std::vector<std::shared_ptr<ui::Button>> closeButtons;
    auto closeButton = [&closeButtons](ui::View& panel, const char* name, int tag) {
        auto close = ScreenStyle::addCloseButton(panel, name);
        // The three close buttons share closeAction. The tag names the panel: 1 for the scratch
        // panel, 2 for the locked one, 3 for the reward.
        close->setTag(tag);
        closeButtons.push_back(close);
    };
    auto panelLabel = [](ui::View& panel, const char* name) {
        auto label = panel.add<ui::Label>(name);
        label->setTextAlignment(graphics::TextAlignment::Center);
        // Zero lines means no limit, so a long message wraps and the panel grows instead of the
        // text being cut.
        label->setNumberOfLines(0);
        return label;
    };
    auto smileyPicture = [](ui::View& panel, const char* name) {
        auto smiley = panel.add<ui::ImageView>(name, { 0, 0, 100, 100 });
        // Drawn for the frame's size, so the frame has to be set first.
        smiley->setImage(ScratchCoverTemplate::smiley(smiley->frame().size));
        return smiley;
    };
    auto pointsLabel = [](ui::View& panel, const char* name) {
        auto label = panel.add<ui::Label>(name);
        label->setTextAlignment(graphics::TextAlignment::Center);
        label->setFont(graphics::Font::boldSystem(20));
        return label;
    };

    // The scratch panel, centred in a clear view over the screen; its card
    // lies over the reward.
    unlockedDetail = root->add("unlockedDetail", { {}, size });
    // Unlike the other two, this panel sits inside a full-screen view of its own, so showing it
    // takes unlockedDetail as well as the backdrop.
    unlockedInnerView = cardPanel(*unlockedDetail, "unlockedInnerView");
    closeButton(*unlockedInnerView, "unlockedCloseBtn", 1);
    unMessage = panelLabel(*unlockedInnerView, "unMessage");
    unrewardImg = unlockedInnerView->add<ui::ImageView>("unrewardImg");
    unrewardSmileyImg = smileyPicture(*unlockedInnerView, "unrewardSmileyImg");
    unrewardPoints = pointsLabel(*unlockedInnerView, "unrewardPoints");
    // Has to be added after the reward's picture, smiley and points: the later view is drawn on
    // top, and the card must cover them until it is scratched.
    scratchCard = unlockedInnerView->add<ScratchCard>("scratchCard", { {}, ScratchCoverTemplate::kSize });
    unRefNum = panelLabel(*unlockedInnerView, "unRefNum");
    unDate = panelLabel(*unlockedInnerView, "unDate");

    lockedDetail = cardPanel(*root, "lockedDetail");
    closeButton(*lockedDetail, "lockedCloseBtn", 2);
    lockedTitle = panelLabel(*lockedDetail, "lockedTitle");
    lockedTitle->setFont(graphics::Font::boldSystem(18));
    locScratchImg = lockedDetail->add<ui::ImageView>("locScratchImg", { {}, ScratchCoverTemplate::kSize });
    locMessage = panelLabel(*lockedDetail, "locMessage");
    locRefNum = panelLabel(*lockedDetail, "locRefNum");
    locDate = panelLabel(*lockedDetail, "locDate");
    takeQuiz = lockedDetail->add<ui::Button>("takeQuiz", { 0, 0, panelFrame.width() - 40, 48 });
    takeQuiz->setTitle("Take Quiz");
    takeQuiz->setTitleColor(graphics::Color::white());
    takeQuiz->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    takeQuiz->setBackgroundColor(graphics::Color::fromRGB(0xF5, 0x8A, 0x1F));

    rewardDetail = cardPanel(*root, "rewardDetail");
    closeButton(*rewardDetail, "rewardCloseBtn", 3);
    rewardMessage = panelLabel(*rewardDetail, "rewardMessage");
    rewardImg = rewardDetail->add<ui::ImageView>("rewardImg", { 0, 0, 150, 120 });
    rewardSmileyImg = smileyPicture(*rewardDetail, "rewardSmileyImg");
    rewardPoints = pointsLabel(*rewardDetail, "rewardPoints");
    rewardPoints->setNumberOfLines(0);
    rewardRefNum = panelLabel(*rewardDetail, "rewardRefNum");
    rewardDate = panelLabel(*rewardDetail, "rewardDate");
    layoutLockedPanel();
    layoutScratchPanel();
    layoutRewardPanel();

    // Added after the page and the panels, so that it is drawn above them.
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");
    setView(root);
    // The first placement, with the share strip hidden and an empty grid: the box ends at 120 + 84
    // + 10 = 214 and the grid starts at 230.
    layoutPage();

    // Targets are connected last, when every button exists.
    auto screen = self();
    constexpr auto tapped = ui::ControlEvent::TouchUpInside;
    for (const auto& back : { backBtn, seeOffers, seeOffersBtn })
        back->addTarget(screen, &RuvoRewardsVC::backAction, tapped);
    walletBtn->addTarget(screen, &RuvoRewardsVC::walletAction, tapped);
    for (const auto& share : { shareIcon, shareBtn })
        share->addTarget(screen, &RuvoRewardsVC::shareAction, tapped);
    takeQuiz->addTarget(screen, &RuvoRewardsVC::takeQuizAction, tapped);
    for (const auto& close : closeButtons)
        close->addTarget(screen, &RuvoRewardsVC::closeAction, tapped);
}

void RuvoRewardsVC::viewDidLoad()
{
    // Only this screen's own card: a lifted finger on a pop-up's card must
    // not report this one. The observation ends with the screen.
    m_scratchObservation = notify::NotificationCenter::defaultCenter().addObserver(ScratchCard::kNotificationName,
        scratchCard.get(), [weak = std::weak_ptr(self())](const notify::Notification&) {
            if (auto screen = weak.lock())
                screen->methodOfScratchNotification();
        });
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::add(*view());
    // The names must match those used in coverCell, rewardCell and the wallet strip's cells, since
    // dequeuing looks a cell up by name.
    rewardsView->registerCell("RuvoRewardCell", "RuvoRewardCell");
    rewardsView->registerCell("RuvoRewardUnlockedCell", "RuvoRewardUnlockedCell");
    walletData->registerCell("ReferralWalletCell", "ReferralWalletCell");

    auto screen = self();
    // One object serves both collections, which is why the data source methods below first compare
    // the collection they are given with rewardsView.
    for (const auto& collection : { rewardsView, walletData }) {
        collection->setDataSource(screen);
        collection->setDelegate(screen);
    }
    // The element type is written out because the pointers differ in type, a scroll view and two
    // collection views, and a plain braced list could not deduce one.
    for (const std::shared_ptr<ui::ScrollView>& scrolling :
        std::initializer_list<std::shared_ptr<ui::ScrollView>> { scrollView, rewardsView, walletData }) {
        // The handler is stored in a view the screen itself holds. A strong pointer here would
        // make a cycle and keep the screen alive, so it is weak and locked for each call.
        scrolling->didEndDecelerating = [weak = std::weak_ptr(screen)](ui::ScrollView& stopped) {
            if (auto screen = weak.lock())
                screen->scrollViewDidEndDecelerating(stopped);
        };
    }
}

// Runs on each appearance, so everything here must bear repeating. It puts the page in its state
// before a reply; the first-page reply then brings back what applies.
void RuvoRewardsVC::viewWillAppear(bool)
{
    loaderLbl->setHidden(true);
    // A flag outside the screen, read by numberOfItems for the wallet strip, so it is set again on
    // each appearance, before the strip reloads.
    DisplayFlags::rewardsShowCurrencyList = true;
    scratchCard->scratchDelegate = self();

    const bool level = !levelData.empty();
    userLevel->setHidden(!level);
    levelImg->setHidden(!level);
    if (level) {
        userLevel->setText(levelData);
        levelImg->setImage(levelImgData);
    }
    // Shown either way; touchable only when the server enables the wallet.
    walletView->setHidden(false);
    walletView->setUserInteractionEnabled(DisplayFlags::rewardsWalletEnabled);

    // The room shrinks together with the strip: hiding whiteView alone would leave a gap of about
    // 105 points above the grid.
    setShareRoom(kShareRoomHidden);
    for (const auto& hidden : { whiteView, std::shared_ptr<ui::View>(seeOffers), noDataView, scratchView })
        hidden->setHidden(true);

    // Read on each appearance, so a changed primary colour reaches the header and the share
    // controls without rebuilding the views.
    const auto primary = RuvoUtility::primaryColor();
    whiteView->layer().cornerRadius = 10;
    whiteView->setClipsToBounds(false);
    shareIcon->setBackgroundColor(primary);
    shareBtn->setTitleColor(primary);
    for (const auto& painted : std::initializer_list<std::shared_ptr<ui::View>> { themeColorView, seeOffers, seeOffersBtn })
        painted->setBackgroundColor(primary);
    unlockedInnerView->layer().cornerRadius = 25;
    unlockedInnerView->setClipsToBounds(true);
    unrewardImg->setHidden(true);
    unrewardPoints->setHidden(true);
    auto& box = roundCornerView->layer();
    box.cornerRadius = 5;
    box.shadowOpacity = 1;
    box.shadowOffset = { 0, 0 };
    box.shadowRadius = 1;
    box.shadowColor = graphics::Color::darkGray();
    // The shadow is drawn outside the box's bounds; clipping would cut it off.
    roundCornerView->setClipsToBounds(false);
    auto& quiz = takeQuiz->layer();
    quiz.cornerRadius = 10;
    quiz.borderWidth = 2;
    quiz.borderColor = graphics::Color::white();
    quiz.masksToBounds = true;
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    WalletStrip::frame(*walletView);

    for (const auto& panel : { transparentView, unlockedDetail, lockedDetail, rewardDetail })
        panel->setHidden(true);

    // Offline, the alert is shown and no request is made.
    if (alertedOffline())
        return;
    loadUserOffers();
}

// First page --------------------------------------------------------------

void RuvoRewardsVC::loadUserOffers()
{
    // Always page 1: a later page alone would leave the cards before it out of reach.
    ScreenRequest::get<RuvoRewards>(self(), &RuvoRewardsVC::m_firstPageRequest, "v4/user_offers?page=1",
        [](RuvoRewardsVC& screen, std::optional<RuvoRewards> reply) {
            return screen.handleUserOffersReply(std::move(reply));
        });
}

// Answers true only when a page was taken and shown. No reply and a reply without success both end
// in false, but only the second refreshes the wallet.
bool RuvoRewardsVC::handleUserOffersReply(std::optional<RuvoRewards> reply)
{
    if (reply) {
        // The wallet follows every first page that decodes, whatever its success.
        loadRewardsWallet();
        if (reply->success) {
            // Must come before renderRewards, which reads jsonData and not the reply. The held
            // page is replaced as a whole, and only by a successful one.
            jsonData = std::move(reply);
            renderRewards();
            return true;
        }
        loaderLbl->setHidden(true);
    }
    // A page that failed or was refused leaves the held reply on show,
    // with the share strip and "See Offers" that the appearance hid.
    if (jsonData) {
        showShareStrip(*jsonData);
        showSeeOffers(*jsonData);
    }
    return false;
}

void RuvoRewardsVC::renderRewards()
{
    const auto& reply = *jsonData;
    loaderLbl->setHidden(true);
    seeOffers->setHidden(false);
    // On a first page the name comes from the stored user name, not from the reply; without one
    // the greeting is "Hello User".
    const auto name = Ruvo::RUVO_USER_NAME.get();
    userName->setText(name ? "Hello " + *name : "Hello User");
    renderCover(reply);
    showShareStrip(reply);
    showSeeOffers(reply);

    // Every first page ends the paging of the cards before it: a further
    // page of them still on its way is dropped, and the next one starts anew.
    m_furtherPageRequest.dropEarlier();
    // Cleared here because the dropped page will not clear it. Left true, it would make
    // scrollViewDidEndDecelerating return early and no further page would be asked for.
    m_pageLoading = false;
    if (!reply.user_offers || reply.user_offers->empty()) {
        // The cards shown before stay under the no-data view.
        noDataView->setHidden(false);
        for (const auto& panel : { lockedDetail, rewardDetail, transparentView, unlockedDetail })
            panel->setHidden(true);
        scrollToTop();
    } else {
        noDataView->setHidden(true);
        // A copy of its own: further pages are appended to this list, while the one inside
        // jsonData stays as the first page brought it.
        userOffers = *reply.user_offers;
        // Paging follows the cards the grid holds: it starts over.
        page = 1;
        // The order matters: contentSize fits the new cards only once the layout has run after the
        // reload, and the height is taken from it.
        rewardsView->reloadData();
        rewardsView->layoutIfNeeded();
        setGridHeight(rewardsView->contentSize().height + kFirstPageGridExtra);
        // The grown grid gets the cells of its cards now, not on a later turn.
        rewardsView->layoutIfNeeded();
    }
    // With a screen 800 tall, grid content of 400 gives 650 and the page goes to the top; content
    // of 600 gives 850 and the position is kept. This keeps a short list from staying scrolled out
    // of sight.
    if (rewardsView->contentSize().height + kSmallContent < view()->frame().height())
        scrollToTop();
    if (checkLockedView == "yes")
        refreshOpenPanel();
}

void RuvoRewardsVC::renderCover(const RuvoRewards& reply)
{
    // Only the in-memory cover: the scratch pop-ups own the stored one.
    ScratchCoverTemplate::render({ scratchView, scratchImg, rewardimg },
        { tint(reply.sc_theme), tint(reply.sc_secondary_theme) }, false);
}

// An empty code counts as no code: the strip is hidden and the room drops from 115 to 10, which
// moves the grid up by 105.
void RuvoRewardsVC::showShareStrip(const RuvoRewards& reply)
{
    const bool shown = reply.refer_code && !reply.refer_code->empty();
    setShareRoom(shown ? kShareRoomShown : kShareRoomHidden);
    whiteView->setHidden(!shown);
    if (shown)
        referralCode->setText(*reply.refer_code);
}

void RuvoRewardsVC::showSeeOffers(const RuvoRewards& reply)
{
    seeOffers->setHidden(!reply.show_see_offer);
    seeOffersBtn->setHidden(!reply.show_see_offer);
}

// Wallet ------------------------------------------------------------------

void RuvoRewardsVC::loadRewardsWallet()
{
    // Stays silent when offline, unlike alertedOffline: the wallet is refreshed alongside a page,
    // and the strip keeps what it has.
    if (!Reachability::isConnectedToNetwork())
        return;
    ScreenRequest::get<RuvoWalletModel>(self(), &RuvoRewardsVC::m_walletRequest, "v1/web_wallet",
        [](RuvoRewardsVC& screen, std::optional<RuvoWalletModel> reply) {
            return screen.handleRewardsWalletReply(std::move(reply));
        });
}

bool RuvoRewardsVC::handleRewardsWalletReply(std::optional<RuvoWalletModel> reply)
{
    return WalletStrip::take(jsonWalletData, std::move(reply), *walletData, *this);
}

// Further pages -----------------------------------------------------------

void RuvoRewardsVC::scrollViewDidEndDecelerating(ui::ScrollView& stopped)
{
    // True end of the view that stopped: with content of 1400 in a frame of 800, an offset below
    // 600 is not at the bottom yet.
    if (stopped.contentOffset().y < stopped.contentSize().height - stopped.frame().height())
        return;
    // With no cards this is -1, which matches no visible item, so the method returns below.
    const int last = static_cast<int>(userOffers.size()) - 1;
    const auto visible = rewardsView->indexPathsForVisibleItems();
    if (std::none_of(visible.begin(), visible.end(), [last](ui::IndexPath path) { return path.item() == last; }))
        return;
    if (alertedOffline())
        return;
    // One further page at a time, and none without a total from the first page. With a total of
    // 45, 20 held cards ask for more and 45 do not.
    if (m_pageLoading || !jsonData || !jsonData->total_count
        || static_cast<std::int64_t>(userOffers.size()) >= *jsonData->total_count)
        return;
    // Set before the request starts, so that a second stop at the end cannot ask for the same page
    // again.
    m_pageLoading = true;
    loaderLbl->setHidden(false);
    loadMoreUserOffers(page + 1);
}

// The page number travels in the handler, so the reply is filed under the page it was asked for,
// whatever `page` holds by then.
void RuvoRewardsVC::loadMoreUserOffers(std::int64_t nextPage)
{
    ScreenRequest::get<RuvoRewards>(self(), &RuvoRewardsVC::m_furtherPageRequest,
        "v3/user_offers?page=" + std::to_string(nextPage),
        [nextPage](RuvoRewardsVC& screen, std::optional<RuvoRewards> reply) {
            return screen.handleMoreUserOffersReply(std::move(reply), nextPage);
        });
}

bool RuvoRewardsVC::handleMoreUserOffersReply(std::optional<RuvoRewards> reply, std::int64_t nextPage)
{
    // Cleared ahead of every return, so a failed or refused page can be asked for again.
    m_pageLoading = false;
    // A page that did not come leaves `page` as it was: the next trigger asks for it again.
    if (!reply) {
        loaderLbl->setHidden(true);
        return false;
    }
    // As with the first page, any reply that decodes refreshes the wallet, even one without
    // success.
    loadRewardsWallet();
    if (!reply->success) {
        loaderLbl->setHidden(true);
        return false;
    }
    appendRewardsPage(*reply, nextPage);
    return true;
}

void RuvoRewardsVC::appendRewardsPage(const RuvoRewards& reply, std::int64_t nextPage)
{
    // The only step forward of `page`, reached only by a successful reply. renderRewards sets it
    // back to 1 when it replaces the cards.
    page = nextPage;
    loaderLbl->setHidden(true);
    seeOffers->setHidden(false);
    userName->setText(reply.user_name.value_or(""));
    showShareStrip(reply);
    showSeeOffers(reply);
    if (reply.user_offers && !reply.user_offers->empty()) {
        noDataView->setHidden(true);
        // Appended at the end, so the cards already shown keep their index in the grid.
        userOffers.insert(userOffers.end(), reply.user_offers->begin(), reply.user_offers->end());
        rewardsView->reloadData();
        rewardsView->layoutIfNeeded();
        // The extra grows with the page number but does not add up: each time it is counted from
        // the content's height, not from the previous constant.
        setGridHeight(rewardsView->contentSize().height + kFurtherPageGridExtra * static_cast<double>(nextPage));
        rewardsView->layoutIfNeeded();
    }
    if (checkLockedView == "yes")
        refreshOpenPanel();
}

// Grid and wallet strip ---------------------------------------------------

int RuvoRewardsVC::numberOfItems(ui::CollectionView& collectionView, int)
{
    // Compared by address; any other collection is taken for the wallet strip.
    if (&collectionView == rewardsView.get())
        return static_cast<int>(userOffers.size());
    return WalletStrip::numberOfItems(jsonWalletData, DisplayFlags::rewardsShowCurrencyList);
}

std::shared_ptr<ui::CollectionViewCell> RuvoRewardsVC::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    if (&collectionView != rewardsView.get())
        return WalletStrip::cellForItem(collectionView, indexPath, jsonWalletData);
    const int item = indexPath.item();
    // A cell has to be returned even for an index outside the list, so it gets a plain cover
    // instead of reading past the end of userOffers.
    if (item < 0 || item >= static_cast<int>(userOffers.size()))
        return collectionView.dequeueReusableCell("RuvoRewardUnlockedCell", indexPath);
    const auto& card = userOffers[static_cast<std::size_t>(item)];
    // Locked is tested first, so a card that is both locked and scratched shows as locked. An
    // absent flag counts as false: a card with neither is a cover still to scratch.
    if (card.locked.value_or(false))
        return coverCell(collectionView, indexPath, true);
    if (card.is_scratched.value_or(false))
        return rewardCell(collectionView, indexPath, card);
    return coverCell(collectionView, indexPath, false);
}

std::shared_ptr<ui::CollectionViewCell> RuvoRewardsVC::coverCell(ui::CollectionView& collectionView,
    ui::IndexPath indexPath, bool locked)
{
    auto cell = collectionView.dequeue<RuvoRewardUnlockedCell>("RuvoRewardUnlockedCell", indexPath);
    if (cell && jsonData) {
        // A card still to scratch shows the decoration of its span; a locked
        // card the small one, as a fresh cell has it, whatever a reused cell
        // showed. Without the reply's colours the cover stays as drawn.
        const bool large = !locked && Ruvo::scratchCardCount.get() != "3";
        cell->paint(tint(jsonData->sc_theme), tint(jsonData->sc_secondary_theme), large);
    }
    // Run while cells are being made, so the height follows the content as it is laid out; it
    // replaces whatever constant was set before.
    if (locked)
        setGridHeight(rewardsView->contentSize().height + kFirstPageGridExtra);
    return cell;
}

std::shared_ptr<ui::CollectionViewCell> RuvoRewardsVC::rewardCell(ui::CollectionView& collectionView,
    ui::IndexPath indexPath, const RuvoUserOffer& card)
{
    auto cell = collectionView.dequeue<RuvoRewardCell>("RuvoRewardCell", indexPath);
    if (cell && jsonData) {
        // Stamps and vouchers show their title, everything else an amount such as "50 Points". The
        // match is exact, and an absent type equals neither name, so it falls to the amount.
        if (card.reward_type == "Stamps" || card.reward_type == "Vouchers")
            cell->points->setText(card.reward_title.value_or(""));
        else
            cell->points->setText(rewardLine(card.value, card.reward_type));
        // A logo fills the whole picture and may be stretched; the default picture keeps its
        // proportions.
        if (card.reward_logo)
            loadImage(cell->pointsimg, *card.reward_logo, ui::ImageView::ContentMode::ScaleToFill);
        else
            loadImage(cell->pointsimg, DefaultPicture::reward(), ui::ImageView::ContentMode::ScaleAspectFit);
    }
    setGridHeight(rewardsView->contentSize().height + kFirstPageGridExtra);
    return cell;
}

// On a grid 390 wide, 360 remain after the insets and one gap. Two across gives 180 each, and 180
// + 10 + 180 fills the 370 between the insets exactly. Three across need a second gap, hence the 4
// taken off: 3 x 116 + 20 = 368 fits, while 3 x 120 + 20 would not.
std::optional<graphics::Size> RuvoRewardsVC::sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    if (&collectionView != rewardsView.get())
        return WalletStrip::sizeForItem(jsonWalletData, indexPath);
    const auto& layout = *rewardsView->collectionViewLayout();
    const auto insets = layout.sectionInset();
    const double available = collectionView.frame().width() - insets.left - layout.minimumInteritemSpacing()
        - insets.right;
    if (Ruvo::scratchCardCount.get() == "3")
        return graphics::Size { available / 3 - 4, available / 3 };
    return graphics::Size { available / 2, available / 2 };
}

// Page layout -------------------------------------------------------------

void RuvoRewardsVC::setGridHeight(double height)
{
    heightConstraint->setConstant(height);
    layoutPage();
}

void RuvoRewardsVC::setShareRoom(double room)
{
    showShareConstraint->setConstant(room);
    layoutPage();
}

// Stacks the page from the two constants. The wallet strip ends at 84 in the box, so with room 10
// the box is 94 tall and the grid starts at 120 + 94 + 16 = 230; with room 115 it starts at 335.
// It reads only frames and constants, so repeated calls give the same result.
void RuvoRewardsVC::layoutPage()
{
    auto box = roundCornerView->frame();
    box.size.height = walletView->frame().maxY() + showShareConstraint->constant();
    roundCornerView->setFrame(box);
    const double gridTop = box.maxY() + 16;
    auto grid = rewardsView->frame();
    grid.origin.y = gridTop;
    rewardsView->setFrame(grid);
    auto noData = noDataView->frame();
    noData.origin.y = gridTop;
    noDataView->setFrame(noData);
    // As wide as the scroll view itself, so the page scrolls only up and down.
    scrollView->setContentSize({ scrollView->frame().width(), gridTop + heightConstraint->constant() });
}

// True tells the caller to stop: the alert has been presented and the loader hidden, since no
// request will follow to hide it.
bool RuvoRewardsVC::alertedOffline()
{
    if (Reachability::isConnectedToNetwork())
        return false;
    loaderLbl->setHidden(true);
    OfflineAlert::present(shared_from_this());
    return true;
}

void RuvoRewardsVC::scrollToTop()
{
    scrollView->setContentOffset(kTopOffset, true);
}

} // namespace ruvo
