// Server HTML (offer texts, terms, gift-card descriptions) as a label shows
// it: read, styled and measured.
#include "core/widgets/HtmlLabel.h"

#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Label.h>

#include <cstdint>
#include <memory>
#include <string_view>

using namespace ruvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    log::setSink([](std::string_view) { });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    HtmlLabel::fill(*label, std::string_view(reinterpret_cast<const char*>(data), size), graphics::Font::system(14));
    (void)label->sizeThatFits({ 280, 10000 });
    // The label's update, scheduled on the main queue, runs before the next
    // input: left queued, each would keep its label's memory, and a real leak
    // would hide in that growth.
    dispatch::RunLoop::main().runUntilIdle();
    return 0;
}
