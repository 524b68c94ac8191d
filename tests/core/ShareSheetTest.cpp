#include "core/widgets/ShareSheet.h"

#include <ruvo/platform/ui/ActivityViewController.h>

#include <gtest/gtest.h>

#include <memory>

using namespace ruvo;
using Item = ui::ActivityViewController::Item;

// A link that a reply or a page hands over (a page's "share" message, a
// stamp gift's "share_link") used to go to the sheet as an address whatever
// its scheme: only a web address does, anything else goes as plain text.
TEST(ShareSheet, OnlyAWebAddressGoesAsAnAddress)
{
    const struct {
        const char* text;
        Item alone; // the item after the text, shared on its own
        Item asLink; // the text as the link beside another text
    } cases[] = {
        { "https://ruvo.example/r/1", Item::url("https://ruvo.example/r/1"), Item::url("https://ruvo.example/r/1") },
        { "http://ruvo.example/r/1", Item::url("http://ruvo.example/r/1"), Item::url("http://ruvo.example/r/1") },
        { "HTTPS://Ruvo.Example/r/1", Item::url("HTTPS://Ruvo.Example/r/1"), Item::url("HTTPS://Ruvo.Example/r/1") },
        { "file:///etc/passwd", Item::absent(), Item::text("file:///etc/passwd") },
        { "javascript:alert(1)", Item::absent(), Item::text("javascript:alert(1)") },
        { "ruvo.example/r/1", Item::absent(), Item::text("ruvo.example/r/1") },
        { "I scored 500", Item::absent(), Item::text("I scored 500") },
        { "", Item::absent(), Item::absent() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto screen = std::make_shared<ui::ViewController>();
        screen->loadViewIfNeeded();
        auto shown = [&] {
            auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
            EXPECT_TRUE(sheet);
            if (sheet) {
                EXPECT_EQ(sheet->popoverSourceView(), screen->view());
                EXPECT_TRUE(sheet->presentedAnimated());
                sheet->dismiss(false);
            }
            return sheet ? sheet->items() : std::vector<Item> {};
        };
        ShareSheet::present(*screen, c.text);
        EXPECT_EQ(shown(), (std::vector<Item> { Item::text(c.text), c.alone }));
        ShareSheet::present(*screen, "Hi there", c.text);
        EXPECT_EQ(shown(), (std::vector<Item> { Item::text("Hi there"), c.asLink }));
    }
}
