#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ruvo::ui {

class Storyboard;
class View;
class ViewController;

// Stands in for the interface files: factories by class name for screens
// ("create from the nib named after the class"), for views such as cells and
// pop-ups, and the storyboards by name. A name nobody registered, or a
// registration of another class than the caller asks for, gives null.
// Registration is explicit (code that registers must be called at start-up);
// a later registration under a name replaces the earlier one. Thread-safe.
class ScreenRegistry {
public:
    using ControllerFactory = std::function<std::shared_ptr<ViewController>()>;
    using ViewFactory = std::function<std::shared_ptr<View>()>;

    static ScreenRegistry& shared();

    void registerController(std::string className, ControllerFactory factory);
    template <class T>
    void registerController(std::string className)
    {
        registerController(std::move(className), [] { return std::make_shared<T>(); });
    }
    // A new controller; its outlets are built when its view loads, before viewDidLoad.
    std::shared_ptr<ViewController> makeController(const std::string& className) const;
    template <class T>
    std::shared_ptr<T> makeController(const std::string& className) const
    {
        return std::dynamic_pointer_cast<T>(makeController(className));
    }

    void registerView(std::string className, ViewFactory factory);
    template <class T>
    void registerView(std::string className)
    {
        registerView(std::move(className), [] { return std::make_shared<T>(); });
    }
    // A new view with its outlets built, after its awake step (awakeFromNib).
    std::shared_ptr<View> makeView(const std::string& className) const;
    template <class T>
    std::shared_ptr<T> makeView(const std::string& className) const
    {
        return std::dynamic_pointer_cast<T>(makeView(className));
    }

    // The storyboard of that name, empty until scenes are added to it.
    std::shared_ptr<Storyboard> storyboard(const std::string& name);

private:
    ScreenRegistry() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, ControllerFactory> m_controllers;
    std::map<std::string, ViewFactory> m_views;
    std::map<std::string, std::shared_ptr<Storyboard>> m_storyboards;
};

} // namespace ruvo::ui
