#pragma once

#include <ruvo/platform/ui/GestureRecognizer.h>

namespace ruvo::ui {

// One finger down and up again without wandering off: recognised when the
// finger lifts within kAllowableMovement points of where it came down.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kAllowableMovement = 10;

protected:
    void began(graphics::Point point) override;
    void moved(graphics::Point point) override;
    void ended(graphics::Point point) override;

private:
    bool wandered(graphics::Point point) const;

    graphics::Point m_start;
};

} // namespace ruvo::ui
