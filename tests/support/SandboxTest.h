#pragma once

#include "sandbox/SandboxServer.h"
#include "support/ProcessState.h"

#include <ruvo/platform/graphics/Geometry.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

namespace ruvo::test {

// A fixture with a sandbox serving the sample data. The first suite of a test
// process starts it, and it runs until the process ends, like the shared URL
// session whose pooled connections it serves (stopping a server waits for
// those to time out). Before it starts, the settings get a fresh random
// app-data key and IV (shared by the client and the sandbox, which then checks
// every X-App-Data header); each suite points the settings' addresses at it:
// the API URLs, the IP echo and the image host. Each test begins with no
// scripted replies, the sample sequences at their first reply and an empty
// request log.
class SandboxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static sandbox::SandboxServer& sandbox();
    // The moment the sample replies' dates count from, the same in every run:
    // far enough ahead that their campaigns still run on the real clock, as on
    // a virtual clock from its default start.
    static std::chrono::system_clock::time_point sampleDatesFrom();
    // The sandbox's base URL followed by `path` ("/api/v1/web_wallet").
    static std::string url(std::string_view path);
    // Scripts GET `path` to answer with a black PNG picture of `size` pixels,
    // held until the test releases `heldUntil` when one is named
    // (sandbox().release); its full address.
    static std::string servePicture(const std::string& path, graphics::Size size, const std::string& heldUntil = {});

private:
    // Whatever a test changes is put back after its fixture's TearDown.
    ProcessState m_processState;
};

} // namespace ruvo::test
