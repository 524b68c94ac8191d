/*
 * Draws a centred row of dots, one per page, with the current page in its own colour. Both setters
 * keep the current page within the page count, so drawing can rely on it.
 */
#include <ruvo/platform/ui/PageControl.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

#include <algorithm>

namespace ruvo::ui {

void PageControl::setNumberOfPages(int pages)
{
    m_numberOfPages = std::max(pages, 0);
    // Clamps the current page again for the new count: page 4 becomes 2 when three pages remain.
    setCurrentPage(m_currentPage);
}

void PageControl::setCurrentPage(int page)
{
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs a
    // range that is not reversed.
    m_currentPage = std::clamp(page, 0, std::max(m_numberOfPages - 1, 0));
}

void PageControl::renderContents(graphics::GraphicsContext& context) const
{
    if (m_numberOfPages == 0 || (m_numberOfPages == 1 && m_hidesForSinglePage))
        return;
    constexpr double kDot = 7;
    constexpr double kPitch = 16;
    // The last dot has no gap after it: three pages take 2 * 16 + 7 = 39, which starts at 30.5 in
    // a width of 100.
    const double rowWidth = (m_numberOfPages - 1) * kPitch + kDot;
    const double left = (bounds().width() - rowWidth) / 2;
    const double top = (bounds().height() - kDot) / 2;
    for (int page = 0; page < m_numberOfPages; ++page) {
        const bool current = page == m_currentPage;
        context.setFillColor(current ? m_currentPageColor.value_or(graphics::Color::white())
                                     : m_pageColor.value_or(graphics::Color::white().withAlpha(1.0 / 3)));
        context.fillRoundedRect({ left + page * kPitch, top, kDot, kDot }, kDot / 2, graphics::kAllCorners);
    }
}

void PageControl::describeProperties(std::vector<std::string>& out) const
{
    out.push_back("page " + std::to_string(m_currentPage + 1) + "/" + std::to_string(m_numberOfPages));
    Control::describeProperties(out);
}

} // namespace ruvo::ui
