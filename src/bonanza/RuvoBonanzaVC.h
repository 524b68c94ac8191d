#pragma once

#include "bonanza/RuvoBonanzaContestData.h"
#include "core/widgets/LatestRequest.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class TableView;
}

namespace ruvo {

class RuvoBonanzaContestCell;

// The running bonanza contest: its card, prize bands, scoring events and the
// user's standing with the way to the full leaderboard, and a rules panel.
// Requested again on every appearance; only the banner pictures are kept.
class RuvoBonanzaVC : public ui::ViewController,
                      public ui::TableViewDataSource,
                      public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::TableView> bonanzaListView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Label> ruleLbl;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::View> ruleView;
    std::shared_ptr<ui::View> ruleViewData;
    std::shared_ptr<ui::ImageView> ruleImg;
    std::shared_ptr<ui::Button> ruleBtn;

    // The last reply that decoded.
    std::optional<RuvoBonanzaContestData> jsonData;

    // Tells the host's listener "Bonanza Contest", then pops the screen.
    void backAction();
    // The rules panel with the contest's rules.
    void ruleAction();
    void crossAction();
    // The full leaderboard, through the segue "showLeaderboard".
    void leaderboardAction();
    void prepare(const ui::StoryboardSegue& segue) override;

    // Table: the card, the prize bands, the events' headings, the events and
    // the user's standing; no sections before the first reply.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void prepareScreen();
    void loadBonanza();
    // Whether the reply was shown (applyBonanzaReply).
    bool handleBonanzaReply(std::optional<RuvoBonanzaContestData> reply);
    void showContest();
    void showAlert(const std::string& message);
    void fillContestCard(ui::TableViewCell& cell);
    void showBanner(RuvoBonanzaContestCell& card, const std::optional<std::string>& address);
    void fillPrizeRow(ui::TableViewCell& cell, std::size_t index);
    void fillEventRow(ui::TableViewCell& cell, std::size_t index);
    void fillStandingRow(ui::TableViewCell& cell);
    void fitRulesPanel();
    const RuvoBonanza* contest() const;
    std::shared_ptr<RuvoBonanzaVC> self();

    LatestRequest m_contestLoad;

    // Banners by address once they arrived, never downloaded on the main
    // thread: the addresses being fetched and those that brought no image.
    std::map<std::string, std::shared_ptr<const graphics::Image>> m_banners;
    std::set<std::string> m_bannerFetches;
    std::set<std::string> m_bannerMisses;
};

} // namespace ruvo
