#include "platform/ui/NavigationBar.h"

namespace ruvo::ui {

void NavigationBar::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    if (m_barStyle == Style::Black)
        out.push_back("black");
    if (!m_translucent)
        out.push_back("opaque");
    if (m_barTintColor)
        out.push_back("barTint=" + m_barTintColor->hex());
    if (tintColor())
        out.push_back("tint=" + tintColor()->hex());
}

} // namespace ruvo::ui
