#pragma once

#include <ruvo/platform/ui/View.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::graphics {
class Image;
}

namespace ruvo {

class ScratchDelegate;

// The scratch-off cover over a reward: paints the cover image and erases it
// along the finger in 50-point strokes. Each drawing pass tells the delegate
// how much of the card the box around the finger's points covers, and every
// lifted finger is announced to the process with the card as sender. It has
// no background of its own, so erased pixels show what lies beneath.
//
// The owner may start the card over for another card by emptying
// co_ordinates, setting the four trackers back to kNoMinimum and kNoMaximum
// and asking for a redraw; `swiped` stays. Main thread.
class ScratchCard : public ui::View {
public:
    static constexpr const char* kNotificationName = "ScratchCardNotificationIdentifier";
    static constexpr double kStrokeWidth = 50;
    static constexpr std::int64_t kNoMinimum = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kNoMaximum = std::numeric_limits<std::int64_t>::min();
    // A card is claimed once a fifth of it is scratched.
    static constexpr int kClaimPercentage = 20;

    // Whether `percentage`, a reported percentage in decimal as the owners
    // keep it ("" before the first report), reaches kClaimPercentage.
    static bool reachesClaim(std::string_view percentage);

    using Segment = std::pair<graphics::Point, graphics::Point>;

    ScratchCard() = default;
    explicit ScratchCard(graphics::Rect frame);

    std::optional<graphics::Point> startPoint;
    std::optional<graphics::Point> endPoint;
    // Every stroke segment and dot so far, in order; a dot is a segment of no length.
    std::vector<Segment> co_ordinates;
    // Set by the first accepted move, never cleared.
    bool swiped = false;
    // Held without owning it: the delegate is the screen that owns the card.
    std::weak_ptr<ScratchDelegate> scratchDelegate;
    // The cover: Ruvo::scratchCardImage, else the PNG stored under "scratch_Img".
    std::shared_ptr<const graphics::Image> scratchImage;
    // The cover the last drawing pass painted.
    std::shared_ptr<const graphics::Image> overlayImage;
    // The box around the tracked points, in whole points; none while a
    // minimum is above its maximum.
    std::int64_t min_x = kNoMinimum;
    std::int64_t max_x = kNoMaximum;
    std::int64_t min_y = kNoMinimum;
    std::int64_t max_y = kNoMaximum;

    // Reports to the delegate, when there is a box: its share of the card
    // in whole per cent below 95, 100 from 95 to below 200, nothing above.
    void computeScratchedPercentage();
    // The start of a finger lowers only the minima.
    void trackStartPoint();
    // The latest moved point widens the box on all four sides.
    void trackEndPoint();

    void touchesBegan(const std::vector<graphics::Point>& points) override;
    void touchesMoved(const std::vector<graphics::Point>& points) override;
    // Posts the notification first, then adds a dot for a card never swiped.
    void touchesEnded(const std::vector<graphics::Point>& points) override;

protected:
    void draw(graphics::GraphicsContext& context, graphics::Rect rect) override;

private:
    void chooseCover();
    void lowerMinima(graphics::Point point);
    void raiseMaxima(graphics::Point point);
};

} // namespace ruvo
