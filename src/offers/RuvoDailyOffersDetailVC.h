#pragma once

#include "core/models/OfferActionReply.h"
#include "core/models/RuvoAppInfo.h"
#include "core/widgets/LatestRequest.h"
#include "offers/DailyOfferDetailModel.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::ui {
class Button;
class Label;
class LayoutConstraint;
class ScrollView;
class TableView;
}

namespace ruvo {

// One daily offer (a challenge): its row (RuvoDailyOffersDetailCell) with a
// countdown to its start or end, the action button that follows its link,
// and the terms panel in which the user accepts its terms.
//
// Opened from the offers list with the list's app-info reply and the offer's
// index, it shows that offer at once. Opened by offer id alone (the facade),
// it loads the app info itself: the daily offer of that id when there is
// one, else every daily offer in list order, the last one staying; an offer
// whose terms are accepted asks for its challenge details, the others show
// the terms panel.
class RuvoDailyOffersDetailVC : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> offerDetailView;
    std::shared_ptr<ui::View> termConditionView;
    std::shared_ptr<ui::View> termMiddleView;
    std::shared_ptr<ui::View> termBottomView;
    std::shared_ptr<ui::View> bgView;
    // The bar that holds acceptBtn.
    std::shared_ptr<ui::View> bottomView;
    std::shared_ptr<ui::Button> acceptBtn;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Label> termLbl;
    std::shared_ptr<ui::Button> acceptTermBtn;
    // 100 while the bottom bar shows, 10 while it is hidden.
    std::shared_ptr<ui::LayoutConstraint> listViewConstraint;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Button> crossBtn;

    // The offer's id; it forms the paths of the challenge-details and
    // accept-terms requests.
    std::int64_t offerId = 0;
    // The index of the shown offer in jsonInfoData's info.offers.
    std::int64_t getIndex = 0;
    // The terms text.
    std::string tncData;
    // The last challenge-details reply.
    std::optional<DailyOfferDetailModel> jsonData;
    // The app-info reply whose offer the screen shows: handed over by the
    // offers list, else loaded by the screen.
    std::optional<RuvoAppInfo> jsonInfoData;
    // The running countdown; at most one per screen.
    std::shared_ptr<dispatch::Timer> timerStart;

    // The terms panel and its text from the offer at getIndex.
    virtual void setupTermsView();

    // Pops the screen, animated.
    void backAction();
    // Hides the terms panel and pops the screen, animated.
    void crossAction();
    // Accepts the offer's terms: GET accept_tnc/{offerId}.
    void acceptTermAction();
    // Follows the offer's deep link.
    void acceptAction();
    // The countdown tick, every 0.6 s.
    void getDiff(dispatch::Timer& timer);

    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void applyAppInfo(RuvoAppInfo reply);
    void applyDailyOffer(const RuvoOffers& offer);
    void requestChallengeDetails();
    // Whether it took the reply as the challenge shown.
    bool handleChallengeDetails(std::optional<DailyOfferDetailModel> reply);
    void handleAcceptTerms(const OfferActionReply& reply);
    void startCountdown();
    // At zero: no timer runs until the row is filled again.
    void stopCountdown();
    void pauseCountdown();
    void hideBottomBar();
    void showOffline();
    // Sizes the terms panel to the terms text.
    void layoutTerms();

    // Several daily offers each ask for their challenge details: only a
    // reply for the last one, the offer shown, decides the row.
    LatestRequest m_latestChallenge;
    // The row shows a countdown that has not reached zero: it runs again
    // each time the screen appears.
    bool m_countdownWanted = false;
    // Holds termLbl: long terms scroll inside the panel.
    std::shared_ptr<ui::ScrollView> m_termScroll;
};

} // namespace ruvo
