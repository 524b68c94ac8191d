#pragma once

#include "referrals/ReferralHistoryModel.h"
#include "referrals/ReferralRemindModel.h"

#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <memory>
#include <optional>

namespace ruvo::ui {
class Button;
class CollectionView;
class Label;
class TableView;
}

namespace ruvo {

class ReferralHistoryTableCell;

// The user's referrals (GET v1/referral_history?page=1, once per screen): a
// greeting, the referral code with a share, one balance per reward type, and
// one row per referred friend with their events and a remind button. Nobody
// hands it anything.
class ReferralHistoryVC : public ui::ViewController,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate,
                          public ui::CollectionViewDataSource,
                          public ui::CollectionViewDelegate {
public:
    static constexpr double kRowHeight = 180;
    static constexpr graphics::Size kBalanceSize { 70, 60 };

    std::shared_ptr<ui::TableView> historyListView;
    // The balances strip.
    std::shared_ptr<ui::CollectionView> walletData;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::View> whiteView;
    std::shared_ptr<ui::Label> userName;
    std::shared_ptr<ui::Label> referralCode;
    std::shared_ptr<ui::Button> shareIcon;
    std::shared_ptr<ui::Button> shareBtn;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Label> msgLbl;
    std::shared_ptr<ui::Button> backBtn;

    // The history reply, shared with the rows as it is.
    std::shared_ptr<const ReferralHistoryModel> jsonData;
    std::optional<ReferralRemindModel> jsonRemindData;

    void backAction();
    void shareAction();
    // A row's remind button; its tag is the referral's index.
    void remindAction(ui::Button& sender);

    // Fills a row, new or reused, with the referral at `index`; the remind
    // button always gets its tag and this screen as its target.
    void fillRow(ReferralHistoryTableCell& row, int index);

    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadReferralHistory();
    void handleReferralHistory(std::optional<ReferralHistoryModel> reply);
    void showReferralHistory();
    void showReferralHistoryMessage(const std::string& message);
    void showGreetingAndCode();
    void sendReminder(const ReferralHistoryReferralsData& referral);
};

} // namespace ruvo
