#pragma once

#include "core/models/RuvoAppInfo.h"
#include "core/widgets/SpinnerAlert.h"
#include "referrals/RuvoOfferDetailData.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {
class Button;
class TableView;
}

namespace ruvo {

// One invite-and-earn offer: its own row, one row per referral event with
// what the user and the invited friend win, and a row with the campaign's
// end and terms; the share button hands the server's share text to the
// share sheet. Opened from the offers list with the list's reply and the
// offer's index, or by the facade with an offer id, whose details it loads.
class RuvoInviteEarnDetail : public ui::ViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> earnView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Button> shareBtn;

    // The app-info reply and the index of the offer in its info.offers;
    // without a reply the screen loads the offer of offerId.
    std::optional<RuvoAppInfo> jsonData;
    std::int64_t getindex = 0;
    std::int64_t offerId = 0;
    // The offer-details reply, a refusal included.
    std::optional<RuvoOfferDetailData> offerDetailsData;
    // "yes" once an event of the offer was found to reward the friend; it
    // never goes back.
    std::string friendWinCheck;

    void backAction();
    void shareAction();

    // The outcomes of the offer-details load (OfferDetailsLoad).
    void showOfferDetails();
    void showLoadFailure(const std::string& message);
    void endLoading();

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The offer shown: the list's at getindex, else the loaded one; null
    // while there is none.
    const RuvoOffers* shownOffer() const;
    // Whether the offer came with the list's reply.
    bool fromAppInfo() const { return jsonData.has_value(); }
    void scanFriendRewards(const RuvoOffers& offer);
    std::shared_ptr<ui::TableViewCell> offerRow(ui::TableView& tableView, ui::IndexPath indexPath);
    std::shared_ptr<ui::TableViewCell> eventRow(ui::TableView& tableView, ui::IndexPath indexPath);

    // The share link being generated: its alert goes with the screen.
    SpinnerAlert m_shareProgress;
};

} // namespace ruvo
