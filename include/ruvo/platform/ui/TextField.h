#pragma once

#include <ruvo/platform/ui/TextInput.h>

namespace ruvo::ui {

// A one-line text input. The return key asks shouldReturn and, when it agrees,
// sends EditingDidEndOnExit; it never puts a line break into the text.
class TextField : public TextInput {
public:
    std::function<bool(TextField&)> shouldReturn;

    // The text (else the placeholder) on one line, vertically centred, cut
    // with "…"; while editing, the text's end in sight (the placeholder's start).
    std::optional<DrawnText> drawnText() const override;

protected:
    void returnKey() override;
    // The drawn text clipped to the bounds, and while editing the cursor.
    void renderContents(graphics::GraphicsContext& context) const override;
};

} // namespace ruvo::ui
