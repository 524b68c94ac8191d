/*
 * Delivers finger touches to a tree of views. Began finds the view under the finger and the
 * enabled recognizers from there upward; later phases go to those same objects, and at the lift
 * either one recognizer acts or the view gets the touch. One sequence runs at a time, in a slot
 * shared by the process, so later phases must name the view that Began did. tap() sends a whole
 * sequence, and scrollIntoView() drags the enclosing scroll views to bring a view into sight.
 */
#include <ruvo/platform/ui/Touch.h>

#include <ruvo/platform/ui/Control.h>
#include <ruvo/platform/ui/GestureRecognizer.h>
#include <ruvo/platform/ui/ScrollView.h>

#include <optional>
#include <utility>

namespace ruvo::ui {

namespace {

using Points = std::vector<graphics::Point>;
using Recognizers = std::vector<std::shared_ptr<GestureRecognizer>>;

// The running finger sequence, held weakly so that it keeps nothing alive.
// Main thread only, as all of the UI.
struct Sequence {
    // The view the caller touches, whose coordinates the points are in.
    std::weak_ptr<View> view;
    // The view the finger landed on, which gets the touches.
    std::weak_ptr<View> receiver;
    std::vector<std::weak_ptr<GestureRecognizer>> recognizers;
    // The receiver's last points, in its coordinates.
    Points lastPoints;

