/*
 * Recognizes a finger that lifts near where it landed, and fails as soon as a move strays too far.
 * Distance is the straight line from the start: (3, 4) away counts as 5.
 */
#include <ruvo/platform/ui/TapGestureRecognizer.h>

#include <cmath>

namespace ruvo::ui {

void TapGestureRecognizer::began(graphics::Point point)
{
    m_start = point;
}

void TapGestureRecognizer::moved(graphics::Point point)
{
    if (wandered(point))
        setState(State::Failed);
}

void TapGestureRecognizer::ended(graphics::Point point)
{
    setState(wandered(point) ? State::Failed : State::Recognized);
}

bool TapGestureRecognizer::wandered(graphics::Point point) const
{
    return std::hypot(point.x - m_start.x, point.y - m_start.y) > kAllowableMovement;
}

} // namespace ruvo::ui
