#pragma once

#include <functional>
#include <vector>

namespace ruvo {
class Ruvo;
}

namespace ruvo::test {

// What a test may change that outlives it in the process: the settings, the
// standard store's file, the facade's configuration statics, the module-wide
// display flags, the reachability override and the device facts. Remembered
// when the object is made and put back when it goes, so that a test
// executable passes run whole in any order. A fixture holds one as a member
// (destroyed after its TearDown); a plain test holds one as a local.
class ProcessState {
public:
    ProcessState();
    // Also the facade instance's own members (its public IP, notification
    // reply, window and listener): for a test that changes them. Platform
    // tests leave the facade uncreated, since creating it registers the screens.
    explicit ProcessState(Ruvo& facade);
    ~ProcessState();
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

private:
    std::vector<std::function<void()>> m_restore;
};

} // namespace ruvo::test
