#pragma once

#include "core/widgets/LatestRequest.h"
#include "core/widgets/QuizCardCountdown.h"
#include "quiz/QuizListReply.h"
#include "quiz/RuvoQuizListDataModel.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

// The partner's quizzes, one card each, loaded afresh on every appearance.
// A card counts down to its quiz's start, or its end while it is live, and
// opens the quiz's home; when a card in view reaches its target the list
// loads again.
class RuvoQuizListViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> quizListView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::View> bgView;
    static constexpr double cellSpacingHeight = 10;
    // The quizzes of the last reply that had them; quiz i is section i.
    std::vector<RuvoQuizListDataModel> quizList;
    // The cards' countdowns, at most one per section, running only while
    // the list is shown: they start again at every appearance and after a
    // reload that brought no cards.
    QuizCardCountdown::Timers timerStart;

    // Opens the quiz of the card whose play button was tapped (its tag).
    void playAction(ui::Button& sender);
    void historyAction();
    // Pops the screen, animated.
    void backAction();
    // One tick of the card of `section`.
    void getDiff(dispatch::Timer& timer, std::size_t section);
    // The end of a load, on the main queue: the decoded reply, or nothing
    // when none came or it did not decode. Whether the reply replaced the
    // cards.
    bool handleQuizListReply(const std::optional<QuizListReply>& reply);

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // The set-up of every appearance and the load (offline: the offline alert).
    void setUpAndLoad();
    // GET quiz_games.
    void loadQuizList();
    void showQuizListAlert(const std::string& message);
    void openQuiz(std::size_t index);
    void stopTimers();
    // The cards in view count again from the quizzes held.
    void resumeCountdowns();

    std::shared_ptr<ui::Button> m_backBtn;
    QuizCardCountdown m_countdown;
    LatestRequest m_listRequest;
    // Between viewWillAppear and viewWillDisappear.
    bool m_shown = false;
};

} // namespace ruvo
