#pragma once

#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

class Button;
class Label;

// The share sheet's card, as the toolkit draws it along the bottom edge: a
// header ("Share", and a "Close" button), then what will be sent, a rounded
// box an item: a text as it reads, a link in the link colour. An item that
// could not be made shows nothing. It takes the width it is given; on a sheet
// lower than its items (a small window), they are cut with "…" at its bottom.
class ShareSheetView : public View {
public:
    explicit ShareSheetView(const std::vector<ActivityViewController::Item>& items);

    const std::shared_ptr<Button>& closeButton() const { return m_closeButton; }

    // The sheet's size for the width offered.
    graphics::Size sizeThatFits(graphics::Size size) const override;

protected:
    void layoutSubviews() override;

private:
    // Where the items' boxes go on a sheet of that size: each as tall as its
    // text, those past the bottom cut to the lines that fit, or to no height
    // (hidden) without room for one.
    std::vector<graphics::Rect> arrangeItems(double width, double height) const;

    std::shared_ptr<Label> m_titleLabel;
    std::shared_ptr<Button> m_closeButton;
    struct ItemView {
        std::shared_ptr<View> box;
        std::shared_ptr<Label> label;
    };
    std::vector<ItemView> m_items;
};

} // namespace ruvo::ui
