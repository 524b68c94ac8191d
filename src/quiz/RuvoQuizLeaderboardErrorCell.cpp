/*
 * Stacks a banner, the tab buttons and a wrapped message in one row. The views are created in
 * awakeFromNib, which has to run before layoutSubviews dereferences them. Layout goes from top to
 * bottom, each part placed from the end of the one above.
 */
#include "quiz/RuvoQuizLeaderboardErrorCell.h"

#include "quiz/QuizTabButtons.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kErrorBannerHeight = 160;
constexpr double kErrorMargin = 16;

} // namespace

void RuvoQuizLeaderboardErrorCell::awakeFromNib()
{
    quizMainImg = add<ui::ImageView>("quizMainImg");
    quizMainImg->setClipsToBounds(true);
    QuizTabButtons::add(*this, QuizTabButtons::Marked::Leaderboard, prizeBtn, leaderboardBtn, underlineView);
    errorMsg = add<ui::Label>("errorMsg");
    // Zero means no line limit, so a long message wraps.
    errorMsg->setNumberOfLines(0);
    errorMsg->setTextAlignment(graphics::TextAlignment::Center);
    errorMsg->setFont(graphics::Font::named("Avenir", 16));
}

void RuvoQuizLeaderboardErrorCell::layoutSubviews()
{
    const auto size = bounds().size;
    quizMainImg->setFrame({ 0, 0, size.width, kErrorBannerHeight });
    const double tabsTop = kErrorBannerHeight + 8;
    QuizTabButtons::layOut(*this, tabsTop, QuizTabButtons::Marked::Leaderboard, *prizeBtn, *leaderboardBtn,
        *underlineView);
    // The message as high as its lines, within what the row leaves.
    const double top = tabsTop + QuizTabButtons::kHeight + QuizTabButtons::kLineHeight + 16;
    const double width = std::max(0.0, size.width - 2 * kErrorMargin);
    const double room = std::max(0.0, size.height - top - kErrorMargin);
    // Measured with unlimited height to get the whole wrapped text, then cut to the room left:
    // text that needs 90 with 60 remaining gets 60.
    const double height = std::min(room, errorMsg->sizeThatFits({ width, std::numeric_limits<double>::max() }).height);
    errorMsg->setFrame({ kErrorMargin, top, width, height });
}

} // namespace ruvo
