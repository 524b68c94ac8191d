/*
 * Builds a dimmed purchase form on a screen's root view and follows each form from its opening to
 * the reply of its purchase. `add` creates the views, `prepare` hides them until `open` accepts a
 * card, and the caller then uses `fill` for the texts. Copies of the pop-up share one `m_forms`,
 * so const methods can change its state and the copies agree on it. The number a form gets in
 * `open` travels with its purchase, which lets a late reply be matched to the form on show.
 */
#include "wallet/GiftCardPopup.h"

#include "core/RuvoUtility.h"
#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenStyle.h"
#include "wallet/GiftCardData.h"
#include "wallet/GiftCardTexts.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TextField.h>

namespace ruvo {

namespace {

constexpr double kPopupSide = 24;
constexpr double kGiftPopupPadding = 20;

} // namespace

// The side margin and the padding come off the root's width: a root 390 wide gives a panel of 342
// and fields of 302. The zero tops and the panel's zero height are placeholders until `layout`
// runs at the end.
GiftCardPopup GiftCardPopup::add(ui::View& root)
{
    const auto size = root.bounds().size;
    const double width = size.width - 2 * kPopupSide;
    const double inner = width - 2 * kGiftPopupPadding;
    GiftCardPopup popup;
    popup.transparent = root.add("transparent", { {}, size });
    popup.transparent->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    popup.buyGiftCard = root.add("buyGiftCard", { kPopupSide, 0, width, 0 });
    popup.buyGiftCard->setBackgroundColor(graphics::Color::white());
    popup.buyGiftCard->layer().cornerRadius = 16;
    popup.name = popup.buyGiftCard->add<ui::Label>("name");
    popup.name->setNumberOfLines(0);
    popup.name->setFont(graphics::Font::boldSystem(20));
    popup.value = popup.buyGiftCard->add<ui::Label>("value");
    popup.value->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    popup.requiredBalance = popup.buyGiftCard->add<ui::Label>("requiredBalance");
    popup.requiredBalance->setFont(graphics::Font::system(15));
    popup.requiredBalance->setTextColor(ScreenStyle::secondaryText());
    popup.nameFld = popup.buyGiftCard->add<ui::TextField>("nameFld", { kGiftPopupPadding, 0, inner, 44 });
    popup.nameFld->setPlaceholder("Reciever's Name");
    popup.emailFld = popup.buyGiftCard->add<ui::TextField>("emailFld", { kGiftPopupPadding, 0, inner, 44 });
    popup.emailFld->setPlaceholder("Reciever's Email");
    for (const auto& field : { popup.nameFld, popup.emailFld })
        WalletScreenStyle::underline(*field);
    popup.nameFld->shouldReturn = [email = std::weak_ptr(popup.emailFld)](ui::TextField&) {
        if (auto next = email.lock())
            next->becomeFirstResponder();
        return true;
    };
    // Held weakly because the root contains this field: a strong pointer here would close an
    // ownership cycle. `weak_from_this` needs a root owned by a shared_ptr, otherwise the lock
    // fails and the keyboard stays.
    popup.emailFld->shouldReturn = [weakRoot = root.weak_from_this()](ui::TextField&) {
        if (auto screen = weakRoot.lock())
            screen->endEditing();
        return true;
    };
    popup.buy = popup.buyGiftCard->add<ui::Button>("buy", { kGiftPopupPadding, 0, inner, 48 });
    popup.buy->setTitle("Buy");
    WalletScreenStyle::styleFilledButton(*popup.buy);
    popup.buy->layer().cornerRadius = 8;
    popup.buy->setClipsToBounds(true);
    popup.layout();
    return popup;
}

void GiftCardPopup::prepare(const std::shared_ptr<ui::TapGestureRecognizer>& dimmingTap) const
{
    setShown(false);
    transparent->addGestureRecognizer(dimmingTap);
    transparent->setUserInteractionEnabled(true);
    buy->setBackgroundColor(RuvoUtility::primaryColor());
}

// The null test comes before the price is read. A balance of 500 opens a card priced 500, since
// 500 < 500 is false. A refusal leaves the forms as they were.
bool GiftCardPopup::open(ui::ViewController& screen, const GiftCardData* card, std::int64_t balance) const
{
    if (!card)
        return false;
    if (balance < GiftCardTexts::price(*card)) {
        ScreenAlert::show(screen, "Not enough balance");
        return false;
    }
    setShown(true);
    // The first opening makes both numbers 1. The new purchase below brings its own running flag,
    // while a request still under way keeps the old one.
    m_forms->shown = ++m_forms->opened;
    m_forms->purchase = GiftCardPurchase();
    return true;
}

// `opened` keeps its count, so the next form gets a fresh number. A running request is not
// cancelled.
void GiftCardPopup::close() const
{
    setShown(false);
    m_forms->shown = 0;
}

void GiftCardPopup::setShown(bool shown) const
{
    transparent->setHidden(!shown);
    buyGiftCard->setHidden(!shown);
}

bool GiftCardPopup::sendPurchase(const std::string& sku, const std::string& price,
    std::function<void(std::optional<GiftCardPurchase::Reply> reply, bool formShown)> done) const
{
    return m_forms->purchase.send(nameFld->text(), emailFld->text(), sku, price,
        [weakForms = std::weak_ptr(m_forms), form = m_forms->opened, done = std::move(done)](
            std::optional<GiftCardPurchase::Reply> reply) {
            // A reply for form 1 that arrives while form 2 is shown compares 2 with 1 and reports
            // false, as it does once the pop-up's copies are gone. The test against 0 keeps a
            // closed pop-up from matching a purchase sent before any opening.
            const auto forms = weakForms.lock();
            done(std::move(reply), forms && forms->shown != 0 && forms->shown == form);
        });
}

void GiftCardPopup::fill(const GiftCardData& card) const
{
    name->setText(card.name.value_or(""));
    value->setText(GiftCardTexts::value(card));
    requiredBalance->setText(GiftCardTexts::requiredBalance(card));
    // New texts can change the labels' heights, so the panel is stacked again after they are set.
    layout();
}

void GiftCardPopup::layout() const
{
    // The card's texts, the two fields and the buy button down the panel.
    PopupPanel::stack(*buyGiftCard, kGiftPopupPadding,
        { { name, 0 }, { value, 6 }, { requiredBalance, 2 }, { nameFld, 24, nameFld->frame().size },
            { emailFld, 12, emailFld->frame().size }, { buy, 28, buy->frame().size } },
        kGiftPopupPadding);
}

} // namespace ruvo
