/*
 * Builds and fills the parts that two offer detail screens have in common. A screen calls add()
 * while it makes its view, prepare() once that view has loaded, and fill() for a row about to be
 * shown. Nothing is kept between the calls, so the screen has to hold the returned views itself.
 */
#include "offers/OfferDetailCard.h"

#include "core/models/RuvoOffers.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/StatusBarBand.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>

namespace ruvo {

OfferDetailCard::Views OfferDetailCard::add(ui::View& root, double bottomRoom)
{
    const auto size = root.bounds().size;
    const double top = device::Device::current().facts().statusBarHeight;
    root.setBackgroundColor(graphics::Color::white());
    const auto bar = HeaderBar::offerDetailBar();
    Views views;
    // Added before the back button and the card, so that both lie over it.
    views.bgView = root.add("bgView", { 0, 0, size.width, top + 180 });
    views.backBtn = HeaderBar::addBack(root, bar);
    HeaderBar::layOut(root, bar, *views.backBtn, nullptr);
    const double cardTop = top + bar.height;
    // With a status bar of 20, a bar of 44, a root of 375 x 667 and a bottomRoom of 100, the card
    // starts at 64 and is 343 wide and 503 high.
    views.offerDetailView = root.add<ui::TableView>("offerDetailView",
        { 16, cardTop, size.width - 32, size.height - cardTop - bottomRoom });
    views.offerDetailView->setBackgroundColor(graphics::Color::white());
    return views;
}

void OfferDetailCard::prepare(ui::View& root, ui::View& panel, ui::TableView& card, const char* cellClass)
{
    card.setEstimatedRowHeight(44);
    card.setRowHeight(ui::TableView::kAutomaticDimension);
    card.layer().cornerRadius = 5;
    card.setClipsToBounds(true);
    card.registerCell(cellClass, cellClass);
    HeaderPanel::shape(panel);
    HeaderPanel::paint(panel);
    StatusBarBand::add(root);
}

void OfferDetailCard::fill(ui::Label& title, ui::Label& description, ui::Label& details,
    const std::shared_ptr<ui::ImageView>& banner, const RuvoOffers& offer, const std::string& detailsHtml)
{
    // A missing title or description is written as empty text and not skipped, so a reused row is
    // not left with another offer's words.
    HtmlLabel::fill(title, offer.title.value_or(""), graphics::Font::boldSystem(18), graphics::TextAlignment::Center);
    HtmlLabel::fill(description, offer.description.value_or(""), graphics::Font::named("Avenir", 16),
        graphics::TextAlignment::Center);
    HtmlLabel::fill(details, detailsHtml, graphics::Font::named("Avenir", 14));
    // An offer without a picture shows none, also in a row that showed one before.
    loadImage(banner, offer.image_url, ui::ImageView::ContentMode::ScaleToFill);
}

} // namespace ruvo
