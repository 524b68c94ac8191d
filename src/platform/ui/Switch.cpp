#include "platform/ui/Switch.h"

namespace ruvo::ui {

void Switch::setOn(bool on, bool)
{
    m_on = on;
}

void Switch::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(m_on ? "on" : "off");
    Control::describeProperties(out);
}

} // namespace ruvo::ui