    // Locks the recognizers up front, so that those still alive stay so through a round of
    // callbacks; the ones already gone are left out.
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

// Never destroyed: the main thread may touch while exit() on another thread
// destroys the statics.
std::optional<Sequence>& running()
{
    static auto* sequence = new std::optional<Sequence>;
    return *sequence;
}

Points converted(const View& from, const Points& points, const View* to)
{
    Points out;
    for (auto point : points)
        out.push_back(from.convert(point, to));
    return out;
}

// What a finger at `point` of `view` lands on, seen from the top of the tree.
std::shared_ptr<View> landing(const View& view, graphics::Point point)
{
    auto top = std::const_pointer_cast<View>(view.shared_from_this());
    while (auto parent = top->superview())
        top = parent;
    return top->hitTest(view.convert(point, nullptr));
}

// Collects from the receiver upward, an order that decides the winner in end(). The walk stops
// after the first control, whose own recognizers still count: those of the views around a control
// do not see its touches.
Recognizers watchers(const std::shared_ptr<View>& receiver)
{
    Recognizers out;
    for (auto step = receiver; step; step = step->superview()) {
        for (const auto& recognizer : step->gestureRecognizers()) {
            if (recognizer->isEnabled())
                out.push_back(recognizer);
        }
        if (dynamic_cast<const Control*>(step.get()))
            break;
    }
    return out;
}

void cancel(const Sequence& sequence)
{
    for (const auto& recognizer : sequence.liveRecognizers())
        recognizer->touchesCancelled();
    if (auto receiver = sequence.receiver.lock())
        receiver->touchesCancelled(sequence.lastPoints);
}

bool begin(const std::shared_ptr<View>& view, const Points& points)
{
    auto receiver = landing(*view, points.front());
    // The finger must land on `view` or on something inside it. Otherwise another view lies on top
    // at that point, or nothing takes the touch, and it is refused.
    if (!receiver || (receiver != view && !receiver->isDescendant(*view)))
        return false;
    if (auto control = std::dynamic_pointer_cast<Control>(receiver); control && !control->isEnabled())
        return false;
    // Reached only by an accepted touch, so a refused one leaves the running sequence as it is.
    // The slot is emptied before cancel(), whose callbacks thus find no sequence running.
    if (auto old = std::exchange(running(), std::nullopt))
        cancel(*old);
    auto recognizers = watchers(receiver);
    auto own = converted(*view, points, receiver.get());
    // Stored before the first callback: if one of them begins another touch, that finds this
    // sequence here and cancels it.
    running() = Sequence { view, receiver, { recognizers.begin(), recognizers.end() }, own };
    for (const auto& recognizer : recognizers) {
        recognizer->reset();
        // Recognizers work in the coordinates of their own view, which may be an ancestor of the
        // receiver, so the points are converted for each.
        recognizer->touchesBegan(converted(*view, points, recognizer->view().get()));
    }
    receiver->touchesBegan(own);
    return true;
}

void move(const std::shared_ptr<View>& view, const Sequence& sequence, const Points& points)
{
    for (const auto& recognizer : sequence.liveRecognizers())
        recognizer->touchesMoved(converted(*view, points, recognizer->view().get()));
    // touch() has just stored the new points in lastPoints, already in the receiver's coordinates.
    if (auto receiver = sequence.receiver.lock())
        receiver->touchesMoved(sequence.lastPoints);
}

// Lets one party act on the lift. The first recognizer to reach Recognized wins, the innermost
// view coming first, and the others fail. With a winner the receiver gets touchesCancelled() in
// place of touchesEnded(), so a button under a recognized tap does not fire as well; the winner's
// actions run last.
void end(const std::shared_ptr<View>& view, const Sequence& sequence, const Points& points)
{
    std::shared_ptr<GestureRecognizer> winner;
    for (const auto& recognizer : sequence.liveRecognizers()) {
        recognizer->touchesEnded(converted(*view, points, recognizer->view().get()));
        if (!winner && recognizer->state() == GestureRecognizer::State::Recognized)
            winner = recognizer;
        else
            recognizer->fail();
    }
    auto receiver = sequence.receiver.lock();
    if (!winner) {
        if (receiver)
            receiver->touchesEnded(sequence.lastPoints);
        return;
    }
    if (receiver)
        receiver->touchesCancelled(sequence.lastPoints);
    winner->sendActions();
}

} // namespace

bool touch(const std::shared_ptr<View>& view, TouchPhase phase, const Points& points)
{
    if (!view || points.empty())
        return false;
    if (phase == TouchPhase::Began)
        return begin(view, points);
    auto& sequence = running();
    // A view other than the one that began is turned away without disturbing the sequence. If that
    // first view is gone, lock() gives null, which cannot equal `view`, checked above.
    if (!sequence || sequence->view.lock() != view)
        return false;
    auto receiver = sequence->receiver.lock();
    // With the receiver gone there are no coordinates to convert to; the points stay as they are
    // and reach no receiver.
    auto own = receiver ? converted(*view, points, receiver.get()) : points;
    if (phase == TouchPhase::Moved) {
        sequence->lastPoints = own;
        move(view, *sequence, points);
        return true;
    }
    // The sequence is over before anything it sets off runs, which may start another.
    auto finished = *std::exchange(sequence, std::nullopt);
    finished.lastPoints = own;
    if (phase == TouchPhase::Ended)
        end(view, finished, points);
    else
        cancel(finished);
    return true;
}

bool tap(const std::shared_ptr<View>& view, graphics::Point point)
{
    // A refused Began sends no Ended, which could otherwise finish an older sequence of the same
    // view.
    return touch(view, TouchPhase::Began, { point }) && touch(view, TouchPhase::Ended, { point });
}

bool tap(const std::shared_ptr<View>& view)
{
    if (!view)
        return false;
    auto area = view->bounds();
    // The bounds need not start at 0, for instance in a scrolled view, so their origin is part of
    // the middle.
    return tap(view, { area.x() + area.width() / 2, area.y() + area.height() / 2 });
}

bool scrollIntoView(const std::shared_ptr<View>& view)
{
    if (!view)
        return false;
    // Where a span that starts at `start` is shown, from `shown` on: moved only as far as it must.
    auto offsetShowing = [](double start, double length, double shown, double shownLength) {
        // A span longer than the view shows its start. With 100 to 300 shown, a span of 50 at 280
        // gives 280 + 50 - 200 = 130, one at 80 gives 80, and one at 150 leaves 100.
        if (start < shown || length > shownLength)
            return start;
        if (start + length > shown + shownLength)
            return start + length - shownLength;
        return shown;
    };
    // Goes from the innermost scroll view outward. A drag shifts the view within the outer ones
    // too, so its origin is converted afresh at each step.
    for (auto step = view->superview(); step; step = step->superview()) {
        auto scroll = std::dynamic_pointer_cast<ScrollView>(step);
        if (!scroll)
            continue;
        auto area = view->bounds();
        auto origin = view->convert(area.origin, scroll.get());
        auto shown = scroll->bounds();
        const graphics::Point offset { offsetShowing(origin.x, area.width(), shown.x(), shown.width()),
            offsetShowing(origin.y, area.height(), shown.y(), shown.height()) };
        // Drags only if something has to move. A failed drag ends the attempt, and inner scroll
        // views stay where they were moved to.
        if (offset != shown.origin && !scroll->drag(offset))
            return false;
    }
    return true;
}

} // namespace ruvo::ui
