#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// A spinner. While it hides when stopped (the default), it is hidden whenever
// it does not animate, from its creation on.
class ActivityIndicator : public View {
public:
    enum class Style { Medium, Large, Gray, White, WhiteLarge };

    ActivityIndicator();

    Style style() const { return m_style; }
    void setStyle(Style style) { m_style = style; }
    const std::optional<graphics::Color>& color() const { return m_color; }
    void setColor(std::optional<graphics::Color> color) { m_color = color; }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    bool isAnimating() const { return m_animating; }
    void startAnimating();
    void stopAnimating();

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // Eight spokes round the bounds' centre, fading from the top one
    // clockwise, 20 points across (37 for the large styles), in the colour
    // (else grey, white for the white styles).
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    Style m_style = Style::Medium;
    std::optional<graphics::Color> m_color;
    bool m_hidesWhenStopped = true;
    bool m_animating = false;
};

} // namespace ruvo::ui
