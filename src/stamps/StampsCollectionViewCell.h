#pragma once

#include <ruvo/platform/ui/CollectionViewCell.h>

#include <cstdint>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

struct StampsObject;

// One stamp: its picture and a badge with how many the user holds. The item
// of the stamps row and of the stamps screen's gift picker.
class StampsCollectionViewCell : public ui::CollectionViewCell {
public:
    static constexpr double kSide = 80;

    std::shared_ptr<ui::ImageView> stampImg;
    std::shared_ptr<ui::Label> showCount;

    // Builds the outlets; the badge's border takes the primary colour of now.
    void awakeFromNib() override;

    // Shows `stamp`: its picture (none without a usable logo), at full opacity with
    // its count in the badge from a count of `fullFrom` on, else faded
    // without a badge. An absent count is 0.
    void show(const StampsObject& stamp, std::int64_t fullFrom);

    graphics::Size intrinsicContentSize() const override { return { kSide, kSide }; }
};

} // namespace ruvo
