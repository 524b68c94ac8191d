/*
 * A view controller for tests that turns its five life-cycle callbacks into lines of text, in the
 * order they arrive.
 */
#pragma once

#include <ruvo/platform/ui/ViewController.h>

#include <string>
#include <vector>

namespace ruvo::test {

// A screen that writes its life-cycle calls into a shared log ("A.willAppear animated").
class RecordingScreen : public ui::ViewController {
public:
    // The log is held by reference, so it must outlive the screen; several screens may share one
    // to show their relative order.
    RecordingScreen(std::string label, std::vector<std::string>& log)
        : m_label(std::move(label))
        , m_log(log)
    {
    }

protected:
    void viewDidLoad() override { record("didLoad"); }
    void viewWillAppear(bool animated) override { record("willAppear", animated); }
    void viewDidAppear(bool animated) override { record("didAppear", animated); }
    void viewWillDisappear(bool animated) override { record("willDisappear", animated); }
    void viewDidDisappear(bool animated) override { record("didDisappear", animated); }

private:
    // Without animation the suffix is left out: label "Q" gives "Q.willAppear".
    void record(const std::string& call, bool animated = false)
    {
        m_log.push_back(m_label + "." + call + (animated ? " animated" : ""));
    }

    std::string m_label;
    std::vector<std::string>& m_log;
};

} // namespace ruvo::test
