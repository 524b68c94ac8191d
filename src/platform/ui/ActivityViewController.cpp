/*
 * Shows a share sheet for the given items at the bottom of a dimming view, and dismisses itself
 * when the sheet's close button is tapped. loadView builds both views; before it has run,
 * presentationView returns null.
 */
#include <ruvo/platform/ui/ActivityViewController.h>

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/DimmingView.h>
#include <ruvo/platform/ui/ShareSheetView.h>

namespace ruvo::ui {

ActivityViewController::ActivityViewController(std::vector<Item> items)
    : m_items(std::move(items))
{
}

void ActivityViewController::loadView()
{
    auto sheet = std::make_shared<ShareSheetView>(m_items);
    // shared_from_this needs the controller to be owned by a shared_ptr by the time its view
    // loads.
    auto self = std::static_pointer_cast<ActivityViewController>(shared_from_this());
    sheet->closeButton()->addTarget(self, &ActivityViewController::close, ControlEvent::TouchUpInside);
    setView(sheet);
    m_dimmingView = std::make_shared<DimmingView>(DimmingView::Placement::Bottom, 0);
    m_dimmingView->addSubview(sheet);
}

std::shared_ptr<View> ActivityViewController::presentationView()
{
    return m_dimmingView;
}

void ActivityViewController::close()
{
    dismiss(true);
}

} // namespace ruvo::ui
