/*
 * Feeds touches to a gesture's own handlers for as long as its state is Possible. Each touch call
 * first records the location, then passes it on; once the gesture has left that state, the
 * location still follows the touches but the handlers are not called until reset().
 */
#include <ruvo/platform/ui/GestureRecognizer.h>

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

graphics::Point GestureRecognizer::location(const View* view) const
{
    // Once the view is gone there is nothing to convert from, so the stored point is returned as
    // it is.
    auto own = m_view.lock();
    return own ? own->convert(m_location, view) : m_location;
}

void GestureRecognizer::reset()
{
    m_state = State::Possible;
}

void GestureRecognizer::track(const std::vector<graphics::Point>& points)
{
    // Only the first point counts; an empty list keeps the last known location.
    if (!points.empty())
        m_location = points.front();
}

void GestureRecognizer::touchesBegan(const std::vector<graphics::Point>& points)
{
    track(points);
    if (m_state == State::Possible)
        began(m_location);
}

void GestureRecognizer::touchesMoved(const std::vector<graphics::Point>& points)
{
    track(points);
    if (m_state == State::Possible)
        moved(m_location);
}

void GestureRecognizer::touchesEnded(const std::vector<graphics::Point>& points)
{
    track(points);
    if (m_state == State::Possible)
        ended(m_location);
}

void GestureRecognizer::touchesCancelled()
{
    if (m_state == State::Possible)
        m_state = State::Cancelled;
}

void GestureRecognizer::fail()
{
    m_state = State::Failed;
}

void GestureRecognizer::sendActions()
{
    auto self = shared_from_this(); // an action may remove the recognizer from its view
    m_actions.send(0, *this);
}

} // namespace ruvo::ui
