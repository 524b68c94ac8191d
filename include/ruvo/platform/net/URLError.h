#pragma once

#include <string>

namespace ruvo::net {

// Why a transfer failed. The codes are the ones screens compare against (the
// offline alert looks for notConnectedToInternet).
class URLError {
public:
    enum Code : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        tooManyRedirects = -1007,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        secureConnectionFailed = -1200,
        serverCertificateUntrusted = -1202,
    };

    URLError(int code, std::string text)
        : m_code(code)
        , m_text(std::move(text))
    {
    }

    int code() const { return m_code; }
    const std::string& text() const { return m_text; }

private:
    int m_code;
    std::string m_text;
};

} // namespace ruvo::net
