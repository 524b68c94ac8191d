#pragma once

#include <ruvo/platform/ui/Control.h>

namespace ruvo::ui {

// The dots of a paged view. The current page stays within the pages.
class PageControl : public Control {
public:
    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return m_hidesForSinglePage; }
    void setHidesForSinglePage(bool hides) { m_hidesForSinglePage = hides; }
    const std::optional<graphics::Color>& pageIndicatorTintColor() const { return m_pageColor; }
    void setPageIndicatorTintColor(std::optional<graphics::Color> color) { m_pageColor = color; }
    const std::optional<graphics::Color>& currentPageIndicatorTintColor() const { return m_currentPageColor; }
    void setCurrentPageIndicatorTintColor(std::optional<graphics::Color> color) { m_currentPageColor = color; }

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // A row of dots 7 points wide, 16 apart, centred in the bounds: the
    // current page's in its tint (else white), the others in theirs (else
    // white at a third); none for a single page it hides for.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    int m_numberOfPages = 0;
    int m_currentPage = 0;
    bool m_hidesForSinglePage = false;
    std::optional<graphics::Color> m_pageColor;
    std::optional<graphics::Color> m_currentPageColor;
};

} // namespace ruvo::ui
