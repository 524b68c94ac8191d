/*
 * Stores an action's title, style and handler, each moved or copied into place.
 */
#include <ruvo/platform/ui/AlertAction.h>

namespace ruvo::ui {

AlertAction::AlertAction(std::string title, Style style, Handler handler)
    : m_title(std::move(title))
    , m_style(style)
    , m_handler(std::move(handler))
{
}

} // namespace ruvo::ui
