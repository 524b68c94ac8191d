/*
 * Holds the key window and the list of URLs accepted for opening, and announces termination. One
 * mutex guards both, so the getters hand out copies. open() asks the URL policy, records an
 * accepted URL and reports the answer through the main queue.
 */
#include <ruvo/platform/ui/Application.h>

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Window.h>

#include <utility>

namespace ruvo::ui {

Application& Application::shared()
{
    static Application* application = new Application; // never destroyed: threads may ask it during exit
    return *application;
}

std::shared_ptr<Window> Application::keyWindow() const
{
    std::lock_guard lock(m_mutex);
    return m_keyWindow;
}

void Application::setKeyWindow(std::shared_ptr<Window> window)
{
    // Declared outside the locked block so that it is destroyed after the mutex is released; a
    // window's teardown can then call back into this object.
    std::shared_ptr<Window> old;
    {
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_keyWindow, std::move(window));
    }
    // `old` may be the last reference: it goes outside the lock.
}

bool Application::canOpenURL(const std::string& url) const
{
    return net::URLOpenPolicy::shared().canOpen(url);
}

void Application::open(const std::string& url, std::function<void(bool opened)> completion)
{
    auto allowed = canOpenURL(url);
    if (allowed) {
        std::lock_guard lock(m_mutex);
        m_opened.push_back(url);
    } else {
        log::debug("ui: the application may not open that URL");
    }
    // The completion hears of a refusal too, and is queued rather than called from within open(),
    // so the caller can finish its own work first when it is on the main thread.
    if (completion)
        dispatch::MainQueue::async([completion = std::move(completion), allowed] { completion(allowed); });
}

std::vector<std::string> Application::openedURLs() const
{
    std::lock_guard lock(m_mutex);
    return m_opened;
}

void Application::clearOpenedURLs()
{
    std::lock_guard lock(m_mutex);
    m_opened.clear();
}

void Application::terminate()
{
    notify::NotificationCenter::defaultCenter().post(kWillTerminateNotification, this);
}

} // namespace ruvo::ui
