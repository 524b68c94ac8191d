#pragma once

namespace ruvo {

// Told how much of a scratch card has been scratched: the whole per cent
// below 95, then 100. On the main thread, from the card's drawing pass.
class ScratchDelegate {
public:
    virtual ~ScratchDelegate() = default;
    virtual void scratchPercentageChanged(int percentage) = 0;
};

} // namespace ruvo
