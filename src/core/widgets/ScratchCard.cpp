#include "core/widgets/ScratchCard.h"

#include "core/widgets/ScratchDelegate.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ruvo {

namespace {

// A coordinate as the trackers keep it: truncated toward zero, and kept
// within a range whose differences and products cannot overflow.
std::int64_t tracked(double coordinate)
{
    constexpr double limit = 1e9;
    if (std::isnan(coordinate))
        return 0;
    return static_cast<std::int64_t>(std::clamp(coordinate, -limit, limit));
}

} // namespace

bool ScratchCard::reachesClaim(std::string_view percentage)
{
    int value = 0;
    const auto* end = percentage.data() + percentage.size();
    const auto parsed = std::from_chars(percentage.data(), end, value);
    return parsed.ec == std::errc() && parsed.ptr == end && value >= kClaimPercentage;
}

ScratchCard::ScratchCard(graphics::Rect frame)
    : View(frame)
{
}

void ScratchCard::computeScratchedPercentage()
{
    // The starting values are no box: an untouched card, or one whose finger
    // only went down, has scratched nothing yet.
    if (min_x > max_x || min_y > max_y)
        return;
    const double area = static_cast<double>(max_x - min_x) * static_cast<double>(max_y - min_y);
    if (area < 1)
        return;
    const auto size = bounds().size;
    const double percentage = area / (size.width * size.height) * 100;
    auto delegate = scratchDelegate.lock();
    if (!delegate)
        return;
    if (percentage < 95)
        delegate->scratchPercentageChanged(static_cast<int>(percentage));
    else if (percentage < 200)
        delegate->scratchPercentageChanged(100);
}

void ScratchCard::trackStartPoint()
{
    if (startPoint)
        lowerMinima(*startPoint);
}

void ScratchCard::trackEndPoint()
{
    if (!endPoint)
        return;
    raiseMaxima(*endPoint);
    lowerMinima(*endPoint);
}

void ScratchCard::lowerMinima(graphics::Point point)
{
    min_x = std::min(min_x, tracked(point.x));
    min_y = std::min(min_y, tracked(point.y));
}

void ScratchCard::raiseMaxima(graphics::Point point)
{
    max_x = std::max(max_x, tracked(point.x));
    max_y = std::max(max_y, tracked(point.y));
}

void ScratchCard::touchesBegan(const std::vector<graphics::Point>& points)
{
    if (points.empty())
        return;
    startPoint = points.front();
    trackStartPoint();
}

void ScratchCard::touchesMoved(const std::vector<graphics::Point>& points)
{
    if (points.empty())
        return;
    endPoint = points.front();
    if (!graphics::Rect({}, bounds().size).contains(*endPoint))
        return;
    trackEndPoint();
    swiped = true;
    co_ordinates.emplace_back(startPoint.value_or(*endPoint), *endPoint);
    startPoint = endPoint;
    setNeedsDisplay();
}

void ScratchCard::touchesEnded(const std::vector<graphics::Point>&)
{
    auto self = shared_from_this(); // an observer may take the card off screen
    // The card is the sender: an owner may listen to its own card only.
    notify::NotificationCenter::defaultCenter().post(kNotificationName, static_cast<const ScratchCard*>(this));
    if (swiped || !startPoint)
        return;
    co_ordinates.emplace_back(*startPoint, *startPoint);
    // A tap scratches a dot: the box takes it on all four sides.
    lowerMinima(*startPoint);
    raiseMaxima(*startPoint);
    setNeedsDisplay();
}

void ScratchCard::draw(graphics::GraphicsContext& context, graphics::Rect)
{
    computeScratchedPercentage();
    chooseCover();
    if (!scratchImage)
        return;
    overlayImage = scratchImage;
    context.drawImage(*scratchImage, { {}, bounds().size });
    context.setLineWidth(kStrokeWidth);
    context.setBlendMode(graphics::BlendMode::Clear);
    context.setLineCap(graphics::LineCap::Round);
    for (const auto& [from, to] : co_ordinates) {
        context.moveTo(from);
        context.lineTo(to);
        context.strokePath();
    }
}

void ScratchCard::chooseCover()
{
    if (auto cover = Ruvo::scratchCardImage.get()) {
        scratchImage = std::move(cover);
        return;
    }
    const auto data = store::DefaultsStore::standard().data("scratch_Img");
    if (!data)
        return;
    auto decoded = graphics::Image::decode(crypto::asText(*data));
    if (!decoded)
        return;
    // Later passes, of this card and of any other, take it from the static.
    Ruvo::scratchCardImage.set(decoded);
    scratchImage = std::move(decoded);
}

} // namespace ruvo
