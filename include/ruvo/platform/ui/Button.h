#pragma once

#include <ruvo/platform/ui/Control.h>

#include <map>

namespace ruvo::graphics {
class Image;
}

namespace ruvo::ui {

class Label;

// A button: title, title colour, image and background image per state. A
// state without its own value shows the normal state's. The title label holds
// the current title and its look (font, colour, line break mode); screens may
// style it directly. It is no subview: the button draws it.
class Button : public Control {
public:
    // Where the image and title sit across the content area, side by side;
    // Fill: at the leading edge, the title taking the width left.
    enum class ContentHorizontalAlignment { Center, Left, Right, Fill };

    Button();

    void setTitle(std::optional<std::string> title, ControlState state = ControlState::Normal);
    std::optional<std::string> title(ControlState state) const;
    std::string currentTitle() const;
    void setTitleColor(std::optional<graphics::Color> color, ControlState state = ControlState::Normal);
    std::optional<graphics::Color> titleColor(ControlState state) const;
    void setImage(std::shared_ptr<const graphics::Image> image, ControlState state = ControlState::Normal);
    std::shared_ptr<const graphics::Image> image(ControlState state) const;
    void setBackgroundImage(std::shared_ptr<const graphics::Image> image, ControlState state = ControlState::Normal);
    std::shared_ptr<const graphics::Image> backgroundImage(ControlState state) const;

    const std::shared_ptr<Label>& titleLabel() const { return m_titleLabel; }
    // The content area's margins within the bounds; they add to the natural size.
    graphics::EdgeInsets contentEdgeInsets() const { return m_contentEdgeInsets; }
    void setContentEdgeInsets(graphics::EdgeInsets insets);
    ContentHorizontalAlignment contentHorizontalAlignment() const { return m_contentAlignment; }
    void setContentHorizontalAlignment(ContentHorizontalAlignment alignment) { m_contentAlignment = alignment; }
    // The title's margins: its place moved and narrowed by them where the
    // content puts it (a centred title by half of each), as the toolkit does;
    // the natural size leaves them out.
    graphics::EdgeInsets titleEdgeInsets() const { return m_titleEdgeInsets; }
    void setTitleEdgeInsets(graphics::EdgeInsets insets) { m_titleEdgeInsets = insets; }

    // Where the current image and title are drawn, in the bounds; an empty
    // rectangle for what the button does not show.
    graphics::Rect imageRect() const;
    graphics::Rect titleRect() const;

    // The image and the title on one line side by side, and the content insets.
    graphics::Size intrinsicContentSize() const override;
    void describeProperties(std::vector<std::string>& out) const override;
    // The title on one line in the title label's look, where titleRect() puts it.
    std::optional<DrawnText> drawnText() const override;

protected:
    void stateChanged() override;
    // The background image over the bounds, the image at its size (shrunk to
    // fit; a template image in the tint colour), the title in the title
    // label's font and colour on one line (its line break mode cutting it).
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    template <class Value>
    static std::optional<Value> forState(const std::map<ControlState, Value>& values, ControlState state);
    struct ContentLayout {
        graphics::Rect image;
        graphics::Rect title;
    };
    ContentLayout contentLayout() const;

    std::map<ControlState, std::string> m_titles;
    std::map<ControlState, graphics::Color> m_titleColors;
    std::map<ControlState, std::shared_ptr<const graphics::Image>> m_images;
    std::map<ControlState, std::shared_ptr<const graphics::Image>> m_backgroundImages;
    std::shared_ptr<Label> m_titleLabel;
    graphics::EdgeInsets m_contentEdgeInsets;
    ContentHorizontalAlignment m_contentAlignment = ContentHorizontalAlignment::Center;
    graphics::EdgeInsets m_titleEdgeInsets;
};

} // namespace ruvo::ui
