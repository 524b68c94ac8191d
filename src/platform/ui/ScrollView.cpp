/*
 * Scrolls by moving the origin of the view's bounds and tells its callbacks about it. Code can set
 * an offset directly, while drag() stands in for a whole finger gesture: it settles the target on
 * a page and within the content, then fires the callbacks in gesture order.
 */
#include <ruvo/platform/ui/ScrollView.h>

#include <ruvo/platform/ui/Describe.h>

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

ScrollView::ScrollView()
{
    setClipsToBounds(true);
}

// The offset is used as given, without clamping. An animated change also lands at once, with the
// end callback following didScroll.
void ScrollView::setContentOffset(graphics::Point offset, bool animated)
{
    auto self = shared_from_this(); // a callback may release the screen that holds the view
    setBoundsOrigin(offset);
    didChangeContentOffset();
    if (didScroll)
        didScroll(*this);
    if (animated && didEndScrollingAnimation)
        didEndScrollingAnimation(*this);
}

graphics::Point ScrollView::clampedOffset(graphics::Point offset) const
{
    auto size = bounds().size;
    auto clamp = [](double value, double page, double minimum, double content, double trailingInset) {
        // The inner max covers content shorter than the page. With no insets, a page of 600 and
        // content of 1000 allow 0 to 400; content of 200 would give -400, so the limit becomes 0.
        return std::clamp(value, minimum, std::max(minimum, content + trailingInset - page));
    };
    return { clamp(offset.x, size.width, -m_contentInset.left, m_contentSize.width, m_contentInset.right),
        clamp(offset.y, size.height, -m_contentInset.top, m_contentSize.height, m_contentInset.bottom) };
}

graphics::Point ScrollView::restingOffset(graphics::Point offset) const
{
    auto size = bounds().size;
    if (m_pagingEnabled && size.width > 0)
        offset.x = std::round(offset.x / size.width) * size.width;
    if (m_pagingEnabled && size.height > 0)
        offset.y = std::round(offset.y / size.height) * size.height;
    // Clamping comes after rounding, so the last page may stop short of a page boundary. With
    // width 320 and content 800, an offset of 500 rounds to 640 and is then held at 480.
    return clampedOffset(offset);
}

bool ScrollView::drag(graphics::Point offset)
{
    if (!m_scrollEnabled || !canReceiveTouches())
        return false;
    auto self = shared_from_this();
    if (willBeginDragging)
        willBeginDragging(*this);
    setContentOffset(restingOffset(offset));
    // The finger lifts while moving, so the view always decelerates into place.
    if (didEndDragging)
        didEndDragging(*this, true);
    if (didEndDecelerating)
        didEndDecelerating(*this);
    return true;
}

void ScrollView::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    auto offset = contentOffset();
    if (offset != graphics::Point {})
        out.push_back("offset=" + shortNumber(offset.x) + "," + shortNumber(offset.y));
}

} // namespace ruvo::ui
