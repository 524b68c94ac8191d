#pragma once

#include <ruvo/platform/web/UserContentController.h>

#include <memory>

namespace ruvo::web {

// How a web view is set up. A web view keeps its own copy; the user content
// controller is shared with the copy.
class WebViewConfiguration {
public:
    // Kinds of media as a bit set.
    static constexpr unsigned kMediaNone = 0;
    static constexpr unsigned kMediaAudio = 1;
    static constexpr unsigned kMediaVideo = 2;
    static constexpr unsigned kMediaAll = 3;

    const std::shared_ptr<UserContentController>& userContentController() const { return m_userContentController; }
    // The media that plays only after the user acts.
    unsigned mediaTypesRequiringUserActionForPlayback() const { return m_mediaRequiringUserAction; }
    void setMediaTypesRequiringUserActionForPlayback(unsigned types) { m_mediaRequiringUserAction = types; }

private:
    std::shared_ptr<UserContentController> m_userContentController = std::make_shared<UserContentController>();
    unsigned m_mediaRequiringUserAction = kMediaAll;
};

} // namespace ruvo::web
