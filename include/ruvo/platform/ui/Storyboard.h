#pragma once

#include <ruvo/platform/ui/ScreenRegistry.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace ruvo::ui {

// A storyboard: scenes by identifier, each a controller factory, and per scene
// its segues (identifier → destination scene, shown by a push). Scenes know
// the storyboard they came from, so that performSegue finds their segues.
// Thread-safe.
class Storyboard {
public:
    explicit Storyboard(std::string name);

    const std::string& name() const { return m_name; }

    void addScene(std::string identifier, ScreenRegistry::ControllerFactory factory);
    template <class T>
    void addScene(std::string identifier)
    {
        addScene(std::move(identifier), [] { return std::make_shared<T>(); });
    }
    void addSegue(const std::string& sceneIdentifier, std::string segueIdentifier, std::string destinationIdentifier);

    // A new controller of the scene; null for an unknown identifier.
    std::shared_ptr<ViewController> instantiate(const std::string& identifier) const;
    // Null also when the scene is of another class.
    template <class T>
    std::shared_ptr<T> instantiate(const std::string& identifier) const
    {
        return std::dynamic_pointer_cast<T>(instantiate(identifier));
    }

    std::optional<std::string> segueDestination(const std::string& sceneIdentifier, const std::string& segueIdentifier) const;

private:
    std::string m_name;
    mutable std::mutex m_mutex;
    std::map<std::string, ScreenRegistry::ControllerFactory> m_scenes;
    std::map<std::pair<std::string, std::string>, std::string> m_segues;
};

} // namespace ruvo::ui
