/*
 * Builds one stamp's item and fills it for a stamp and a threshold that the caller passes.
 * awakeFromNib has to run before show, which writes to the outlets it creates.
 */
#include "stamps/StampsCollectionViewCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ImageLoading.h"
#include "stamps/StampsObject.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

namespace ruvo {

namespace {

constexpr double kFaded = 0.3;

} // namespace

void StampsCollectionViewCell::awakeFromNib()
{
    stampImg = add<ui::ImageView>("stampImg", { 5, 5, kSide - 10, kSide - 10 });
    showCount = add<ui::Label>("showCount", { kSide - 20, 0, 20, 15 });
    showCount->setTextAlignment(graphics::TextAlignment::Center);
    showCount->setFont(graphics::Font::system(10));
    showCount->setBackgroundColor(graphics::Color::white());
    auto& badge = showCount->layer();
    // Half the badge's height of 15, which rounds its short ends into half circles.
    badge.cornerRadius = 7.5;
    badge.borderWidth = 1.0;
    badge.borderColor = RuvoUtility::primaryColor();
    badge.masksToBounds = true;
}

void StampsCollectionViewCell::show(const StampsObject& stamp, std::int64_t fullFrom)
{
    // A reused item must not keep an earlier stamp's picture.
    loadImage(stampImg, stamp.logo, ui::ImageView::ContentMode::ScaleToFill);
    const auto count = stamp.count.value_or(0);
    const bool held = count >= fullFrom;
    // With `fullFrom` 2, a count of 1 is faded and has no badge. Both states are written in full
    // because items are reused.
    stampImg->setAlpha(held ? 1.0 : kFaded);
    showCount->setHidden(!held);
    showCount->setText(held ? std::to_string(count) : "");
}

} // namespace ruvo
