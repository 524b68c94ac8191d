/*
 * Draws a ring of eight fading spokes and shows or hides itself as it is started and stopped.
 * Starting and stopping only set a flag and, if the view hides when stopped, its visibility; the
 * drawing does not depend on the flag.
 */
#include <ruvo/platform/ui/ActivityIndicator.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

#include <cmath>
#include <numbers>

namespace ruvo::ui {

ActivityIndicator::ActivityIndicator()
{
    setHidden(true);
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    // Takes effect at once on a stopped indicator; a running one keeps its visibility until it is
    // stopped.
    if (!m_animating)
        setHidden(hides);
}

void ActivityIndicator::startAnimating()
{
    m_animating = true;
    if (m_hidesWhenStopped)
        setHidden(false);
}

void ActivityIndicator::stopAnimating()
{
    m_animating = false;
    if (m_hidesWhenStopped)
        setHidden(true);
}

void ActivityIndicator::renderContents(graphics::GraphicsContext& context) const
{
    const bool large = m_style == Style::Large || m_style == Style::WhiteLarge;
    const bool white = m_style == Style::White || m_style == Style::WhiteLarge;
    const double radius = (large ? 37.0 : 20.0) / 2;
    const auto color = m_color.value_or(white ? graphics::Color::white() : graphics::Color::fromRGB(142, 142, 147));
    const graphics::Point centre { bounds().width() / 2, bounds().height() / 2 };
    constexpr int kSpokes = 8;
    context.setLineCap(graphics::LineCap::Round);
    context.setLineWidth(radius * 0.22);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const double angle = spoke * 2 * std::numbers::pi / kSpokes;
        const double dx = std::sin(angle);
        const double dy = -std::cos(angle);
        // Each spoke loses a tenth of the colour's alpha: the first has all of it, the last 1 -
        // 0.7 = 0.3.
        context.setStrokeColor(color.withAlpha(color.alpha * (1 - 0.1 * spoke)));
        context.moveTo({ centre.x + dx * radius * 0.45, centre.y + dy * radius * 0.45 });
        // Pulled in by half the line width to leave room for the round cap: with radius 10 the
        // line ends at 8.9 and its cap of 1.1 reaches 10.
        context.lineTo({ centre.x + dx * (radius - radius * 0.11), centre.y + dy * (radius - radius * 0.11) });
        context.strokePath();
    }
}

void ActivityIndicator::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    if (m_animating)
        out.push_back("animating");
}

} // namespace ruvo::ui
