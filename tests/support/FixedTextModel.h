#pragma once

namespace ruvo::test {

// Measures text by the documented fixed model (graphics::FixedTextMeasurer)
// while it lives, then gives measuring back to the text engine: for tests
// that work out the sizes they expect by hand. A fixture holds one as a
// member; a plain test holds one as a local.
class FixedTextModel {
public:
    FixedTextModel();
    ~FixedTextModel();
    FixedTextModel(const FixedTextModel&) = delete;
    FixedTextModel& operator=(const FixedTextModel&) = delete;
};

} // namespace ruvo::test
