// The offers page and the wallet page as the demo shows them: opened on a
// window of their own against an in-process sandbox serving the sample data,
// their replies and pictures in. Measured: laying a screen out again from its
// data (its lists reloaded, every view placed, every text measured: the work
// of each appearance), and drawing the whole window at twice its size, as a
// picture of the screen is made.

#include "sandbox/SandboxServer.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

using namespace ruvo;

namespace {

void startSandbox()
{
    static auto* sandbox = [] {
        auto& settings = settings::Settings::shared();
        settings.set("app_data_key", "0123456789abcdef0123456789abcdef");
        settings.set("app_data_iv", "abcdef9876543210");
        auto* started = new sandbox::SandboxServer({ .dataFolder = RUVO_SANDBOX_DATA_DIR });
        if (!started->start())
            std::abort();
        settings.set("image_host", started->baseURL() + "/images/");
        auto& sdk = Ruvo::sharedInstance();
        sdk.setBaseStageRuvoDomain(started->baseURL());
        sdk.initSDK("bench", sdk.staging());
        return started;
    }();
    (void)sandbox;
}

// A window whose navigation controller shows the screen `open` pushed, once
// its replies and pictures have come.
std::shared_ptr<ui::Window> openedOnAWindow(const std::function<void(const std::shared_ptr<ui::NavigationController>&)>& open)
{
    startSandbox();
    auto window = std::make_shared<ui::Window>();
    auto navigation = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    open(navigation);
    // Its reply, then the pictures the reply names.
    auto& loop = dispatch::RunLoop::main();
    const bool shown = loop.runUntil([&] {
        auto loader = window->find("loaderLbl");
        return loader && loader->isHidden() && net::URLSession::shared().isIdle();
    }, 30);
    if (!shown)
        std::abort();
    loop.runUntilIdle();
    window->layoutIfNeeded();
    return window;
}

const std::shared_ptr<ui::Window>& offersPage()
{
    static const auto window = openedOnAWindow([](const auto& navigation) { Ruvo::sharedInstance().openRuvoOffersPage(navigation); });
    return window;
}

const std::shared_ptr<ui::Window>& walletPage()
{
    static const auto window = openedOnAWindow([](const auto& navigation) { Ruvo::sharedInstance().openRuvoWalletPage(navigation); });
    return window;
}

void reloadLists(ui::View& view)
{
    if (auto* table = dynamic_cast<ui::TableView*>(&view))
        table->reloadData();
    for (const auto& subview : view.subviews())
        reloadLists(*subview);
}

void layOutAgain(benchmark::State& state, const std::shared_ptr<ui::Window>& (*page)())
{
    const auto& window = page();
    // Each reload asks for the cards' pictures again: offline, the asking
    // fails at once and the pictures stay, so no traffic is measured.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    for (auto _ : state) {
        reloadLists(*window);
        window->setNeedsLayout();
        window->layoutIfNeeded();
    }
    net::NetworkReachability::setOverride(std::nullopt);
    dispatch::RunLoop::main().runUntilIdle();
}

void drawAtTwiceItsSize(benchmark::State& state, const std::shared_ptr<ui::Window>& (*page)())
{
    const auto& window = page();
    const graphics::ImageRenderer renderer(window->frame().size, 2);
    for (auto _ : state) {
        auto picture = renderer.image([&](graphics::GraphicsContext& context) { window->render(context); });
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK_CAPTURE(layOutAgain, offersPage, &offersPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawAtTwiceItsSize, offersPage, &offersPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAgain, walletPage, &walletPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawAtTwiceItsSize, walletPage, &walletPage)->Unit(benchmark::kMillisecond);

} // namespace
