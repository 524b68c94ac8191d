#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {

void TableViewCell::describeProperties(std::vector<std::string>& out) const
{
    ReusableCell::describeProperties(out);
    if (m_accessoryType == AccessoryType::DisclosureIndicator)
        out.push_back("disclosure");
}

} // namespace ruvo::ui
