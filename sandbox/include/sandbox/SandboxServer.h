#pragma once

#include "sandbox/RecordedRequest.h"
#include "sandbox/ScriptedReply.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::sandbox {

// The rewards server on loopback. A request is answered, in this order, by a
// reply a test scripted for its method and target (path with query) or method
// and path; by the plain-text IP echo (GET /ip); by the sample data's reply for
// its endpoint (the next of its sequence); by a sample picture (GET
// /images/NAME.png); else by 404 with a JSON body. In every reply but a
// picture, "{{base}}" stands for baseURL(), so that sample addresses point at
// whichever port the server has, and "{{date:OFFSET:ZONE}}" for a timestamp
// that many days, hours or minutes from `datesFrom` (see the README). Every
// request is logged. When the sandbox knows the app-data key and IV, a
// non-empty X-App-Data header that does not decrypt to a JSON object is
// answered with 400.
class SandboxServer {
public:
    struct Options {
        // Folder with routes.json and the reply files it names; empty: none.
        std::string dataFolder {};
        // 0: any free port.
        int port = 0;
        // When absent, the settings "app_data_key" and "app_data_iv"; when
        // neither gives both, X-App-Data is not checked.
        std::optional<std::string> appDataKey {};
        std::optional<std::string> appDataIv {};
        // Both set: serve HTTPS with this certificate and private key (PEM).
        std::string certificateFile {};
        std::string privateKeyFile {};
        // The moment the replies' dates count from; absent: when the server starts.
        std::optional<std::chrono::system_clock::time_point> datesFrom {};
    };

    explicit SandboxServer(Options options);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    bool start(std::string* error = nullptr);
    // Also ends the delays of replies still waiting.
    void stop();

    int port() const;
    // "http://127.0.0.1:PORT" (https when serving TLS), without a trailing slash.
    std::string baseURL() const;
    // The API base the client's settings name: baseURL() + "/api/".
    std::string apiURL() const;

    // `target` is a path ("/api/v1/web_wallet") or a path with its query
    // ("/api/verify_referral_code?refer_code=AB12"), which then matches only
    // that query, as sent. A reply replaces any earlier script of the key.
    void script(const std::string& method, const std::string& target, ScriptedReply reply);
    // One reply per request, in order; the last one stays.
    void scriptSequence(const std::string& method, const std::string& target, std::vector<ScriptedReply> replies);
    // Also answers every reply still held.
    void clearScripts();
    // The replies held until `name`, those waiting and those still to come,
    // answer; until clearScripts().
    void release(const std::string& name);
    // The sample sequences start again from their first reply.
    void rewindSamples();

    std::vector<RecordedRequest> requests() const;
    void clearRequests();
    // The first logged request that matches, waiting up to `limitSeconds` of
    // real time for it to arrive.
    std::optional<RecordedRequest> waitForRequest(const std::function<bool(const RecordedRequest&)>& match, double limitSeconds) const;
    std::optional<RecordedRequest> waitForRequest(const std::string& method, const std::string& path, double limitSeconds) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace ruvo::sandbox
