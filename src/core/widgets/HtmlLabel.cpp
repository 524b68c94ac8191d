/*
 * Parses HTML into attributed text, overrides its attributes over the full length, then gives the
 * label the text and the same settings.
 */
#include "core/widgets/HtmlLabel.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void HtmlLabel::fill(ui::Label& label, std::string_view html, const graphics::Font& font,
    std::optional<graphics::TextAlignment> alignment, std::optional<graphics::Color> color)
{
    auto text = RuvoUtility::htmlAttributedText(html);
    text.setFont(0, text.length(), font);
    if (alignment)
        text.setAlignment(0, text.length(), *alignment);
    if (color)
        text.setColor(0, text.length(), *color);
    // The text is moved from here on, so whatever needs its length has to come before.
    label.setAttributedText(std::move(text));
    label.setFont(font);
    if (alignment)
        label.setTextAlignment(*alignment);
    if (color)
        label.setTextColor(*color);
}

} // namespace ruvo
