#pragma once

#include "core/models/RuvoAppInfo.h"
#include "core/widgets/SpinnerAlert.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo::ui {
class Button;
class TableView;
}

namespace ruvo {

// A gamified referral offer, opened from the offers list with the list's
// app-info reply and the offer's index: a header row with its texts, one row
// per prize band, and a row with the campaign's end and terms; the share
// button hands the server's share text to the share sheet.
class RuvoInviteGamificationDetail : public ui::ViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> gameView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Button> shareBtn;

    // The app-info reply and the index of the offer in its info.offers.
    std::optional<RuvoAppInfo> jsonData;
    std::int64_t getindex = 0;

    void backAction();
    void shareAction();

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The offer shown; null without one at getindex.
    const RuvoOffers* offer() const;

    // The share link being generated: its alert goes with the screen.
    SpinnerAlert m_shareProgress;
};

} // namespace ruvo
