#pragma once

#include "navigation/WebViewController.h"
#include "support/ProcessState.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/web/WebView.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ruvo::test {

// Web pages of the companion site: the store in a fresh folder (the settings
// read the vendor identifier from it), a known web-page host, and the page
// choice and segment of a fresh process.
class WebPageFixture : public ::testing::Test {
protected:
    static constexpr const char* kWebHost = "web.ruvo.example";

    void SetUp() override
    {
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        settings::Settings::shared().set("web_page_host", kWebHost);
        Ruvo::sharedInstance();
        Ruvo::SEGMENT_ID.set("");
        Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
        Ruvo::PAGE_TO_OPEN.set(std::nullopt);
        Ruvo::LABEL_TEXT.set("Loading Offers...");
    }

    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }

    // The web page screen on top of the host's stack, if that is one.
    static std::shared_ptr<WebViewController> topWebScreen(const WindowHost& host)
    {
        return std::dynamic_pointer_cast<WebViewController>(host.navigation->topViewController());
    }

    // The address the screen asked its web view to load, or "nothing".
    static std::string loadedAddress(const WebViewController& screen)
    {
        const auto& loaded = screen.webViewAbove11->loadedRequests();
        return loaded.empty() ? "nothing" : loaded.back().url().absoluteString();
    }

private:
    ProcessState m_processState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
