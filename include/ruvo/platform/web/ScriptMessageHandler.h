#pragma once

namespace ruvo::web {

class UserContentController;
struct ScriptMessage;

// Receives the messages a page posts to the name it was added under; the
// screen implements it.
class ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler() = default;
    virtual void didReceiveScriptMessage(UserContentController& controller, const ScriptMessage& message) = 0;
};

} // namespace ruvo::web
