/*
 * Keeps the visited pages, the index of the current one and at most one pending navigation.
 * begin() and goBack() set the pending one, and commit() or abandon() takes it away again. An
 * index of -1 means that no page has been reached yet. Both web views share this state and its
 * placeholder drawing.
 */
#include <ruvo/platform/web/NavigationHistory.h>

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/ui/Describe.h>

#include <algorithm>
#include <utility>

namespace ruvo::web {

void NavigationHistory::begin(net::URLRequest request, bool recorded)
{
    // Copied into the list first, since the request is moved from just below.
    if (recorded)
        m_loaded.push_back(request);
    m_pending = Navigation { std::move(request) };
    m_pendingGoesBack = false;
}

bool NavigationHistory::goBack()
{
    if (!canGoBack())
        return false;
    --m_index;
    m_pending = Navigation { net::URLRequest(m_pages[static_cast<std::size_t>(m_index)]) };
    m_pendingGoesBack = true;
    return true;
}

std::optional<Navigation> NavigationHistory::abandon()
{
    // exchange() leaves m_pending empty; merely moving from an optional would leave it engaged,
    // and the navigation could be settled twice.
    return std::exchange(m_pending, std::nullopt);
}

std::optional<Navigation> NavigationHistory::commit()
{
    auto navigation = std::exchange(m_pending, std::nullopt);
    if (navigation && !m_pendingGoesBack) {
        // A new page drops those ahead of the current one. With pages A, B, C and index 1,
        // committing D erases C and gives A, B, D with index 2. Going back has already moved the
        // index, so it skips this.
        m_pages.erase(m_pages.begin() + (m_index + 1), m_pages.end());
        m_pages.push_back(navigation->request.url());
        ++m_index;
    }
    return navigation;
}

std::optional<net::URL> NavigationHistory::currentURL() const
{
    if (m_index < 0)
        return std::nullopt;
    return m_pages[static_cast<std::size_t>(m_index)];
}

void NavigationHistory::describe(std::vector<std::string>& out) const
{
    if (auto current = currentURL())
        out.push_back(ui::quotedText(current->absoluteString()));
    if (m_pending)
        out.push_back("loading");
}

void NavigationHistory::render(graphics::GraphicsContext& context, graphics::Size area) const
{
    if (area.width <= 0 || area.height <= 0)
        return;
    constexpr double kMargin = 8;
    const auto grey = graphics::Color::fromRGB(142, 142, 147);
    context.setStrokeColor(grey);
    context.setLineWidth(1);
    // The line is centred on its path: inset by half a unit, a stroke of width 1 stays within the
    // area.
    context.strokeRoundedRect({ 0.5, 0.5, area.width - 1, area.height - 1 }, 0, graphics::kAllCorners);
    // The page on its way, else the one shown.
    std::string text;
    if (m_pending)
        text = m_pending->request.url().absoluteString() + "\nloading";
    else if (auto current = currentURL())
        text = current->absoluteString();
    // Addresses have no blanks to break at: they wrap between any characters.
    const graphics::TextStyle style { .font = graphics::Font::system(13), .color = grey, .alignment = graphics::TextAlignment::Center,
        .lineBreakMode = graphics::LineBreakMode::CharWrapping };
    // At least 1 either way: an area 10 wide less two margins of 8 would give -6.
    const graphics::TextLayout layout(text, style, std::max(1.0, area.width - 2 * kMargin), std::max(1.0, area.height - 2 * kMargin));
    context.saveState();
    context.clipToRect({ {}, area });
    // Text taller than the area gets a negative offset and is cut equally at top and bottom by the
    // clip.
    context.drawText(layout, { kMargin, (area.height - layout.size().height) / 2 });
    context.restoreState();
}

} // namespace ruvo::web
