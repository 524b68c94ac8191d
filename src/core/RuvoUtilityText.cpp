/*
 * Prepares texts for display and sharing, and reads values out of links. HTML is parsed and then
 * restyled run by run; share templates have their placeholders filled one after the other. The
 * methods keep no state between calls.
 */
#include "core/RuvoUtility.h"

#include "core/TournamentShareFigures.h"

#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/text/HtmlText.h>

namespace ruvo {

namespace {

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not replaced again and the loop ends. The placeholder must not be empty: it would match at
    // every position without end.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

graphics::AttributedString RuvoUtility::htmlAttributedText(std::string_view html)
{
    const auto parsed = text::HtmlText::attributedString(html);
    graphics::AttributedString styled;
    // Rebuilt run by run, so that the attributes not overwritten below, whatever the HTML set,
    // survive.
    for (const auto& run : parsed.runs()) {
        // Bold and italic were faces of the fonts the HTML chose: they go with them.
        auto attributes = run.attributes;
        attributes.font = graphics::Font::named("Avenir", 16);
        attributes.bold = false;
        attributes.italic = false;
        styled.append(std::string_view(parsed.text()).substr(run.location, run.length), attributes);
    }
    return styled;
}

std::string RuvoUtility::fillShareTemplate(std::string_view shareTemplate, const TournamentShareFigures& figures)
{
    std::string text(shareTemplate);
    replaceAll(text, "{score}", decimal(figures.your_score));
    replaceAll(text, "{rank}", decimal(figures.your_rank));
    // The closing brace is part of the placeholder, so this leaves "{prize_type}" alone.
    replaceAll(text, "{prize}", decimal(figures.your_prize));
    // Filled last, as the only free text: a "{rank}" inside the prize type stays as written.
    replaceAll(text, "{prize_type}", figures.your_prize_type.value_or(""));
    return text;
}

// A missing figure makes its placeholder vanish, while a figure of 0 is written as "0".
std::string RuvoUtility::decimal(const std::optional<std::int64_t>& figure)
{
    return figure ? std::to_string(*figure) : std::string();
}

std::optional<std::string> RuvoUtility::queryParameter(std::string_view link, std::string_view name)
{
    const auto url = net::URL::parse(link);
    if (!url)
        return std::nullopt;
    // With a repeated name the first item wins: "n=1&n=2" gives "1".
    for (const auto& item : url->queryItems()) {
        if (item.name == name)
            return item.value;
    }
    return std::nullopt;
}

} // namespace ruvo
