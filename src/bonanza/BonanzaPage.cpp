/*
 * Holds the setup shared by several screens, split by how often it runs. add builds the views once
 * and hands them back for the screen to keep. appear takes those views again, resets the list,
 * repaints the header and registers the cells, then tells the caller whether to go on with its
 * request.
 */
#include "bonanza/BonanzaPage.h"

#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/StatusBarBand.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/ViewController.h>

namespace ruvo {

BonanzaPage::Views BonanzaPage::add(ui::View& root, std::string backTitle, double trailingRoom, double listInset,
    std::string loadingText)
{
    const auto size = root.bounds().size;
    // The panel starts at the screen's top edge and includes the status bar: a status bar of 20
    // and a bar of 44 would give a panel of 64 and a list from 72.
    const double top = device::Device::current().facts().statusBarHeight;
    root.setBackgroundColor(graphics::Color::white());
    const auto bar = HeaderBar::contestBar();
    Views views;
    views.bgView = root.add("bgView", { 0, 0, size.width, top + bar.height });
    views.backBtn = HeaderBar::addBack(*views.bgView, bar);
    views.backBtn->setTitle(std::move(backTitle));
    HeaderBar::layOut(*views.bgView, bar, *views.backBtn, nullptr, {}, trailingRoom);
    // A little room between the panel and the list's rounded top.
    const double listTop = top + bar.height + 8;
    views.bonanzaListView = root.add<ui::TableView>("bonanzaListView",
        { listInset, listTop, size.width - 2 * listInset, size.height - listTop });
    views.loaderLbl = LoaderLabel::add(root, "loaderLbl");
    views.loaderLbl->setText(std::move(loadingText));
    return views;
}

bool BonanzaPage::appear(ui::ViewController& screen, ui::View& panel, ui::TableView& list, ui::Label& loader,
    std::initializer_list<const char*> cells)
{
    // Hidden before the connection is checked, so the list stays hidden on the offline path too.
    list.setHidden(true);
    list.layer().cornerRadius = 10;
    list.setClipsToBounds(true);
    list.setEstimatedRowHeight(400);
    list.setRowHeight(ui::TableView::kAutomaticDimension);
    StatusBarBand::show(*screen.view());
    HeaderPanel::paint(panel);
    // One string serves as both arguments, so a cell goes by a single name throughout.
    for (const char* cell : cells)
        list.registerCell(cell, cell);

    if (!Reachability::isConnectedToNetwork()) {
        // The loader is stopped before the alert, so the screen does not keep loading behind it.
        LoaderLabel::stopLoading(*screen.view(), loader);
        OfflineAlert::present(screen.shared_from_this());
        return false;
    }
    LoaderLabel::startLoading(*screen.view(), loader);
    return true;
}

} // namespace ruvo
