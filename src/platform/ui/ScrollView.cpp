#include "platform/ui/ScrollView.h"

#include "platform/ui/Describe.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

void ScrollView::setContentOffset(graphics::Point offset, bool animated)
{
    auto self = shared_from_this(); // a callback may release the screen that holds the view
    setBoundsOrigin(offset);
    if (didScroll)
        didScroll(*this);
    if (animated && didEndScrollingAnimation)
        didEndScrollingAnimation(*this);
}

graphics::Point ScrollView::restingOffset(graphics::Point offset) const
{
    auto size = bounds().size;
    auto settle = [this](double value, double page, double minimum, double content, double trailingInset) {
        if (m_pagingEnabled && page > 0)
            value = std::round(value / page) * page;
        auto maximum = std::max(minimum, content + trailingInset - page);
        return std::clamp(value, minimum, maximum);
    };
    return { settle(offset.x, size.width, -m_contentInset.left, m_contentSize.width, m_contentInset.right),
        settle(offset.y, size.height, -m_contentInset.top, m_contentSize.height, m_contentInset.bottom) };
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
