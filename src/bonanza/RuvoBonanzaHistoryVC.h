#pragma once

#include "bonanza/RuvoBonanzaHistoryData.h"
#include "core/widgets/LatestRequest.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

// The user's scoring events in one bonanza contest, under the total score.
// Requested again on every appearance; one page, no paging.
class RuvoBonanzaHistoryVC : public ui::ViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::TableView> bonanzaListView;
    std::shared_ptr<ui::Button> backBtn;
    // The empty-history message, made on the first empty reply.
    std::shared_ptr<ui::Label> messageText;
    // The last reply that decoded.
    std::optional<RuvoBonanzaHistoryData> jsonData;
    // The contest, handed over by the leaderboard; 0 is asked for without one.
    std::optional<std::int64_t> bonanzaId;
    // The page asked for: 1 unless set.
    std::optional<std::int64_t> page;

    // Pops the screen; the host is not told.
    void backAction();

    // Table: the total, then one row per event; no sections before a reply.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void loadHistory();
    // Whether the reply was shown (applyBonanzaReply).
    bool handleHistoryReply(std::optional<RuvoBonanzaHistoryData> reply);
    void showHistory();
    std::shared_ptr<RuvoBonanzaHistoryVC> self();

    LatestRequest m_historyLoad;
};

} // namespace ruvo
