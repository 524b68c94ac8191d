#include "support/FixedTextModel.h"

#include <ruvo/platform/graphics/FixedTextMeasurer.h>
#include <ruvo/platform/ui/Label.h>

#include <gtest/gtest.h>

#include <limits>

using namespace ruvo;
using graphics::Font;
using graphics::Size;

namespace {

// Sizes worked out by hand from the fixed model.
class LabelMeasuredByTheModel : public ::testing::Test {
    test::FixedTextModel m_textModel;
};

} // namespace

TEST_F(LabelMeasuredByTheModel, SizeThatFitsUsesTheTextMeasurer)
{
    // Avenir 16: glyphs 8 points wide, lines 20 points high.
    struct Case {
        const char* text;
        int lines;
        double width;
        Size expected;
    };
    const Case cases[] = {
        { "Daily check-in", 1, 40, { 112, 20 } }, // one line ignores the width
        { "Daily check-in", 0, 64, { 64, 40 } },
        { "one two three four", 2, 40, { 40, 40 } },
        { "Daily\u2028check-in", 0, 0, { 64, 40 } }, // a line separator breaks as "\n" does
        { "", 0, 100, { 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto label = std::make_shared<ui::Label>();
        label->setFont(Font::named("Avenir", 16));
        label->setText(c.text);
        label->setNumberOfLines(c.lines);
        EXPECT_EQ(label->sizeThatFits({ c.width, 1000 }), c.expected);
    }

    // How screens compute a row's height: a label as wide as the row, unbounded height.
    auto label = std::make_shared<ui::Label>();
    label->setFrame({ 0, 0, 270, std::numeric_limits<double>::max() });
    label->setNumberOfLines(0);
    label->setFont(Font::named("Avenir", 16));
    label->setText(std::string(40, 'x') + " end"); // 33 glyphs a line: the long word breaks, "end" follows it
    label->sizeToFit();
    EXPECT_EQ(label->frame().height(), 2 * graphics::FixedTextMeasurer::lineHeight(label->font()));
}

TEST_F(LabelMeasuredByTheModel, AttributedText)
{
    auto label = std::make_shared<ui::Label>();
    label->setFont(Font::system(10));
    graphics::AttributedString text("Win ");
    text.append("100", { .font = Font::boldSystem(20) });
    label->setAttributedText(text);
    EXPECT_EQ(label->text(), "Win 100");
    EXPECT_EQ(label->sizeThatFits({}), (Size { 70, 24 })) << "measured in its largest font";

    label->setText("plain");
    EXPECT_FALSE(label->attributedText());
}
