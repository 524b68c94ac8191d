/*
 * Turns a view tree into indented text, depth first, with one line for each view visited; a
 * recursive helper appends to one shared string. Two formatting helpers go with it: one writes a
 * string as a quoted literal with escapes, the other a number with at most four decimals and no
 * trailing zeros.
 */
#include <ruvo/platform/ui/Describe.h>

#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cmath>
#include <cstdio>

namespace ruvo::ui {

namespace {

void describeInto(const View& view, std::size_t depth, std::string& out)
{
    auto line = std::string(depth * 2, ' ') + view.className();
    if (!view.name().empty())
        line += " " + view.name();
    std::vector<std::string> parts;
    view.describeProperties(parts);
    if (auto controller = view.viewController()) {
        line += " [" + controller->className() + "]";
        controller->describeProperties(parts);
    }
    if (view.isHidden())
        parts.push_back("hidden");
    for (const auto& part : parts)
        line += " " + part;
    out += line + "\n";
    // A hidden or fully transparent view still gets its own line, but its subtree is left out.
    if (view.isHidden() || view.alpha() <= 0)
        return;
    for (const auto& subview : view.subviews())
        describeInto(*subview, depth + 1, out);
}

} // namespace

std::string describe(const View& view)
{
    std::string out;
    describeInto(view, 0, out);
    return out;
}

std::string quotedText(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::string shortNumber(double value)
{
    // Without this, -0.00003 would print as -0.0000 and be trimmed to -0.
    if (std::abs(value) < 0.00005)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string out = text;
    // The zeros trimmed stand after the point, so whole digits survive: 100.0000 becomes "100."
    // and then 100, while 12.5000 becomes 12.5.
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.')
        out.pop_back();
    return out;
}

} // namespace ruvo::ui
