/*
 * Holds a web view's user scripts and routes script messages to handlers by name. Handlers are
 * held weakly, so registering one does not keep it alive; whoever registers it must.
 */
#include <ruvo/platform/web/UserContentController.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/web/ScriptMessage.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>

namespace ruvo::web {

void UserContentController::addUserScript(UserScript script)
{
    m_scripts.push_back(std::move(script));
}

void UserContentController::removeAllUserScripts()
{
    m_scripts.clear();
}

bool UserContentController::addScriptMessageHandler(const std::shared_ptr<ScriptMessageHandler>& handler, const std::string& name)
{
    auto existing = m_handlers.find(name);
    // A name is taken only while its handler lives. Once that is gone, the stale entry is simply
    // overwritten.
    if (!handler || (existing != m_handlers.end() && !existing->second.expired())) {
        log::debug("web: a script message handler is already named " + name);
        return false;
    }
    m_handlers[name] = handler;
    return true;
}

void UserContentController::removeScriptMessageHandler(const std::string& name)
{
    m_handlers.erase(name);
}

std::vector<std::string> UserContentController::handlerNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, handler] : m_handlers) {
        if (!handler.expired())
            names.push_back(name);
    }
    return names;
}

bool UserContentController::deliver(const ScriptMessage& message)
{
    auto it = m_handlers.find(message.name);
    // The locked reference keeps the handler alive through the call, even if it removes its own
    // name or its owner lets it go. An unknown name and an expired handler both give false.
    auto handler = it == m_handlers.end() ? nullptr : it->second.lock();
    if (!handler)
        return false;
    handler->didReceiveScriptMessage(*this, message);
    return true;
}

} // namespace ruvo::web
