#pragma once

#include <ruvo/platform/net/HeaderFields.h>

#include <string>

namespace ruvo::sandbox {

// A reply a test gives the sandbox for one endpoint.
struct ScriptedReply {
    int status = 200;
    std::string body;
    // A "Content-Type" among them replies with that type instead of JSON.
    net::HeaderFields headers {};
    // How long the server waits before it answers.
    double delaySeconds = 0;
    // Not empty: the server holds the reply, after its delay, until the test
    // releases this name (SandboxServer::release). A test whose outcome hangs
    // on which reply lands first orders them so, whatever the machine's load.
    std::string heldUntil {};
};

} // namespace ruvo::sandbox
