#include "platform/ui/Touch.h"

#include "platform/ui/Control.h"
#include "platform/ui/GestureRecognizer.h"

#include <optional>
#include <utility>

namespace ruvo::ui {

namespace {

using Recognizers = std::vector<std::shared_ptr<GestureRecognizer>>;

// The running finger sequence, held weakly so that it keeps nothing alive.
// Main thread only, as all of the UI.
struct Sequence {
    std::weak_ptr<View> view;
    std::vector<std::weak_ptr<GestureRecognizer>> recognizers;
    std::vector<graphics::Point> lastPoints;

    Recognizers liveRecognizers() const
    {
        Recognizers out;
        for (const auto& weak : recognizers) {
            if (auto recognizer = weak.lock())
                out.push_back(recognizer);
        }
        return out;
    }
};

std::optional<Sequence>& running()
{
    static std::optional<Sequence> sequence;
    return sequence;
}

std::vector<graphics::Point> converted(const View& from, const std::vector<graphics::Point>& points, const GestureRecognizer& recognizer)
{
    auto to = recognizer.view();
    std::vector<graphics::Point> out;
    for (auto point : points)
        out.push_back(from.convert(point, to.get()));
    return out;
}

Recognizers watchers(const std::shared_ptr<View>& view)
{
    Recognizers out;
    const bool control = dynamic_cast<const Control*>(view.get()) != nullptr;
    for (auto step = view; step; step = step->superview()) {
        if (control && step != view)
            break;
        for (const auto& recognizer : step->gestureRecognizers()) {
            if (recognizer->isEnabled())
                out.push_back(recognizer);
        }
    }
    return out;
}

void cancel(const Sequence& sequence)
{
    for (const auto& recognizer : sequence.liveRecognizers())
        recognizer->touchesCancelled();
    if (auto view = sequence.view.lock())
        view->touchesCancelled(sequence.lastPoints);
}

bool begin(const std::shared_ptr<View>& view, const std::vector<graphics::Point>& points)
{
    if (!view->canReceiveTouches())
        return false;
    if (auto old = std::exchange(running(), std::nullopt))
        cancel(*old);
    auto recognizers = watchers(view);
    running() = Sequence { view, { recognizers.begin(), recognizers.end() }, points };
    for (const auto& recognizer : recognizers) {
        recognizer->reset();
        recognizer->touchesBegan(converted(*view, points, *recognizer));
    }
    view->touchesBegan(points);
    return true;
}

void move(const std::shared_ptr<View>& view, const Sequence& sequence, const std::vector<graphics::Point>& points)
{
    for (const auto& recognizer : sequence.liveRecognizers())
        recognizer->touchesMoved(converted(*view, points, *recognizer));
    view->touchesMoved(points);
}

void end(const std::shared_ptr<View>& view, const Sequence& sequence, const std::vector<graphics::Point>& points)
{
    std::shared_ptr<GestureRecognizer> winner;
    for (const auto& recognizer : sequence.liveRecognizers()) {
        recognizer->touchesEnded(converted(*view, points, *recognizer));
        if (!winner && recognizer->state() == GestureRecognizer::State::Recognized)
            winner = recognizer;
        else
            recognizer->fail();
    }
    if (!winner) {
        view->touchesEnded(points);
        return;
    }
    view->touchesCancelled(points);
    winner->sendActions();
}

} // namespace

bool touch(const std::shared_ptr<View>& view, TouchPhase phase, const std::vector<graphics::Point>& points)
{
    if (!view || points.empty())
        return false;
    if (phase == TouchPhase::Began)
        return begin(view, points);
    auto& sequence = running();
    if (!sequence || sequence->view.lock() != view)
        return false;
    if (phase == TouchPhase::Moved) {
        sequence->lastPoints = points;
        move(view, *sequence, points);
        return true;
    }
    // The sequence is over before anything it sets off runs, which may start another.
    auto finished = *std::exchange(sequence, std::nullopt);
    finished.lastPoints = points;
    if (phase == TouchPhase::Ended)
        end(view, finished, points);
    else
        cancel(finished);
    return true;
}

bool tap(const std::shared_ptr<View>& view)
{
    if (!view)
        return false;
    auto area = view->bounds();
    const std::vector<graphics::Point> centre { { area.x() + area.width() / 2, area.y() + area.height() / 2 } };
    return touch(view, TouchPhase::Began, centre) && touch(view, TouchPhase::Ended, centre);
}

} // namespace ruvo::ui
