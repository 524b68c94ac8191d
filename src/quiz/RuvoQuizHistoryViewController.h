#pragma once

#include "core/widgets/LatestRequest.h"
#include "quiz/QuizHistoryReply.h"
#include "quiz/RuvoQuizHistoryDataModel.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

// The quiz history: one card per quiz of the server's history, loaded afresh
// on every appearance. A past quiz opens its final leaderboard
// (RuvoQuizHistoryDetail); a live one shows the server's message for it.
class RuvoQuizHistoryViewController : public ui::ViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> quizHistoryListView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Button> backBtn;

    // The quizzes of the last successful reply, in reply order.
    std::vector<RuvoQuizHistoryDataModel> quizHistoryList;

    // Pops the screen, animated.
    void backAction();

    // A server timestamp as "MMM yyyy" and "dd" in the device's time zone and
    // language; empty for one that does not read.
    static std::string getMonthAndYear(std::string_view dateString);
    static std::string getDate(std::string_view dateString);

    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    // GET v1/quiz_history.
    void loadQuizHistory();
    // On the main queue; nothing when no reply came or it did not decode.
    // Whether the reply replaced the list.
    bool handleQuizHistoryReply(const std::optional<QuizHistoryReply>& reply);

    LatestRequest m_historyRequest;
};

} // namespace ruvo
