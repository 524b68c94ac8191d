#pragma once

#include <ruvo/platform/ui/Control.h>

namespace ruvo::ui {

// An on/off switch. Setting the value in code sends no action; a tap flips it
// and sends ValueChanged.
class Switch : public Control {
public:
    bool isOn() const { return m_on; }
    void setOn(bool on, bool animated = false);
    const std::optional<graphics::Color>& onTintColor() const { return m_onTintColor; }
    void setOnTintColor(std::optional<graphics::Color> color) { m_onTintColor = color; }

    void touchesEnded(const std::vector<graphics::Point>& points) override;
    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // A rounded track, 51 × 31 points from the top-left corner (shrunk into
    // smaller bounds), in the on tint (else green) when on and light grey
    // when off, the white knob at its right end when on, its left when off;
    // faded when disabled.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    bool m_on = false;
    std::optional<graphics::Color> m_onTintColor;
};

} // namespace ruvo::ui
