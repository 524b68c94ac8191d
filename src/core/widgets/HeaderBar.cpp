/*
 * Gives the screens' header bars a common build and layout. A Style holds the measures, fonts and
 * colour of one kind of bar; a screen picks one, passes it to the add functions to make the back
 * button, title and trailing buttons, and passes the same one to layOut to place them. layOut
 * reads the buttons' widths, so it has to run again when a title or the parent's width changes.
 */
#include "core/widgets/HeaderBar.h"

#include "core/widgets/IconPicture.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

// Buttons and title share this height whatever the bar's own; layOut centres them in it.
constexpr double kHeaderButtonHeight = 44;

// The title's natural width and the room its own insets ask for.
double headerButtonWidth(const ui::Button& button)
{
    const auto insets = button.titleEdgeInsets();
    return button.intrinsicContentSize().width + insets.left + insets.right;
}

// Its title on one line, cut at its end when the bar leaves it too little room.
std::shared_ptr<ui::Button> addHeaderButton(ui::View& parent, std::string name, std::string title,
    const graphics::Color& color, const graphics::Font& font)
{
    auto button = parent.add<ui::Button>(std::move(name));
    button->setTitle(std::move(title));
    button->setTitleColor(color);
    button->titleLabel()->setFont(font);
    button->titleLabel()->setLineBreakMode(ui::Label::LineBreakMode::TruncatingTail);
    return button;
}

} // namespace

// Members not named in a style keep the defaults of Style, and those named must follow its order
// of declaration.
HeaderBar::Style HeaderBar::quizBar()
{
    return { .buttonFont = graphics::Font::named("Avenir Medium", 16),
        .buttonInsets = { 0, 8, 0, 8 },
        .titleFont = graphics::Font::named("Avenir Medium", 18) };
}

HeaderBar::Style HeaderBar::referralBar()
{
    return { .edge = 4,
        .buttonFont = graphics::Font::system(17, graphics::Font::Weight::Semibold),
        .buttonInsets = { 0, 12, 0, 12 } };
}

HeaderBar::Style HeaderBar::walletBar()
{
    // The back title is a single character, hence the large font; its width is fixed at 44 and not
    // measured.
    return { .height = 50,
        .edge = 4,
        .titleGap = 4,
        .buttonFont = graphics::Font::system(34),
        .backTitle = "\u2039",
        .backWidth = 44,
        .titleFont = graphics::Font::boldSystem(22),
        .titleAlignment = graphics::TextAlignment::Natural };
}

HeaderBar::Style HeaderBar::stampsBar()
{
    return { .edge = 4,
        .buttonFont = graphics::Font::system(34),
        .backTitle = "\u2039",
        .backWidth = 44,
        .titleFont = graphics::Font::boldSystem(20) };
}

HeaderBar::Style HeaderBar::contestBar()
{
    // The arrow picture stands in for a back title, and kAcross lets the button take the room up
    // to the trailing buttons.
    return { .height = 60,
        .buttonFont = graphics::Font::boldSystem(18),
        .buttonInsets = { 0, 8, 0, 0 },
        .backTitle = "",
        .backArrow = true,
        .backWidth = kAcross };
}

HeaderBar::Style HeaderBar::gamesListBar()
{
    // Starts from the contest bar, so a change there reaches this bar too, except for the height
    // and the right inset.
    auto style = contestBar();
    style.height = 56;
    style.buttonInsets.right = 8;
    return style;
}

HeaderBar::Style HeaderBar::tournamentBar()
{
    return { .titleGap = 4, .backTitle = "", .backArrow = true, .backWidth = 44 };
}

HeaderBar::Style HeaderBar::offerDetailBar()
{
    return { .backWidth = 44 };
}

HeaderBar::Style HeaderBar::inviteBar()
{
    return { .edge = 4,
        .titleGap = 4,
        .buttonFont = graphics::Font::system(17, graphics::Font::Weight::Medium),
        .color = graphics::Color::black(),
        .backWidth = 64 };
}

// Makes the back button like any other bar button, then adds the arrow and alignment its style
// asks for. It gets no frame until layOut.
std::shared_ptr<ui::Button> HeaderBar::addBack(ui::View& parent, const Style& style, std::string name)
{
    auto back = addButton(parent, style, std::move(name), style.backTitle);
    if (style.backArrow)
        back->setImage(IconPicture::backArrow());
    // A button across the bar is far wider than its content, which has to stay at the left end.
    if (style.backWidth == kAcross)
        back->setContentHorizontalAlignment(ui::Button::ContentHorizontalAlignment::Left);
    return back;
}

std::shared_ptr<ui::Button> HeaderBar::addButton(ui::View& parent, const Style& style, std::string name, std::string title)
{
    auto button = addHeaderButton(parent, std::move(name), std::move(title), style.color, style.buttonFont);
    button->setContentEdgeInsets(style.buttonInsets);
    return button;
}

std::shared_ptr<ui::Label> HeaderBar::addTitle(ui::View& parent, const Style& style, std::string name, std::string text)
{
    auto title = parent.add<ui::Label>(std::move(name));
    title->setText(std::move(text));
    title->setFont(style.titleFont);
    title->setTextColor(style.color);
    title->setTextAlignment(style.titleAlignment);
    return title;
}

// Takes the title's font where addButton takes the button font, and leaves out buttonInsets and
// titleAlignment.
std::shared_ptr<ui::Button> HeaderBar::addTitleButton(ui::View& parent, const Style& style, std::string name, std::string text)
{
    return addHeaderButton(parent, std::move(name), std::move(text), style.color, style.titleFont);
}

// Places the trailing buttons from the right, then the back button in what is left, then the title
// between them. The order matters, as each step uses the room the one before leaves. The title may
// be null; the trailing pointers may not.
void HeaderBar::layOut(ui::View& parent, const Style& style, ui::Button& back, ui::View* title,
    std::initializer_list<ui::Button*> trailing, double trailingRoom)
{
    const double width = parent.bounds().width();
    // The bar starts below the status bar: with one of 20 and a style height of 50, y is 20 + (50
    // - 44) / 2 = 23.
    const double y = device::Device::current().facts().statusBarHeight + (style.height - kHeaderButtonHeight) / 2;
    double right = width - style.edge - trailingRoom;
    // The first button listed ends up furthest right, with no gap between neighbours. In a width
    // of 390 with an edge of 4 and no trailing room, buttons of 50 and 30 start at 336 and 306.
    for (auto* button : trailing) {
        const double buttonWidth = headerButtonWidth(*button);
        right -= buttonWidth;
        button->setFrame({ right, y, buttonWidth, kHeaderButtonHeight });
    }
    const double left = style.edge;
    // Just kFitted is measured; any other width, kAcross included, is taken as a number and cut by
    // the min below.
    const double wanted = style.backWidth == kFitted ? headerButtonWidth(back) : style.backWidth;
    // Never reaches over the trailing buttons, and drops to 0 when they leave no room.
    const double backWidth = std::min(wanted, std::max(0.0, right - left));
    back.setFrame({ left, y, backWidth, kHeaderButtonHeight });
    if (!title)
        return;
    // The wider side counts for both, which keeps the title centred in the bar. With a back button
    // of 44, the two buttons above and a gap of 4, side is max(48, 84) + 4 = 88 and the title is
    // 390 - 176 = 214 wide.
    const double side = std::max(left + backWidth, width - right) + style.titleGap;
    title->setFrame({ side, y, std::max(0.0, width - 2 * side), kHeaderButtonHeight });
}

} // namespace ruvo
