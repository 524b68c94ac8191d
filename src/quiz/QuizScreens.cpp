/*
 * Ties the quiz screens' controllers and cells to the names they are looked up by. A single
 * function makes all the registrations on the shared registry, so it has to run before the first
 * lookup of one of these names. Controllers and cells go through separate calls, chosen by the
 * kind of class and not by its name.
 */
#include "quiz/QuizScreens.h"

#include "quiz/RuvoQuizAnswerCell.h"
#include "quiz/RuvoQuizBannerCell.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"
#include "quiz/RuvoQuizHistoryDetail.h"
#include "quiz/RuvoQuizHistoryListTableViewCell.h"
#include "quiz/RuvoQuizHistoryViewController.h"
#include "quiz/RuvoQuizLeaderboardButtonsCell.h"
#include "quiz/RuvoQuizLeaderboardErrorCell.h"
#include "quiz/RuvoQuizLeaderboardImgCell.h"
#include "quiz/RuvoQuizListViewController.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "quiz/RuvoQuizPrizeDetailCell.h"
#include "quiz/RuvoQuizPrizeRankingCell.h"
#include "quiz/RuvoQuizQuestionVC.h"
#include "quiz/RuvoQuizViewController.h"
#include "quiz/RuvoQuizWebVC.h"
#include "quiz/RuvoQuizWinnerCell.h"
#include "quiz/RuvoQuizWinnerHeadingCell.h"

#include <ruvo/platform/ui/ScreenRegistry.h>

namespace ruvo {

void registerQuizScreens()
{
    // The registry is taken by reference, so the entries land in the shared instance and outlive
    // this function.
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoQuizListViewController>("RuvoQuizListViewController");
    registry.registerController<RuvoQuizViewController>("RuvoQuizViewController");
    registry.registerController<RuvoQuizHistoryViewController>("RuvoQuizHistoryViewController");
    registry.registerController<RuvoQuizQuestionVC>("RuvoQuizQuestionVC");
    registry.registerController<RuvoQuizWebVC>("RuvoQuizWebVC");
    // The text repeats the class name letter for letter. The compiler does not compare the two, so
    // a rename has to change both, along with the places that look the name up.
    registry.registerController<RuvoQuizCongratualtionsViewController>("RuvoQuizCongratualtionsViewController");
    registry.registerView<RuvoQuizAnswerCell>("RuvoQuizAnswerCell");
    // A controller in spite of its name, which lacks the usual ending; it belongs with
    // registerController, not with the cells around it.
    registry.registerController<RuvoQuizHistoryDetail>("RuvoQuizHistoryDetail");
    registry.registerView<RuvoQuizPrizeCell>("RuvoQuizPrizeCell");
    registry.registerView<RuvoQuizBannerCell>("RuvoQuizBannerCell");
    registry.registerView<RuvoQuizPrizeRankingCell>("RuvoQuizPrizeRankingCell");
    registry.registerView<RuvoQuizPrizeDetailCell>("RuvoQuizPrizeDetailCell");
    registry.registerView<RuvoQuizLeaderboardErrorCell>("RuvoQuizLeaderboardErrorCell");
    registry.registerView<RuvoQuizLeaderboardImgCell>("RuvoQuizLeaderboardImgCell");
    registry.registerView<RuvoQuizLeaderboardButtonsCell>("RuvoQuizLeaderboardButtonsCell");
    registry.registerView<RuvoQuizWinnerCell>("RuvoQuizWinnerCell");
    registry.registerView<RuvoQuizWinnerHeadingCell>("RuvoQuizWinnerHeadingCell");
    registry.registerView<RuvoQuizHistoryListTableViewCell>("RuvoQuizHistoryListTableViewCell");
}

} // namespace ruvo
