/*
 * Flips an on/off flag when a finger lifts inside the bounds, reports that as ValueChanged, and
 * draws track and knob from the same flag. Setting the flag through setOn() sends no action.
 */
#include <ruvo/platform/ui/Switch.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

#include <algorithm>

namespace ruvo::ui {

void Switch::setOn(bool on, bool)
{
    m_on = on;
}

void Switch::touchesEnded(const std::vector<graphics::Point>& points)
{
    // Holds the switch until the method ends: an action sent below may drop the last other
    // reference, and Control::touchesEnded() still needs the object.
    auto self = shared_from_this();
    if (!points.empty() && bounds().contains(points.front())) {
        m_on = !m_on;
        sendActions(ControlEvent::ValueChanged);
    }
    Control::touchesEnded(points);
}

void Switch::renderContents(graphics::GraphicsContext& context) const
{
    // Shrinks the 51 by 31 shape to fit but does not enlarge it: bounds of 102 x 15.5 give min(1,
    // 2, 0.5) = 0.5, a track of 25.5 x 15.5.
    const double scale = std::min({ 1.0, bounds().width() / 51, bounds().height() / 31 });
    if (scale <= 0)
        return;
    const graphics::Rect track(0, 0, 51 * scale, 31 * scale);
    const double inset = 2 * scale;
    const double knob = track.height() - 2 * inset;
    if (!isEnabled())
        context.beginTransparencyLayer(0.5);
    context.setFillColor(m_on ? m_onTintColor.value_or(graphics::Color::fromRGB(52, 199, 89)) : graphics::Color::fromRGB(233, 233, 235));
    context.fillRoundedRect(track, track.height() / 2, graphics::kAllCorners);
    // At scale 1 the knob is 31 - 2 * 2 = 27 wide; it starts at 2 when off and at 51 - 2 - 27 = 22
    // when on.
    const graphics::Rect knobRect(m_on ? track.maxX() - inset - knob : inset, inset, knob, knob);
    // A faint ring, as the knob's shadow sets it off a light track.
    context.setFillColor(graphics::Color::black().withAlpha(0.12));
    context.fillRoundedRect({ knobRect.x() - 0.5, knobRect.y() - 0.5, knob + 1, knob + 1 }, knob / 2 + 0.5, graphics::kAllCorners);
    context.setFillColor(graphics::Color::white());
    context.fillRoundedRect(knobRect, knob / 2, graphics::kAllCorners);
    if (!isEnabled())
        context.endTransparencyLayer();
}

void Switch::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(m_on ? "on" : "off");
    Control::describeProperties(out);
}

} // namespace ruvo::ui
