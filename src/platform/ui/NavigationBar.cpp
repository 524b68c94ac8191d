/*
 * Paints a bar as a flat background with a thin line along its bottom edge, and lists the
 * properties that differ from the defaults for a view description. An explicit bar tint wins over
 * the colour chosen by style.
 */
#include <ruvo/platform/ui/NavigationBar.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

namespace ruvo::ui {

void NavigationBar::renderContents(graphics::GraphicsContext& context) const
{
    auto color = m_barTintColor.value_or(m_barStyle == Style::Black ? graphics::Color::fromRGB(18, 18, 18) : graphics::Color::fromRGB(249, 249, 249));
    // Translucency scales the colour's own alpha: a tint at 0.5 is drawn at 0.47.
    if (m_translucent)
        color.alpha *= 0.94;
    const auto area = bounds().size;
    context.setFillColor(color);
    context.fillRect({ {}, area });
    context.setFillColor(graphics::Color::black().withAlpha(0.3));
    // For a bar 44 high the line covers 43.5 to 44.
    context.fillRect({ 0, area.height - 0.5, area.width, 0.5 });
}

void NavigationBar::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    if (m_barStyle == Style::Black)
        out.push_back("black");
    if (!m_translucent)
        out.push_back("opaque");
    if (m_barTintColor)
        out.push_back("barTint=" + m_barTintColor->hex());
    if (tintColor())
        out.push_back("tint=" + tintColor()->hex());
}

} // namespace ruvo::ui
