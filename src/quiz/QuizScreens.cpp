#include "quiz/QuizScreens.h"

#include "platform/ui/ScreenRegistry.h"
#include "quiz/RuvoQuizAnswerCell.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"
#include "quiz/RuvoQuizLeaderboardImgCell.h"
#include "quiz/RuvoQuizHistoryViewController.h"
#include "quiz/RuvoQuizListViewController.h"
#include "quiz/RuvoQuizQuestionVC.h"
#include "quiz/RuvoQuizViewController.h"
#include "quiz/RuvoQuizWebVC.h"

namespace ruvo {

void registerQuizScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoQuizListViewController>("RuvoQuizListViewController");
    registry.registerController<RuvoQuizViewController>("RuvoQuizViewController");
    registry.registerController<RuvoQuizHistoryViewController>("RuvoQuizHistoryViewController");
    registry.registerController<RuvoQuizQuestionVC>("RuvoQuizQuestionVC");
    registry.registerController<RuvoQuizWebVC>("RuvoQuizWebVC");
    registry.registerController<RuvoQuizCongratualtionsViewController>("RuvoQuizCongratualtionsViewController");
    registry.registerView<RuvoQuizAnswerCell>("RuvoQuizAnswerCell");
    registry.registerView<RuvoQuizLeaderboardImgCell>("RuvoQuizLeaderboardImgCell");
}

} // namespace ruvo
