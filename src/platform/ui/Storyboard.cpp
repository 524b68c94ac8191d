/*
 * Keeps two tables, one from scene identifier to controller factory and one from scene and segue
 * identifier to destination, and builds view controllers from the first. Both tables are read and
 * written under one mutex, so one thread may register scenes while another looks them up. Adding
 * an existing key replaces its value.
 */
#include <ruvo/platform/ui/Storyboard.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ViewController.h>

namespace ruvo::ui {

Storyboard::Storyboard(std::string name)
    : m_name(std::move(name))
{
}

void Storyboard::addScene(std::string identifier, ScreenRegistry::ControllerFactory factory)
{
    std::lock_guard lock(m_mutex);
    m_scenes[std::move(identifier)] = std::move(factory);
}

void Storyboard::addSegue(const std::string& sceneIdentifier, std::string segueIdentifier, std::string destinationIdentifier)
{
    std::lock_guard lock(m_mutex);
    m_segues[{ sceneIdentifier, std::move(segueIdentifier) }] = std::move(destinationIdentifier);
}

std::shared_ptr<ViewController> Storyboard::instantiate(const std::string& identifier) const
{
    // Copied out under the lock and called after its release, so that a factory which itself uses
    // this storyboard does not run with the mutex held.
    ScreenRegistry::ControllerFactory factory;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_scenes.find(identifier);
        if (it != m_scenes.end())
            factory = it->second;
    }
    auto controller = factory ? factory() : nullptr;
    if (!controller) {
        log::debug("ui: storyboard " + m_name + " has no scene " + identifier);
        return nullptr;
    }
    controller->m_storyboardName = m_name;
    controller->m_sceneIdentifier = identifier;
    return controller;
}

std::optional<std::string> Storyboard::segueDestination(const std::string& sceneIdentifier, const std::string& segueIdentifier) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_segues.find({ sceneIdentifier, segueIdentifier });
    if (it == m_segues.end())
        return std::nullopt;
    return it->second;
}

} // namespace ruvo::ui
