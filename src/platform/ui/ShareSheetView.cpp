/*
 * Builds a sheet with a title, a close button and one rounded box per item that is present.
 * arrangeItems() computes the box frames for both measuring and layout: sizeThatFits() gives it
 * unlimited height to learn the natural size, and layoutSubviews() gives it the real height, where
 * boxes may be cut or hidden.
 */
#include <ruvo/platform/ui/ShareSheetView.h>

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo::ui {

namespace {

using graphics::Color;
using graphics::Font;
using graphics::Rect;

constexpr double kShareInset = 16;
constexpr double kShareHeaderHeight = 52;
constexpr double kShareItemGap = 8;
constexpr double kShareItemPadding = 12;
// The strip a phone keeps clear above its bottom edge.
constexpr double kShareBottomPadding = 34;
// A longer text ends with "…": the sheet shows what is sent, not all of it.
constexpr int kShareItemLines = 10;

const Color kShareSheetColor = Color::fromRGB(242, 242, 247);
const Color kShareLinkColor = Color::fromRGB(0, 122, 255);

} // namespace

ShareSheetView::ShareSheetView(const std::vector<ActivityViewController::Item>& items)
{
    setBackgroundColor(kShareSheetColor);
    layer().cornerRadius = 12;
    layer().maskedCorners = Layer::kTopLeft | Layer::kTopRight;

    m_titleLabel = add<Label>("titleLabel");
    m_titleLabel->setText("Share");
    m_titleLabel->setFont(Font::system(17, Font::Weight::Semibold));
    m_closeButton = add<Button>("closeButton");
    m_closeButton->titleLabel()->setFont(Font::system(17));
    m_closeButton->setTitle("Close");
    m_closeButton->setTitleColor(kShareLinkColor);
    m_closeButton->setContentEdgeInsets({ 0, 8, 0, 8 });

    for (const auto& item : items) {
        // An absent item gets no box, so m_items can be shorter than the list passed in.
        if (item.kind == ActivityViewController::Item::Kind::Absent)
            continue;
        auto box = add<View>(item.kind == ActivityViewController::Item::Kind::URL ? "linkItem" : "textItem");
        box->setBackgroundColor(Color::white());
        box->layer().cornerRadius = 10;
        auto label = box->add<Label>("itemLabel");
        label->setText(item.value);
        label->setFont(Font::system(15));
        label->setNumberOfLines(kShareItemLines);
        if (item.kind == ActivityViewController::Item::Kind::URL)
            label->setTextColor(kShareLinkColor);
        m_items.push_back({ box, label });
    }
}

// Returns one rectangle per entry of m_items, in the same order. A box without room gets height 0
// instead of being left out, because layoutSubviews() pairs the two lists by index.
std::vector<Rect> ShareSheetView::arrangeItems(double width, double height) const
{
    // A width of 375 gives boxes of 343 and text of 319; very narrow widths stop at 0.
    const double boxWidth = std::max(0.0, width - 2 * kShareInset);
    const double textWidth = std::max(0.0, boxWidth - 2 * kShareItemPadding);
    const double bottom = height - kShareBottomPadding;
    std::vector<Rect> boxes;
    double y = kShareHeaderHeight;
    for (const auto& item : m_items) {
        double boxHeight = item.label->sizeThatFits({ textWidth, 0 }).height + 2 * kShareItemPadding;
        if (y + boxHeight > bottom) {
            // Cut to the lines that fit; without room for one, no box.
            const double oneLine = item.label->textLayout({ textWidth, 1 }).size().height + 2 * kShareItemPadding;
            // In a sheet 300 high the boxes must end at 266. A first box at 52 that wants 240 is
            // cut to 214, provided one line fits. The next would start at 274, past the limit, so
            // it gets 0.
            boxHeight = bottom - y >= oneLine ? bottom - y : 0;
        }
        boxes.emplace_back(kShareInset, y, boxWidth, boxHeight);
        // A dropped box takes no space and no gap, so a shorter item after it may still fit.
        if (boxHeight > 0)
            y += boxHeight + kShareItemGap;
    }
    return boxes;
}

graphics::Size ShareSheetView::sizeThatFits(graphics::Size size) const
{
    double bottom = kShareHeaderHeight;
    // With infinite height no box is cut. Using the lowest box edge leaves out the gap after the
    // last item; with no items the result is 52 + 34 = 86.
    for (const auto& box : arrangeItems(size.width, std::numeric_limits<double>::infinity()))
        bottom = std::max(bottom, box.maxY());
    return { size.width, bottom + kShareBottomPadding };
}

void ShareSheetView::layoutSubviews()
{
    const double width = bounds().width();
    const auto title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame({ kShareInset, (kShareHeaderHeight - title.height) / 2, title.width, title.height });
    const auto close = m_closeButton->intrinsicContentSize();
    // The button reaches 8 into the margin to offset its own content inset of 8, so its text lines
    // up with the boxes. At width 375 the button ends at 367 and its text at 359. Its height of 44
    // is centred in the header, 4 from the top.
    m_closeButton->setFrame({ width - kShareInset + 8 - close.width, (kShareHeaderHeight - 44) / 2, close.width, 44 });
    const auto boxes = arrangeItems(width, bounds().height());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Shown again when a later layout has room for it.
        m_items[index].box->setHidden(boxes[index].height() <= 0);
        m_items[index].box->setFrame(boxes[index]);
        m_items[index].label->setFrame({ kShareItemPadding, kShareItemPadding, boxes[index].width() - 2 * kShareItemPadding,
            boxes[index].height() - 2 * kShareItemPadding });
    }
}

} // namespace ruvo::ui
