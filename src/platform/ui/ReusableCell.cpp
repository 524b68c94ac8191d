/*
 * Adds the selected state to the description a cell inherits from View.
 */
#include <ruvo/platform/ui/ReusableCell.h>

namespace ruvo::ui {

void ReusableCell::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    if (m_selected)
        out.push_back("selected");
}

} // namespace ruvo::ui
