#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ruvo::ui {

class Window;

// The application: its key window, the URLs it handed to the system (those
// net::URLOpenPolicy::shared() allows), and termination. Thread-safe.
class Application {
public:
    // Posted on the default notification centre, with the application as sender.
    static constexpr const char* kWillTerminateNotification = "ruvo.ui.ApplicationWillTerminate";

    static Application& shared();

    std::shared_ptr<Window> keyWindow() const;
    // Window::makeKeyAndVisible() calls this; null leaves no key window. The
    // key window is kept, with its screens, until another becomes key or
    // this clears it: it outlives the host's own references.
    void setKeyWindow(std::shared_ptr<Window> window);

    bool canOpenURL(const std::string& url) const;
    // Records a URL the policy allows and refuses the others; the completion
    // gets the outcome on a later turn of the main loop.
    void open(const std::string& url, std::function<void(bool opened)> completion = {});
    std::vector<std::string> openedURLs() const;
    void clearOpenedURLs();

    // Tells the observers of kWillTerminateNotification.
    void terminate();

private:
    Application() = default;

    mutable std::mutex m_mutex;
    std::shared_ptr<Window> m_keyWindow;
    std::vector<std::string> m_opened;
};

} // namespace ruvo::ui
