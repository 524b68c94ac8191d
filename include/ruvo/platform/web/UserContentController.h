#pragma once

#include <ruvo/platform/web/UserScript.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::web {

class ScriptMessageHandler;
struct ScriptMessage;

// The user scripts that go into every page and the named handlers of the
// script-message bridge. A handler is held weakly: a screen that is its web
// view's handler would otherwise keep itself alive through its own view.
class UserContentController {
public:
    void addUserScript(UserScript script);
    const std::vector<UserScript>& userScripts() const { return m_scripts; }
    void removeAllUserScripts();

    // False, logged, when a handler already has the name.
    bool addScriptMessageHandler(const std::shared_ptr<ScriptMessageHandler>& handler, const std::string& name);
    void removeScriptMessageHandler(const std::string& name);
    // The names of the handlers that are still there.
    std::vector<std::string> handlerNames() const;

    // Hands the message to the handler of its name: false when there is none.
    bool deliver(const ScriptMessage& message);

private:
    std::vector<UserScript> m_scripts;
    std::map<std::string, std::weak_ptr<ScriptMessageHandler>> m_handlers;
};

} // namespace ruvo::web
