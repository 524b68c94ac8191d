// ruvo-sandbox: the local rewards server for the demo and for manual runs.
//   ruvo-sandbox --port P --data DIR [--app-data-key KEY --app-data-iv IV]
// Prints its address ("http://127.0.0.1:PORT") and serves until SIGINT or SIGTERM.

#include "sandbox/SandboxServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: ruvo-sandbox --port P --data DIR [--app-data-key KEY --app-data-iv IV]\n");
    return 2;
}

bool parsePort(const char* text, int& port)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < 0 || value > 65535)
        return false;
    port = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ruvo::sandbox::SandboxServer::Options options;
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char* value = argv[++i];
        if (flag == "--port" && parsePort(value, options.port))
            havePort = true;
        else if (flag == "--data")
            options.dataFolder = value;
        else if (flag == "--app-data-key")
            options.appDataKey = value;
        else if (flag == "--app-data-iv")
            options.appDataIv = value;
        else
            return usage();
    }
    if (!havePort || options.dataFolder.empty())
        return usage();

    // Blocked before the server starts its threads, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ruvo::sandbox::SandboxServer server(options);
    std::string error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "ruvo-sandbox: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", server.baseURL().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
