/*
 * Adds a disclosure mark to the reusable cell, in the drawing and in the description; other
 * accessory types leave no trace in either.
 */
#include <ruvo/platform/ui/TableViewCell.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

namespace ruvo::ui {

void TableViewCell::renderContents(graphics::GraphicsContext& context) const
{
    ReusableCell::renderContents(context);
    if (m_accessoryType != AccessoryType::DisclosureIndicator)
        return;
    // The two lines meet at the tip, 15 from the right edge. A cell of 320 x 44 gets them from
    // (299, 15.5) through (305, 22) to (299, 28.5).
    const double tip = bounds().width() - 15;
    const double middle = bounds().height() / 2;
    context.setStrokeColor(graphics::Color::fromRGB(196, 196, 199));
    context.setLineWidth(2);
    context.setLineCap(graphics::LineCap::Round);
    context.moveTo({ tip - 6, middle - 6.5 });
    context.lineTo({ tip, middle });
    context.lineTo({ tip - 6, middle + 6.5 });
    context.strokePath();
}

void TableViewCell::describeProperties(std::vector<std::string>& out) const
{
    ReusableCell::describeProperties(out);
    if (m_accessoryType == AccessoryType::DisclosureIndicator)
        out.push_back("disclosure");
}

} // namespace ruvo::ui
