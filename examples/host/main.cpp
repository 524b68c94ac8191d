// A host of the SDK: its settings, the start-up, the wallet page opened
// through the facade, the main run loop pumped until the replies are in, a
// picture of the window, a tap on the page's way back.
//   host-example SETTINGS PICTURE
// SETTINGS is a settings file naming the server (see settings.example.json),
// PICTURE the PNG written of the window. Ends with status 1 when a step fails.

#include <ruvo/Ruvo.h>
#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/Settings.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

class ClosedListener : public ruvo::RuvoSDKClosedListener {
public:
    void onSDKClosed(const std::string& screenName) override { closed = screenName; }
    std::string closed;
};

// Pumps the main run loop until the SDK's requests have all landed and what
// their replies posted to the main queue has run. A reply's work may ask for
// more (a list's pictures): each round waits for what the last one started.
// False when a round takes longer than a request may (its 60-second time-out).
bool settle()
{
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto& session = ruvo::net::URLSession::shared();
    // Idle first, then a pump that runs nothing: a reply landing after the
    // pump has posted its work before it counted as settled.
    do {
        if (!loop.runUntil([&] { return session.isIdle(); }, 65))
            return false;
    } while (loop.runUntilIdle());
    return true;
}

bool writePicture(ruvo::ui::Window& window, const char* path)
{
    window.layoutIfNeeded();
    auto picture = ruvo::graphics::ImageRenderer(window.frame().size, 2).image(
        [&](ruvo::graphics::GraphicsContext& context) { window.render(context); });
    const std::string bytes = picture ? picture->pngData() : std::string();
    std::ofstream file(path, std::ios::binary);
    return !bytes.empty() && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int fail(const char* what)
{
    std::fprintf(stderr, "host-example: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: host-example SETTINGS PICTURE");
    std::string error;
    if (!ruvo::Settings::loadFile(argv[1], &error))
        return fail(error.c_str());

    auto& sdk = ruvo::Ruvo::sharedInstance();
    sdk.initSDK("host-example", sdk.staging(), "#5B3FD9", "#4530B0");
    auto listener = std::make_shared<ClosedListener>();
    sdk.setSDKClosedListener(listener);
    std::atomic<int> identified { -1 };
    sdk.setUser("host-user-1", [&identified](bool ok) { identified = ok; });

    // The host's window, whose root navigation controller the screens are pushed on.
    auto window = std::make_shared<ruvo::ui::Window>();
    auto home = std::make_shared<ruvo::ui::ViewController>();
    auto navigation = ruvo::ui::NavigationController::withRoot(home);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();

    sdk.openRuvoWalletPage(navigation);
    auto wallet = navigation->topViewController();
    if (wallet == home)
        return fail("the wallet page did not open");
    if (!settle() || identified != 1)
        return fail("the server did not answer");
    std::fputs(ruvo::ui::describe(*wallet->view()).c_str(), stdout);
    if (!writePicture(*window, argv[2]))
        return fail("no picture of the window");

    if (!ruvo::ui::tap(wallet->view()->find("backBtn")))
        return fail("the wallet page has no way back to tap");
    ruvo::dispatch::RunLoop::main().runUntil([&] { return navigation->topViewController() == home; }, 5);
    if (navigation->topViewController() != home || listener->closed != "Wallet")
        return fail("the way back did not lead back");
    std::puts("host-example: the wallet page opened, drew and closed");
    return 0;
}
