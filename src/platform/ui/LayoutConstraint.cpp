/*
 * Applies simple size constraints by writing straight to the first view's frame; no system of
 * constraints is solved. It handles a fixed width or height, and one dimension derived from the
 * other on the same view. Both views are held weakly, and any other combination leaves the frame
 * untouched.
 */
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

LayoutConstraint::LayoutConstraint(const std::shared_ptr<View>& first, Attribute firstAttribute,
    const std::shared_ptr<View>& second, Attribute secondAttribute, double multiplier, double constant)
    : m_first(first)
    , m_firstAttribute(firstAttribute)
    , m_second(second)
    , m_secondAttribute(secondAttribute)
    , m_multiplier(multiplier)
    , m_constant(constant)
{
}

std::shared_ptr<LayoutConstraint> LayoutConstraint::width(const std::shared_ptr<View>& view, double constant)
{
    return std::make_shared<LayoutConstraint>(view, Attribute::Width, nullptr, Attribute::None, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutConstraint::height(const std::shared_ptr<View>& view, double constant)
{
    return std::make_shared<LayoutConstraint>(view, Attribute::Height, nullptr, Attribute::None, 1, constant);
}

// The ratio is width over height. Naming the view on both sides makes apply() derive its width
// from its height.
std::shared_ptr<LayoutConstraint> LayoutConstraint::aspectRatio(const std::shared_ptr<View>& view, double ratio)
{
    return std::make_shared<LayoutConstraint>(view, Attribute::Width, view, Attribute::Height, ratio, 0);
}

void LayoutConstraint::setConstant(double constant)
{
    m_constant = constant;
    // While inactive, the new constant is just stored.
    if (isActive())
        apply();
}

void LayoutConstraint::apply() const
{
    auto view = m_first.lock();
    if (!view || (m_firstAttribute != Attribute::Width && m_firstAttribute != Attribute::Height))
        return;
    auto size = view->frame().size;
    // Returns a reference into the local size, so the same helper reads one dimension and writes
    // the other.
    auto dimension = [&size](Attribute attribute) -> double& { return attribute == Attribute::Width ? size.width : size.height; };
    auto second = m_second.lock();
    // Both checks are needed: a second view that has expired also locks to null, but its attribute
    // is not None, so it is not mistaken for a fixed size.
    if (!second && m_secondAttribute == Attribute::None) {
        dimension(m_firstAttribute) = m_constant;
    } else if (second == view && m_secondAttribute != m_firstAttribute
        && (m_secondAttribute == Attribute::Width || m_secondAttribute == Attribute::Height)) {
        // With a ratio of 1.5, no constant and a height of 100, the width becomes 150.
        dimension(m_firstAttribute) = m_multiplier * dimension(m_secondAttribute) + m_constant;
    } else {
        return;
    }
    view->setFrame({ view->frame().origin, size });
}

} // namespace ruvo::ui
