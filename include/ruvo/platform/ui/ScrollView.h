#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// A view whose content is larger than its frame; the content offset is the
// origin of its bounds. The callbacks are the screen's, as scroll delegate.
class ScrollView : public View {
public:
    // Clips its content to its bounds, as the toolkit's scroll views do.
    ScrollView();

    graphics::Size contentSize() const { return m_contentSize; }
    void setContentSize(graphics::Size size) { m_contentSize = size; }
    graphics::Point contentOffset() const { return bounds().origin; }
    // Moves at once; animated, didEndScrollingAnimation follows didScroll. An
    // offset that is not finite is refused (see setBoundsOrigin): the view
    // stays where it was, and the callbacks run as for any offset set again.
    void setContentOffset(graphics::Point offset, bool animated = false);
    graphics::EdgeInsets contentInset() const { return m_contentInset; }
    void setContentInset(graphics::EdgeInsets insets) { m_contentInset = insets; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool showsScrollIndicators() const { return m_showsIndicators; }
    void setShowsScrollIndicators(bool shows) { m_showsIndicators = shows; }

    std::function<void(ScrollView&)> didScroll;
    std::function<void(ScrollView&)> willBeginDragging;
    std::function<void(ScrollView&, bool decelerate)> didEndDragging;
    std::function<void(ScrollView&)> didEndDecelerating;
    std::function<void(ScrollView&)> didEndScrollingAnimation;

    // A user's drag that comes to rest near `offset`: kept within the content
    // and insets, and on a page when paging. willBeginDragging, didScroll,
    // didEndDragging(decelerate: true), didEndDecelerating. False, and nothing
    // happens, when the view cannot be touched or scrolling is off.
    bool drag(graphics::Point offset);

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // The offset kept within the content and the insets.
    graphics::Point clampedOffset(graphics::Point offset) const;
    // Runs when the content offset has changed, before didScroll.
    virtual void didChangeContentOffset() { }

private:
    graphics::Point restingOffset(graphics::Point offset) const;

    graphics::Size m_contentSize;
    graphics::EdgeInsets m_contentInset;
    bool m_scrollEnabled = true;
    bool m_pagingEnabled = false;
    bool m_showsIndicators = true;
};

} // namespace ruvo::ui
