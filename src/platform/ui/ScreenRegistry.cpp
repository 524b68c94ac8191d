/*
 * Maps class names to factories for controllers and views, and names to storyboards that are
 * created once and then shared. One mutex guards the three maps. Making an object copies its
 * factory out under the lock and calls it afterwards.
 */
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/ViewController.h>

namespace ruvo::ui {

namespace {

// Returns a copy, so the factory stays valid if its name is registered again before it is called.
// An unknown name is logged and gives an empty factory.
template <class Factory>
Factory lookUp(std::mutex& mutex, const std::map<std::string, Factory>& factories, const std::string& name)
{
    std::lock_guard lock(mutex);
    auto it = factories.find(name);
    if (it == factories.end()) {
        log::debug("ui: no interface named " + name);
        return nullptr;
    }
    return it->second;
}

} // namespace

ScreenRegistry& ScreenRegistry::shared()
{
    static ScreenRegistry* registry = new ScreenRegistry;
    return *registry;
}

void ScreenRegistry::registerController(std::string className, ControllerFactory factory)
{
    std::lock_guard lock(m_mutex);
    // Registering a name again replaces the earlier factory.
    m_controllers[std::move(className)] = std::move(factory);
}

std::shared_ptr<ViewController> ScreenRegistry::makeController(const std::string& className) const
{
    // Factories run outside the lock: a screen's constructor may use the registry.
    auto factory = lookUp(m_mutex, m_controllers, className);
    return factory ? factory() : nullptr;
}

void ScreenRegistry::registerView(std::string className, ViewFactory factory)
{
    std::lock_guard lock(m_mutex);
    m_views[std::move(className)] = std::move(factory);
}

std::shared_ptr<View> ScreenRegistry::makeView(const std::string& className) const
{
    auto factory = lookUp(m_mutex, m_views, className);
    auto view = factory ? factory() : nullptr;
    if (view)
        view->awakeFromNib();
    return view;
}

std::shared_ptr<Storyboard> ScreenRegistry::storyboard(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    // operator[] adds a null entry for a new name, which is filled just below. The Storyboard is
    // built while the lock is held, so its constructor must not call back into the registry.
    auto& storyboard = m_storyboards[name];
    if (!storyboard)
        storyboard = std::make_shared<Storyboard>(name);
    return storyboard;
}

} // namespace ruvo::ui
