#pragma once

#include "core/widgets/SpinnerAlert.h"
#include "referrals/RuvoOfferDetailData.h"

#include <ruvo/platform/notify/Observation.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::notify {
struct Notification;
}
namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

// An invite-and-earn offer loaded by its id (GET offer_details/{offerId}, 0
// when the opener set none): a banner row with the offer's texts and a share
// band, and a row of the server's share channels. Every channel, the band
// and the bottom button share the offer's link through the share sheet.
class RuvoInviteEarnDetailsVC : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
public:
    // The channels' row; the banner's row is as high as its texts, so that
    // the channels follow them.
    static constexpr double kRowHeight = 550;

    std::shared_ptr<ui::TableView> inviteAndEarnDetailsListView;
    // "My Referrals": opens the referral history.
    std::shared_ptr<ui::Button> titleBtn;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> loaderLbl;
    // Titled with the reply's button text.
    std::shared_ptr<ui::Button> bottomBtn;
    std::shared_ptr<ui::Button> backBtn;

    std::int64_t offerId = 0;
    // The offer-details reply, a refusal included.
    std::optional<RuvoOfferDetailData> jsonData;
    const double cellSpacingHeight = 10;

    void backAction();
    void navigateToReferrals();
    // The share flow, from the bottom button and the banner's band.
    void shareCode();

    // The outcomes of the offer-details load (OfferDetailsLoad).
    void showOfferDetails();
    void showLoadFailure(const std::string& message);
    void endLoading();

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // A channel was tapped somewhere: shared only when it is in this screen's table.
    void methodOfReceivedNotification(const notify::Notification& notification);

    notify::Observation m_shareObservation;
    // The share link being generated: its alert goes with the screen.
    SpinnerAlert m_shareProgress;
};

} // namespace ruvo
