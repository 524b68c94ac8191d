#pragma once

#include "quiz/QuizHistoryLeaderboardReply.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

// The final leaderboard of one past quiz: its title, a podium of the first
// three when there are three or more, a column-title row whose prize column
// is the quiz's currency, and one row per entry. Loaded once, when the view
// loads; rows only flash when tapped.
class RuvoQuizHistoryDetail : public ui::ViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> quizHistoryDetail;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Label> headingTitle;
    std::shared_ptr<ui::Button> backBtn;

    std::vector<RuvoQuizLeaderboardDataModel> quizLeaderboardList;
    // Set by the opener before the view loads.
    std::string topTitle;
    std::int64_t getQuizId = 0;
    // The reply's "currency_label": the title of the prize column.
    std::string currencyTitle;

    // Pops the screen, animated.
    void backAction();
    // The end of the load, on the main queue: the decoded reply, or nothing
    // when none came or it did not decode.
    void handleLeaderboardReply(const std::optional<QuizHistoryLeaderboardReply>& reply);

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // GET leaderboard/{getQuizId}.
    void loadLeaderboard();
    // Every load ends here: loader hidden, touches on, the table shown or
    // hidden, and reloaded.
    void endLoading(bool hideTable);
    bool hasPodium() const { return quizLeaderboardList.size() >= 3; }
};

} // namespace ruvo
