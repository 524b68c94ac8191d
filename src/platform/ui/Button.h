#pragma once

#include "platform/ui/Control.h"

#include <map>

namespace ruvo::graphics {
class Image;
}

namespace ruvo::ui {

class Label;

// A button: title, title colour, image and background image per state. A
// state without its own value shows the normal state's. The title label shows
// the current title; screens may style it directly.
class Button : public Control {
public:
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
    // The title's margins within the button: recorded, they change neither the
    // natural size nor what is drawn.
    graphics::EdgeInsets titleEdgeInsets() const { return m_titleEdgeInsets; }
    void setTitleEdgeInsets(graphics::EdgeInsets insets) { m_titleEdgeInsets = insets; }

    graphics::Size intrinsicContentSize() const override;
    void describeProperties(std::vector<std::string>& out) const override;

protected:
    void stateChanged() override;

private:
    template <class Value>
    static std::optional<Value> forState(const std::map<ControlState, Value>& values, ControlState state);

    std::map<ControlState, std::string> m_titles;
    std::map<ControlState, graphics::Color> m_titleColors;
    std::map<ControlState, std::shared_ptr<const graphics::Image>> m_images;
    std::map<ControlState, std::shared_ptr<const graphics::Image>> m_backgroundImages;
    std::shared_ptr<Label> m_titleLabel;
    graphics::EdgeInsets m_titleEdgeInsets;
};

} // namespace ruvo::ui
