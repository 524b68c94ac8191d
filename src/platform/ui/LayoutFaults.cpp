#include <ruvo/platform/ui/LayoutFaults.h>

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ReusableCell.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/ViewController.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <optional>

namespace ruvo::ui {

namespace {

using graphics::Rect;

// Frames are fractional and texts are measured in whole points: what lies
// within this of an edge lies at the edge.
constexpr double kSlack = 0.5;
// Below this opacity a background lets a text under it show through.
constexpr double kOpaqueEnough = 0.3;
// At this opacity nothing under a background shows: a picture, the window.
constexpr double kOpaque = 0.99;
// The order of the root's (absent) superview.
constexpr std::size_t kNoParent = std::numeric_limits<std::size_t>::max();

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

// The text on one line (its line breaks escaped), its start when it is long.
std::string quoted(const std::string& text)
{
    constexpr std::size_t kLongest = 40;
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (at >= kLongest && (c & 0xC0) != 0x80) // not inside a character
            return out + "…\"";
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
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
// (drawn before the view's own text) or a picture.
struct Cover {
    std::string path;
    Rect shown;
    std::size_t order;
    double opacity;
    // A panel of views of its own (a pop-over) may lie over a picture on purpose.
    bool holdsViews;
};

// A control that takes taps and draws nothing of its own there.
struct BlankControl {
    std::string path;
    Rect shown;
    std::size_t order;
};

// An image view's picture, which an opaque view drawn after it among its
// siblings would hide.
struct Picture {
    std::string path;
    Rect shown;
    std::size_t order;
    std::size_t parent;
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
        visit(root, m_screen, std::nullopt, std::nullopt, std::nullopt, "", kNoParent);
        findOverlaps();
        findCoveredPictures();
        findBlankControls();
        return std::move(m_faults);
    }

private:
    // `cell`: the row or item the view lies in, where its content must stay.
    void visit(const View& view, const Rect& rect, const std::optional<Clip>& clip, const std::optional<Clip>& hardClip,
        const std::optional<Clip>& cell, const std::string& path, std::size_t parent)
    {
        if (view.isHidden() || view.alpha() <= 0.01)
            return;
        const auto order = m_next++;
        m_ends.push_back(order);
        const auto shown = clip ? intersection(rect, clip->rect) : std::optional(rect);
        // A view of no width or height shows nothing, wherever it lies.
        const bool empty = rect.width() <= kSlack || rect.height() <= kSlack;
        const bool inSight = empty ? !clip || within(rect, clip->rect) : shown.has_value();
        if (inSight && !path.empty()) {
            const auto drawn = view.drawnText();
            checkDrawn(view, drawn, rect, path);
            if (!empty) {
                checkWidth(*shown, path);
                if (cell && !within(*shown, cell->rect))
                    m_faults.push_back(path + " runs past its row " + cell->path + " (" + sizeOf(*shown) + " at "
                        + number(shown->x() - cell->rect.x()) + "," + number(shown->y() - cell->rect.y()) + " in " + sizeOf(cell->rect) + ")");
                if (drawn)
                    checkText(view, *drawn, rect, clip, hardClip, path, order);
                if (auto onScreen = intersection(*shown, m_screen)) {
                    if (const auto opacity = coverOpacity(view); opacity >= kOpaqueEnough)
                        m_covers.push_back({ path, *onScreen, order, opacity, holdsViews(view) });
                    if (const auto* picture = dynamic_cast<const ImageView*>(&view); picture && picture->image())
                        m_pictures.push_back({ path, *onScreen, order, parent });
                    if (isBlank(view))
                        m_blankControls.push_back({ path, *onScreen, order });
                }
            }
            if (view.viewController())
                checkScreenOpaque(view, shown, path);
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
            visit(*subview, childRect, childClip, childHardClip, childCell, path.empty() ? name : path + " > " + name, order);
        }
        m_ends[order] = m_next - 1;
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

    // A text given no room, and a button title that is not drawn at all.
    void checkDrawn(const View& view, const std::optional<View::DrawnText>& drawn, const Rect& rect, const std::string& path)
    {
        const auto* button = dynamic_cast<const Button*>(&view);
        if (button && hasTitle(*button) && (!drawn || drawn->layout.size().width <= 0))
            m_faults.push_back(path + " " + quoted(button->currentTitle()) + " is a title the button does not draw (no room in " + sizeOf(rect) + ")");
        else if (drawn && !drawn->text.empty() && (rect.width() <= kSlack || rect.height() <= kSlack))
            m_faults.push_back(path + " " + quoted(drawn->text) + " has no room: it is given " + sizeOf(rect));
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
        else if (const auto word = brokenWord(view, rect.width()))
            m_faults.push_back(path + " " + quoted(text) + " is squeezed: " + quoted(*word) + " breaks across lines in "
                + number(rect.width()) + " points");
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

    // A word of a label's text wider than the label, which its lines break
    // between characters with no "…" to show it: a word of letters and
    // digits, not a link or a code that breaks at its punctuation anyway.
    static std::optional<std::string> brokenWord(const View& view, double width)
    {
        const auto* label = dynamic_cast<const Label*>(&view);
        if (!label || label->numberOfLines() == 1 || label->lineBreakMode() == Label::LineBreakMode::CharWrapping
            || label->attributedText())
            return std::nullopt;
        auto style = label->textStyle();
        style.numberOfLines = 1;
        const auto& text = label->text();
        std::size_t start = 0;
        while (start < text.size()) {
            auto end = text.find_first_of(" \n\t", start);
            if (end == std::string::npos)
                end = text.size();
            const auto word = text.substr(start, end - start);
            const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
            });
            if (plain && graphics::TextLayout(word, style).size().width > width + kSlack)
                return word;
            start = end + 1;
        }
        return std::nullopt;
    }

    static bool hasTitle(const Button& button)
    {
        const auto title = button.currentTitle();
        return std::any_of(title.begin(), title.end(), [](char c) { return c != ' '; });
    }

    // A button that takes taps and draws nothing of its own: no title, no
    // image, no background or border.
    static bool isBlank(const View& view)
    {
        const auto* button = dynamic_cast<const Button*>(&view);
        if (!button || !button->canReceiveTouches() || hasTitle(*button))
            return false;
        const auto state = button->state();
        return !button->image(state) && !button->backgroundImage(state) && !view.layer().contents && view.layer().borderWidth <= 0
            && coverOpacity(view) <= 0;
    }

    static bool holdsViews(const View& view)
    {
        const auto subviews = view.subviews();
        return std::any_of(subviews.begin(), subviews.end(), [](const auto& subview) { return !subview->isHidden(); });
    }

    // How much of what lies under the view its background or picture hides:
    // 0 for none, 1 for all.
    static double coverOpacity(const View& view)
    {
        const auto& colour = view.backgroundColor();
        double opacity = colour ? colour->alpha : 0;
        // A picture with transparent parts hides a text, if not all of what is under it.
        if (const auto* picture = dynamic_cast<const ImageView*>(&view); picture && picture->image())
            opacity = std::max(opacity, picture->image()->isOpaque() ? 1 : kOpaqueEnough);
        return opacity * view.alpha();
    }

    // A screen's root view lets the window show through unless it is opaque
    // or lies over something opaque (a pop-up over the screen that presents
    // it). A container's children are the screens.
    void checkScreenOpaque(const View& view, const std::optional<Rect>& shown, const std::string& path)
    {
        if (!shown || !view.viewController()->children().empty() || coverOpacity(view) >= kOpaque)
            return;
        const bool over = std::any_of(m_covers.begin(), m_covers.end(), [&](const Cover& cover) {
            return cover.opacity >= kOpaque && within(*shown, cover.shown);
        });
        if (!over)
            m_faults.push_back(path + " is a screen without an opaque background: the window shows through it");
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
    // hides the lower one where they meet: the upper text lies on a pop-up,
    // or on its own view's background (a filled button).
    bool hidden(const Text& below, const Text& above, const Rect& where) const
    {
        return std::any_of(m_covers.begin(), m_covers.end(), [&](const Cover& cover) {
            return cover.order > below.order && cover.order <= above.order && within(where, cover.shown);
        });
    }

    // A picture an opaque view drawn after it among its siblings (or inside
    // one of them) hides whole: a plate, a filled button, a label with a
    // background; not a panel of views of its own, a pop-over.
    void findCoveredPictures()
    {
        for (const auto& picture : m_pictures) {
            const auto last = picture.parent == kNoParent ? m_next : m_ends[picture.parent];
            const auto cover = std::find_if(m_covers.begin(), m_covers.end(), [&](const Cover& cover) {
                return cover.order > m_ends[picture.order] && cover.order <= last && cover.opacity >= kOpaque
                    && !cover.holdsViews && within(picture.shown, cover.shown);
            });
            if (cover != m_covers.end())
                m_faults.push_back(picture.path + " shows a picture that " + cover->path + " covers");
        }
    }

    // A blank control is something to aim at where a text, a picture or a
    // background is drawn at its place, under it, in it or over it (a card's
    // picture under a clear button); not its superviews' backgrounds, which
    // reach beyond it (a bar under a back button with no image).
    void findBlankControls()
    {
        for (const auto& control : m_blankControls) {
            auto marks = [&](std::size_t order, const Rect& shown) {
                const bool ancestor = order < control.order && m_ends[order] >= control.order;
                return !ancestor && order != control.order && intersection(shown, control.shown);
            };
            const bool aimable = std::any_of(m_texts.begin(), m_texts.end(), [&](const Text& text) { return marks(text.order, text.shown); })
                || std::any_of(m_pictures.begin(), m_pictures.end(), [&](const Picture& picture) { return marks(picture.order, picture.shown); })
                || std::any_of(m_covers.begin(), m_covers.end(), [&](const Cover& cover) { return marks(cover.order, cover.shown); });
            if (!aimable)
                m_faults.push_back(control.path + " takes taps but draws nothing to aim at (no title, image or background, nothing at its place)");
        }
    }

    double m_width;
    Rect m_screen;
    std::size_t m_next = 0;
    // The last order within each view's subtree, by the view's order.
    std::vector<std::size_t> m_ends;
    std::vector<Text> m_texts;
    std::vector<Cover> m_covers;
    std::vector<Picture> m_pictures;
    std::vector<BlankControl> m_blankControls;
    std::vector<std::string> m_faults;
};

} // namespace

std::vector<std::string> layoutFaults(const View& root)
{
    return Walk(root).run(root);
}

} // namespace ruvo::ui
