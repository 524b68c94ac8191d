#include "platform/ui/Switch.h"

namespace ruvo::ui {

void Switch::setOn(bool on, bool)
{
    m_on = on;
}

void Switch::touchesEnded(const std::vector<graphics::Point>& points)
{
    auto self = shared_from_this();
    if (!points.empty() && bounds().contains(points.front())) {
        m_on = !m_on;
        sendActions(ControlEvent::ValueChanged);
    }
    Control::touchesEnded(points);
}

void Switch::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(m_on ? "on" : "off");
    Control::describeProperties(out);
}

} // namespace ruvo::ui
