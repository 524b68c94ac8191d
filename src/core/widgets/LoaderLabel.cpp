/*
 * Creates a centred loading label and switches a screen between loading and loaded. startLoading
 * turns off touches on the whole screen view, so each path out of loading has to reach stopLoading
 * or recover.
 */
#include "core/widgets/LoaderLabel.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

std::shared_ptr<ui::Label> LoaderLabel::add(ui::View& view, std::string name)
{
    constexpr double kMargin = 20;
    constexpr double kHeight = 24;
    const auto bounds = view.bounds();
    const double width = std::max(0.0, bounds.size.width - 2 * kMargin);
    // The frame is worked out once from the current bounds: a view 400 by 800 at the origin gives
    // x 20, y (800 - 24) / 2 = 388 and width 360.
    auto label = view.add<ui::Label>(std::move(name),
        { bounds.origin.x + kMargin, bounds.origin.y + (bounds.size.height - kHeight) / 2, width, kHeight });
    label->setFont(graphics::Font::named("Avenir Medium", 16));
    label->setTextAlignment(graphics::TextAlignment::Center);
    return label;
}

void LoaderLabel::startLoading(ui::View& screenView, ui::View& loader)
{
    loader.setHidden(false);
    screenView.setUserInteractionEnabled(false);
}

void LoaderLabel::stopLoading(ui::View& screenView, ui::View& loader)
{
    loader.setHidden(true);
    screenView.setUserInteractionEnabled(true);
}

void LoaderLabel::recover(ui::View& screenView, ui::View& loader, ui::View& backButton)
{
    stopLoading(screenView, loader);
    backButton.setHidden(false);
}

} // namespace ruvo
