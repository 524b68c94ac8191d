#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// The bar of a navigation controller; its hidden flag is the controller's
// "navigation bar hidden".
class NavigationBar : public View {
public:
    enum class Style { Default, Black };

    Style barStyle() const { return m_barStyle; }
    void setBarStyle(Style style) { m_barStyle = style; }
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent) { m_translucent = translucent; }
    const std::optional<graphics::Color>& barTintColor() const { return m_barTintColor; }
    void setBarTintColor(std::optional<graphics::Color> color) { m_barTintColor = color; }

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // The bar in its tint, else the style's (near-white, or near-black for
    // Black; a little translucent unless opaque), with a hairline under it.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    Style m_barStyle = Style::Default;
    bool m_translucent = true;
    std::optional<graphics::Color> m_barTintColor;
};

} // namespace ruvo::ui
