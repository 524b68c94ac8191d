/*
 * Lays out a chosen, ordered list of subviews in a row or column. m_arranged holds that order
 * separately from the view's subviews, and changes to it or to the layout settings ask for a new
 * layout. layoutSubviews() then walks the visible entries once, placing them one after another
 * along the axis.
 */
#include <ruvo/platform/ui/StackView.h>

#include <algorithm>

namespace ruvo::ui {

void StackView::setAxis(Axis axis)
{
    m_axis = axis;
    setNeedsLayout();
}

void StackView::setSpacing(double spacing)
{
    m_spacing = spacing;
    setNeedsLayout();
}

void StackView::setDistribution(Distribution distribution)
{
    m_distribution = distribution;
    setNeedsLayout();
}

void StackView::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    setNeedsLayout();
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view)
{
    insertArrangedSubview(view, m_arranged.size());
}

// Also moves a view that is already arranged. The old entry is erased first, so index refers to
// the list without it: moving A to 2 in A, B, C gives B, C, A. An index past the end appends.
void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index)
{
    if (!view)
        return;
    if (view->superview().get() != this)
        addSubview(view);
    if (view->superview().get() != this)
        return; // refused
    std::erase(m_arranged, view);
    m_arranged.insert(m_arranged.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_arranged.size())), view);
    setNeedsLayout();
}

// The view leaves the arrangement but is not removed as a subview here, so it keeps its last frame
// until something else changes it.
void StackView::removeArrangedSubview(const std::shared_ptr<View>& view)
{
    std::erase(m_arranged, view);
    setNeedsLayout();
}

// Drops the entry when the view leaves by another route, so m_arranged does not go on laying out a
// view that is no longer a subview.
void StackView::willRemoveSubview(View& view)
{
    std::erase_if(m_arranged, [&view](const auto& arranged) { return arranged.get() == &view; });
    setNeedsLayout();
}

void StackView::layoutSubviews()
{
    std::vector<std::shared_ptr<View>> shown;
    std::copy_if(m_arranged.begin(), m_arranged.end(), std::back_inserter(shown), [](const auto& view) { return !view->isHidden(); });
    // Also guards the arithmetic below, which subtracts one from the count and divides by it.
    if (shown.empty())
        return;
    auto vertical = m_axis == Axis::Vertical;
    auto size = bounds().size;
    auto along = [vertical](graphics::Size s) { return vertical ? s.height : s.width; };
    auto across = [vertical](graphics::Size s) { return vertical ? s.width : s.height; };
    // Hidden views take neither length nor spacing. Three shown views in 320 with spacing 10 get
    // (320 - 20) / 3 = 100 each.
    auto equalLength = (along(size) - m_spacing * static_cast<double>(shown.size() - 1)) / static_cast<double>(shown.size());
    double position = 0;
    for (const auto& view : shown) {
        auto natural = view->intrinsicContentSize();
        auto own = view->frame().size;
        // A negative intrinsic size means there is none along that direction, and the view's
        // current frame size is used instead. Nothing shrinks the views to fit, so their total may
        // run past the bounds.
        auto length = m_distribution == Distribution::FillEqually ? equalLength : (along(natural) >= 0 ? along(natural) : along(own));
        auto breadth = m_alignment == Alignment::Fill ? across(size) : (across(natural) >= 0 ? across(natural) : across(own));
        // Stays 0 for the remaining alignments, including Fill, where the breadth already spans
        // the stack.
        double offset = 0;
        if (m_alignment == Alignment::Center)
            offset = (across(size) - breadth) / 2;
        else if (m_alignment == Alignment::Trailing)
            offset = across(size) - breadth;
        view->setFrame(vertical ? graphics::Rect(offset, position, breadth, length) : graphics::Rect(position, offset, length, breadth));
        position += length + m_spacing;
    }
}

} // namespace ruvo::ui
