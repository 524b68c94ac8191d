#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class Label;
class TableView;
class View;
class ViewController;
}

namespace ruvo {

// What the bonanza screens (contest, leaderboard, score history) build and do
// alike. Once: on a white screen, the header panel under the status bar with
// the back button across its bar, the list under the panel and the loading
// label. On every appearance: the list hidden until a reply shows it, its
// corners rounded (10) and clipped, its rows sizing themselves from an
// estimate of 400; the status-bar band and the panel in RUVO_COLOR_PRIMARY
// as it is now; the list's cells registered; then the loader, or the offline
// alert. Main thread.
class BonanzaPage {
public:
    BonanzaPage() = delete;

    struct Views {
        std::shared_ptr<ui::View> bgView;
        std::shared_ptr<ui::Button> backBtn;
        std::shared_ptr<ui::TableView> bonanzaListView;
        std::shared_ptr<ui::Label> loaderLbl;
    };
    // On `root`: `trailingRoom` points of the bar stay free for the screen's
    // own controls; the list stands `listInset` points in from each side.
    static Views add(ui::View& root, std::string backTitle, double trailingRoom, double listInset, std::string loadingText);

    // True when the screen goes on to ask for its reply; false when the
    // device is offline and the alert shows.
    static bool appear(ui::ViewController& screen, ui::View& panel, ui::TableView& list, ui::Label& loader,
        std::initializer_list<const char*> cells);
};

} // namespace ruvo
