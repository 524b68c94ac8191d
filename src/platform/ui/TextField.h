#pragma once

#include "platform/ui/TextInput.h"

namespace ruvo::ui {

// A one-line text input. The return key asks shouldReturn and, when it agrees,
// sends EditingDidEndOnExit; it never puts a line break into the text.
class TextField : public TextInput {
public:
    std::function<bool(TextField&)> shouldReturn;

protected:
    void returnKey() override;
};

} // namespace ruvo::ui
