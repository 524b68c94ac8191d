#include "platform/ui/PageControl.h"

#include <algorithm>

namespace ruvo::ui {

void PageControl::setNumberOfPages(int pages)
{
    m_numberOfPages = std::max(pages, 0);
    setCurrentPage(m_currentPage);
}

void PageControl::setCurrentPage(int page)
{
    m_currentPage = std::clamp(page, 0, std::max(m_numberOfPages - 1, 0));
}

void PageControl::describeProperties(std::vector<std::string>& out) const
{
    out.push_back("page " + std::to_string(m_currentPage + 1) + "/" + std::to_string(m_numberOfPages));
    Control::describeProperties(out);
}

} // namespace ruvo::ui
