#include "platform/ui/LayoutFaults.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReusableCell.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace ruvo::ui {

namespace {

using graphics::Rect;

// Frames are fractional and texts are measured in whole points: what lies
// within this of an edge lies at the edge.
constexpr double kSlack = 0.5;
// Below this opacity a background lets what is under it show through.
constexpr double kOpaqueEnough = 0.3;

std::optional<Rect> intersection(const Rect& a, const Rect& b)
{
    const double left = std::max(a.x(), b.x());
    const double top = std::max(a.y(), b.y());
    const double right = std::min(a.maxX(), b.maxX());
    const double bottom = std::min(a.maxY(), b.maxY());
    if (right - left <= kSlack || bottom - top <= kSlack)
        return std::nullopt;
    return Rect(left, top, right - left, bottom - top);
}

bool within(const Rect& inner, const Rect& outer)
{
    return inner.x() >= outer.x() - kSlack && inner.y() >= outer.y() - kSlack && inner.maxX() <= outer.maxX() + kSlack
        && inner.maxY() <= outer.maxY() + kSlack;
}

std::string quoted(const std::string& text)
{
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return "\"" + text + "\"";
    auto end = kLongest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end; // not inside a character
    return "\"" + text.substr(0, end) + "…\"";
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string sizeOf(const Rect& rect)
{
    return number(rect.width()) + "×" + number(rect.height());
}

// An ancestor that clips: what it lets show, in the root's coordinates.
struct Clip {
    Rect rect;
    std::string path;
};

struct Text {
    std::string path;
    std::string text;
    Rect shown;
    std::size_t order;
};

// Where a view drawn after others hides them: an opaque enough background
// or a picture.
struct Cover {
    Rect shown;
    std::size_t order;
};

class Walk {
public:
    explicit Walk(const View& root)
        : m_width(root.frame().width())
        , m_screen({}, root.frame().size)
    {
    }

    std::vector<std::string> run(const View& root)
    {
        visit(root, m_screen, std::nullopt, std::nullopt, std::nullopt, "");
        findOverlaps();
        return std::move(m_faults);
    }

private:
    // `cell`: the row or item the view lies in, where its content must stay.
    void visit(const View& view, const Rect& rect, const std::optional<Clip>& clip, const std::optional<Clip>& hardClip,
        const std::optional<Clip>& cell, const std::string& path)
    {
        if (view.isHidden() || view.alpha() <= 0.01)
            return;
        const auto order = m_next++;
        const auto shown = clip ? intersection(rect, clip->rect) : std::optional(rect);
        if (shown && !path.empty()) {
            checkWidth(*shown, path);
            if (cell && !within(*shown, cell->rect))
                m_faults.push_back(path + " runs past its row " + cell->path + " (" + sizeOf(*shown) + " at " + number(shown->x() - cell->rect.x())
                    + "," + number(shown->y() - cell->rect.y()) + " in " + sizeOf(cell->rect) + ")");
            if (const auto drawn = view.drawnText())
                checkText(view, *drawn, rect, clip, hardClip, path, order);
            else if (coversBelow(view))
                if (auto onScreen = intersection(*shown, m_screen))
                    m_covers.push_back({ *onScreen, order });
        }

        auto childClip = clip;
        auto childHardClip = hardClip;
        if (view.clipsToBounds()) {
            const auto inside = clip ? intersection(rect, clip->rect) : std::optional(rect);
            if (!inside)
                return;
            childClip = Clip { *inside, path };
            const auto cutting = cuttingEdges(view, rect);
            auto around = hardClip ? hardClip->rect : cutting;
            // What a scroll view brings into sight is cut by nothing around it
            // along that direction either.
            if (cutting.width() > rect.width())
                around = Rect(cutting.x(), around.y(), cutting.width(), around.height());
            if (cutting.height() > rect.height())
                around = Rect(around.x(), cutting.y(), around.width(), cutting.height());
            childHardClip = Clip { intersection(cutting, around).value_or(Rect()), path };
        }
        auto childCell = cell;
        if (dynamic_cast<const ReusableCell*>(&view))
            childCell = Clip { rect, path };
        const auto origin = view.bounds().origin;
        for (const auto& subview : view.subviews()) {
            const auto frame = subview->frame();
            const Rect childRect(rect.x() + frame.x() - origin.x, rect.y() + frame.y() - origin.y, frame.width(), frame.height());
            const auto name = nameOf(*subview);
            visit(*subview, childRect, childClip, childHardClip, childCell, path.empty() ? name : path + " > " + name);
        }
    }

    // A screen's view by its screen's class, other views by their outlet
    // name, else their class.
    static std::string nameOf(const View& view)
    {
        if (const auto controller = view.viewController())
            return controller->className();
        return view.name().empty() ? view.className() : view.name();
    }

    // Where a clipping view cuts its content for good: a scroll view's edges
    // cut nothing along a direction its content scrolls in.
    static Rect cuttingEdges(const View& view, const Rect& rect)
    {
        const auto* scrolling = dynamic_cast<const ScrollView*>(&view);
        if (!scrolling)
            return rect;
        constexpr double kFar = 1e9;
        auto edges = rect;
        const auto content = scrolling->contentSize();
        if (content.width > rect.width() + kSlack)
            edges = Rect(-kFar, edges.y(), 2 * kFar, edges.height());
        if (content.height > rect.height() + kSlack)
            edges = Rect(edges.x(), -kFar, edges.width(), 2 * kFar);
        return edges;
    }

    void checkWidth(const Rect& shown, const std::string& path)
    {
        if (shown.x() < -kSlack || shown.maxX() > m_width + kSlack)
            m_faults.push_back(path + " reaches past the window's edge (x " + number(shown.x()) + " to " + number(shown.maxX())
                + " of " + number(m_width) + ")");
    }

    void checkText(const View& view, const View::DrawnText& drawn, const Rect& rect, const std::optional<Clip>& clip,
        const std::optional<Clip>& hardClip, const std::string& path, std::size_t order)
    {
        const auto box = drawn.layout.frame(drawn.origin);
        if (box.width() <= 0 || box.height() <= 0)
            return;
        const auto& text = drawn.text;
        if (drawn.layout.isTruncated())
            m_faults.push_back(path + " " + quoted(text) + " is cut: it needs more room than " + sizeOf(rect));
        else if (!within(box, Rect({}, rect.size)))
            m_faults.push_back(path + " " + quoted(text) + " is cut: it takes " + sizeOf(box) + " in " + sizeOf(rect));
        else if (const auto* label = dynamic_cast<const Label*>(&view); label && label->numberOfLines() != 1
                 && rect.height() > box.height() + box.height() / drawn.layout.lineCount() + kSlack)
            m_faults.push_back(path + " " + quoted(text) + " is a line or more taller than its text (" + number(box.height())
                + " in " + number(rect.height()) + ")");
        if (const auto missing = drawn.layout.missingGlyphCount())
            m_faults.push_back(path + " " + quoted(text) + " has " + std::to_string(missing) + " characters no font draws");
        const Rect onRoot({ rect.x() + box.x(), rect.y() + box.y() }, box.size);
        if (hardClip && !within(onRoot, hardClip->rect))
            m_faults.push_back(path + " " + quoted(text) + " is cut by " + hardClip->path);
        auto shown = clip ? intersection(onRoot, clip->rect) : std::optional(onRoot);
        if (shown)
            shown = intersection(*shown, m_screen);
        if (shown)
            m_texts.push_back({ path, text, *shown, order });
    }

    static bool coversBelow(const View& view)
    {
        if (const auto& colour = view.backgroundColor(); colour && colour->alpha * view.alpha() >= kOpaqueEnough)
            return true;
        const auto* picture = dynamic_cast<const ImageView*>(&view);
        return picture && picture->image();
    }

    void findOverlaps()
    {
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            for (std::size_t j = i + 1; j < m_texts.size(); ++j) {
                const auto& below = m_texts[i];
                const auto& above = m_texts[j];
                const auto both = intersection(below.shown, above.shown);
                if (!both || hidden(below, above, *both))
                    continue;
                m_faults.push_back(below.path + " " + quoted(below.text) + " and " + above.path + " " + quoted(above.text)
                    + " overlap");
            }
        }
    }

    // Whether something drawn after the lower text and before the upper one
    // hides the lower one where they meet: the upper text lies on a pop-up.
    bool hidden(const Text& below, const Text& above, const Rect& where) const
    {
        return std::any_of(m_covers.begin(), m_covers.end(), [&](const Cover& cover) {
            return cover.order > below.order && cover.order < above.order && within(where, cover.shown);
        });
    }

    double m_width;
    Rect m_screen;
    std::size_t m_next = 0;
    std::vector<Text> m_texts;
    std::vector<Cover> m_covers;
    std::vector<std::string> m_faults;
};

} // namespace

std::vector<std::string> layoutFaults(const View& root)
{
    return Walk(root).run(root);
}

} // namespace ruvo::ui
