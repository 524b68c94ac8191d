/*
 * Keeps a tree of views and does its layout, drawing, hit testing, frame animations and first
 * responder. A superview holds its subviews strongly, in slots from back to front; a subview
 * points back without owning and remembers its slot. Changes set flags and queue an update on the
 * main queue, which lays out first and then draws the view's own contents into an image; render
 * paints these down the tree. Removal may leave empty slots, so code walking the list skips nulls
 * or compacts first. The responder, current animation block and animation switch are shared by all
 * views without a lock.
 */
#include <ruvo/platform/ui/View.h>

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/GestureRecognizer.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/TypeName.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace ruvo::ui {

namespace {

// As on the phone: anything at or below this opacity lets touches through.
constexpr double kTouchableAlpha = 0.01;

// Never destroyed: the main thread may handle touches while exit() on
// another thread destroys the statics.
std::weak_ptr<View>& responderSlot()
{
    static auto* responder = new std::weak_ptr<View>;
    return *responder;
}

bool& animationsEnabledFlag()
{
    static bool enabled = true;
    return enabled;
}

// The animation block that runs now, if any.
struct AnimationBlock {
    Animation parameters;
    std::shared_ptr<AnimationGroup> group;
};

// Points at a local variable of the animate call now running, so the pointer must not be kept
// beyond that call. It is null outside a block.
AnimationBlock*& currentBlock()
{
    static AnimationBlock* block = nullptr;
    return block;
}

template <class T>
void eraseOne(std::vector<std::shared_ptr<T>>& list, const T* item)
{
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
    if (it != list.end())
        list.erase(it);
}

} // namespace

// The animations one block recorded, which end together.
struct AnimationGroup {
    std::function<void(bool)> completion;
    // Weak, so that a running animation does not keep a removed view alive.
    std::vector<std::weak_ptr<View>> views;
    // Handed to the completion; removeAllAnimations turns it false, and it stays false even if the
    // group ends later by its timer.
    bool finished = true;
    // Tells a late timer that the group is over already.
    bool ended = false;

    // The completion is moved out before it is called, so it runs at most once, even if it leads
    // back here.
    void end()
    {
        ended = true;
        if (auto done = std::exchange(completion, {}))
            done(finished);
    }
};

View::View(graphics::Rect frame)
    : m_frame(frame)
{
}

// A subview may outlive this view. Its weak link expires by itself, but the raw one set during
// construction would dangle.
View::~View()
{
    for (const auto& view : m_subviews) {
        if (view && view->m_superviewBeingMade == this)
            view->m_superviewBeingMade = nullptr;
    }
}

std::string View::className() const
{
    return typeName(typeid(*this));
}

// The old frame has to be recorded before it is overwritten, as it is where the animation starts.
// A mere move asks for no layout, since the subviews are placed in this view's own coordinates.
void View::setFrame(graphics::Rect frame)
{
    recordAnimation(m_frame, frame);
    auto resized = frame.size != m_frame.size;
    m_frame = frame;
    if (resized)
        setNeedsLayout();
}

graphics::Point View::center() const
{
    return { m_frame.x() + m_frame.width() / 2, m_frame.y() + m_frame.height() / 2 };
}

void View::setCenter(graphics::Point center)
{
    setFrame({ { center.x - m_frame.width() / 2, center.y - m_frame.height() / 2 }, m_frame.size });
}

// Runs the block at once and collects the frame changes made in it into one group. The frames take
// their final values immediately; the group only describes the way there and when it is over. With
// a delay of 0.2 and a duration of 0.3 the completion comes 0.5 after the call.
void View::animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
    std::function<void(bool)> completion)
{
    auto group = std::make_shared<AnimationGroup>();
    group->completion = std::move(completion);
    AnimationBlock block { { .fromFrame = {}, .toFrame = {}, .duration = duration, .delay = delay, .options = options }, group };
    {
        // Puts the outer block back even when the animations throw, so nested animate calls record
        // into their own groups and the pointer never outlives the local block.
        struct Restore {
            AnimationBlock* outer;
            ~Restore() { currentBlock() = outer; }
        } restore { std::exchange(currentBlock(), &block) };
        if (animations)
            animations();
    }
    // With nothing recorded there is nothing to wait for, and the completion runs before animate
    // returns. A repeating block gets no timer: its group ends when removeAllAnimations takes it
    // off the last view holding it.
    if (group->views.empty())
        group->end();
    else if (!(options & Animation::kRepeat))
        dispatch::MainQueue::asyncAfter(delay + duration, [group] { endAnimations(group); });
}

void View::setAnimationsEnabled(bool enabled)
{
    animationsEnabledFlag() = enabled;
}

bool View::areAnimationsEnabled()
{
    return animationsEnabledFlag();
}

std::vector<Animation> View::animations() const
{
    std::vector<Animation> out;
    for (const auto& running : m_animations)
        out.push_back(running.animation);
    return out;
}

// A group can span several views, so it ends here only when no living view holds it any more. If a
// block moved A and B and only A is cleared, the completion waits for B, but then receives false.
void View::removeAllAnimations()
{
    // The list is emptied first: holdsAnimation must no longer count this view, and a completion
    // may record new animations while the loop runs.
    for (auto& running : std::exchange(m_animations, {})) {
        auto& group = *running.group;
        group.finished = false;
        const bool held = std::any_of(group.views.begin(), group.views.end(), [&](const auto& weak) {
            auto view = weak.lock();
            return view && view->holdsAnimation(group);
        });
        if (!group.ended && !held)
            group.end();
    }
}

// Does nothing outside an animate block or with animations switched off. If x goes from 0 to 10
// and then to 20 in one block, the single entry runs from 0 to 20, as fromFrame is kept from the
// first change.
void View::recordAnimation(graphics::Rect from, graphics::Rect to)
{
    auto* block = currentBlock();
    if (!block || !animationsEnabledFlag())
        return;
    // Set again in the same block: one animation, to the last value.
    for (auto& running : m_animations) {
        if (running.group == block->group) {
            running.animation.toFrame = to;
            return;
        }
    }
    auto animation = block->parameters;
    animation.fromFrame = from;
    animation.toFrame = to;
    m_animations.push_back({ animation, block->group });
    block->group->views.push_back(weak_from_this());
}

bool View::holdsAnimation(const AnimationGroup& group) const
{
    return std::any_of(m_animations.begin(), m_animations.end(), [&](const auto& running) { return running.group.get() == &group; });
}

// Runs from the timer of animate. The group may have ended earlier through removeAllAnimations,
// and its completion must not be called again.
void View::endAnimations(const std::shared_ptr<AnimationGroup>& group)
{
    if (group->ended)
        return;
    for (const auto& weak : group->views) {
        if (auto view = weak.lock())
            std::erase_if(view->m_animations, [&](const auto& running) { return running.group == group; });
    }
    // Last, so that the completion finds the animations already gone from the views.
    group->end();
}

void View::setBoundsOrigin(graphics::Point origin)
{
    // Such an origin puts the subviews nowhere: drawing could not show them
    // where a finger would find them.
    if (!origin.isFinite()) {
        log::debug("ui: refused a bounds origin that is not finite");
        return;
    }
    if (origin == m_boundsOrigin)
        return;
    m_boundsOrigin = origin;
    setNeedsLayout();
}

void View::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    // The superview is laid out again, not this view, as it may arrange its subviews by which of
    // them are visible.
    if (auto parent = superview())
        parent->setNeedsLayout();
}

void View::setAlpha(double alpha)
{
    m_alpha = std::clamp(alpha, 0.0, 1.0);
}

std::shared_ptr<View> View::superview() const
{
    if (auto parent = m_superview.lock())
        return parent;
    if (!m_superviewBeingMade)
        return nullptr;
    // Gives null while the superview is still under construction, because no shared pointer holds
    // it yet. Once one does, this raw link leads to it although m_superview was never set.
    return std::const_pointer_cast<View>(m_superviewBeingMade->weak_from_this().lock());
}

// Returns a copy without the empty slots, so a caller may add or remove views while walking it.
// Positions in it can differ from m_slot.
std::vector<std::shared_ptr<View>> View::subviews() const
{
    std::vector<std::shared_ptr<View>> views;
    views.reserve(m_subviews.size() - m_removedSlots);
    for (const auto& view : m_subviews) {
        if (view)
            views.push_back(view);
    }
    return views;
}

void View::addSubview(const std::shared_ptr<View>& view)
{
    insertSubview(view, m_subviews.size());
}

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index)
{
    // Adding an ancestor would close a ring, and the loops that climb through superview() would
    // never end.
    if (!view || view.get() == this || isDescendant(*view)) {
        log::debug("ui: refused to add a view into itself");
        return;
    }
    if (view->superview().get() == this) {
        // Only the order changes: the view never leaves this superview.
        compactSubviews();
        const auto from = view->m_slot;
        const auto to = std::min(index, m_subviews.size() - 1);
        auto at = [this](std::size_t slot) { return m_subviews.begin() + static_cast<std::ptrdiff_t>(slot); };
        // Rotating shifts just the views between the two places: moving A to index 2 in A B C D
        // gives B C A D. Only slots 0 to 2 are then numbered again.
        if (from < to)
            std::rotate(at(from), at(from + 1), at(to + 1));
        else if (to < from)
            std::rotate(at(to), at(from), at(from + 1));
        renumberSubviews(std::min(from, to), std::max(from, to) + 1);
        return;
    }
    view->removeFromSuperview();
    attach(view, index);
}

// Puts the given views first, in the given order, and lets the remaining subviews follow in their
// old order: A B C with the order C, A becomes C A B. Nulls and repeated entries are skipped, and
// views from elsewhere are added first.
void View::reorderSubviews(const std::vector<std::shared_ptr<View>>& order)
{
    for (const auto& view : order) {
        if (view && view->superview().get() != this)
            addSubview(view);
    }
    // The loops below dereference every entry and rely on m_slot, so no empty slot may remain.
    compactSubviews();
    // A placed view's slot is set to the end mark until the list is numbered again.
    constexpr auto placed = std::numeric_limits<std::size_t>::max();
    std::vector<std::shared_ptr<View>> next;
    next.reserve(m_subviews.size());
    for (const auto& view : order) {
        // Checks the superview again because addSubview may have refused the view. A slot already
        // at the end mark means a repeated entry.
        if (view && view->superview().get() == this && view->m_slot != placed) {
            view->m_slot = placed;
            next.push_back(view);
        }
    }
    for (auto& view : m_subviews) {
        if (view->m_slot != placed)
            next.push_back(std::move(view));
    }
    m_subviews = std::move(next);
    renumberSubviews(0, m_subviews.size());
}

void View::attach(const std::shared_ptr<View>& view, std::size_t index)
{
    // The index counts living subviews, not slots: with 5 slots of which 2 are empty, index 3 or
    // more means on top. Inserting lower needs a compact list, or the index would point at the
    // wrong neighbour.
    if (index >= m_subviews.size() - m_removedSlots) {
        // On top: the removed slots below may stay.
        view->m_slot = m_subviews.size();
        m_subviews.push_back(view);
    } else {
        compactSubviews();
        m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
        renumberSubviews(index, m_subviews.size());
    }
    view->m_superview = weak_from_this();
    // A view adding subviews while it is being made: nothing holds it yet.
    view->m_superviewBeingMade = view->m_superview.expired() ? this : nullptr;
    // A view may arrive with layout pending. Its new ancestors must learn of it, or their
    // layoutIfNeeded would pass it by. The links above have to be set first, as the flag climbs
    // along them.
    if (view->m_needsLayout || view->m_subtreeNeedsLayout)
        view->flagInSuperview();
    didAddSubview(*view);
    if (auto controller = view->viewController())
        controller->rootViewMoved();
    setNeedsLayout();
}

void View::removeFromSuperview()
{
    auto parent = superview();
    if (!parent)
        return;
    auto self = shared_from_this(); // the superview may hold the only reference
    // Editing ends and the superview is told while the view is still in the tree, so both can
    // still look up from it.
    endEditing();
    parent->willRemoveSubview(*this);
    // Emptying the slot leaves the other views' slot numbers valid, so a removal does not shift
    // the list.
    parent->m_subviews[m_slot].reset();
    // Compacts once more than half the slots are empty, which spreads the cost over many removals.
    // With 4 slots the second removal gives 4 > 4 and waits, the third gives 6 > 4 and compacts.
    if (++parent->m_removedSlots * 2 > parent->m_subviews.size())
        parent->compactSubviews();
    m_superview.reset();
    m_superviewBeingMade = nullptr;
    if (auto controller = viewController())
        controller->rootViewMoved();
}

// Rotating, inserting by index and renumbering need a list without empty slots, so they call this
// beforehand.
void View::compactSubviews()
{
    if (m_removedSlots == 0)
        return;
    std::erase(m_subviews, nullptr);
    m_removedSlots = 0;
    renumberSubviews(0, m_subviews.size());
}

// Covers first up to but not including last. Each slot in the range must hold a view, and m_slot
// must match the position afterwards, since removeFromSuperview empties whatever slot it names.
void View::renumberSubviews(std::size_t first, std::size_t last)
{
    for (auto slot = first; slot < last; ++slot)
        m_subviews[slot]->m_slot = slot;
}

// A view does not count as its own descendant, so callers compare for identity separately.
bool View::isDescendant(const View& ancestor) const
{
    for (auto view = superview(); view; view = view->superview()) {
        if (view.get() == &ancestor)
            return true;
    }
    return false;
}

// Climbs to the topmost view and returns it if it is a Window, otherwise null. A window therefore
// returns itself.
std::shared_ptr<Window> View::window() const
{
    std::shared_ptr<const View> top = weak_from_this().lock();
    for (auto parent = superview(); parent; parent = parent->superview())
        top = parent;
    return std::dynamic_pointer_cast<Window>(std::const_pointer_cast<View>(top));
}

// The result is meaningful only if both views share a top view. A null view gives the top view's
// coordinates.
graphics::Point View::convert(graphics::Point point, const View* view) const
{
    // Up to the top view's coordinates, then down to the other view's.
    auto shift = [](const View& step, double sign, graphics::Point& point) {
        // The frame lies in the superview's coordinates, the bounds origin in the view's own. With
        // a frame at x 10 and a bounds origin of 50, a point at 60 lies at 60 + 10 - 50 = 20 in
        // the superview.
        point.x += sign * (step.m_frame.origin.x - step.m_boundsOrigin.x);
        point.y += sign * (step.m_frame.origin.y - step.m_boundsOrigin.y);
    };
    for (auto step = weak_from_this().lock(); step && step->superview(); step = step->superview())
        shift(*step, 1, point);
    for (auto step = view ? view->weak_from_this().lock() : nullptr; step && step->superview(); step = step->superview())
        shift(*step, -1, point);
    return point;
}

// Searches depth first from back to front and starts with this view, so the first match wins when
// names repeat.
std::shared_ptr<View> View::find(const std::string& name)
{
    if (m_name == name)
        return shared_from_this();
    for (const auto& subview : m_subviews) {
        if (!subview)
            continue;
        if (auto found = subview->find(name))
            return found;
    }
    return nullptr;
}

graphics::Color View::effectiveTintColor() const
{
    if (m_tintColor)
        return *m_tintColor;
    for (auto view = superview(); view; view = view->superview()) {
        if (view->m_tintColor)
            return *view->m_tintColor;
    }
    return graphics::Color::fromRGB(0, 122, 255);
}

// Looks at the whole chain upwards, as a hidden or disabled ancestor blocks its subviews too.
// hitTest needs no such climb below its starting view, because it checks each level on the way
// down.
bool View::canReceiveTouches() const
{
    auto touchable = [](const View& view) {
        return !view.m_hidden && view.m_alpha > kTouchableAlpha && view.m_userInteractionEnabled;
    };
    if (!touchable(*this))
        return false;
    for (auto parent = superview(); parent; parent = parent->superview()) {
        if (!touchable(*parent))
            return false;
    }
    return true;
}

std::shared_ptr<View> View::hitTest(graphics::Point point)
{
    // A point outside the bounds ends the search here, even if a subview reaches out to it.
    if (!isDrawn() || m_alpha <= kTouchableAlpha || !m_userInteractionEnabled || !pointInside(point))
        return nullptr;
    // Backwards, because the last subview is drawn on top and should be found first.
    for (auto child = m_subviews.rbegin(); child != m_subviews.rend(); ++child) {
        if (!*child)
            continue;
        const auto& view = **child;
        // Moves the point into the subview's coordinates: x 120 with a subview frame at 100 and a
        // bounds origin of 30 becomes 50.
        const graphics::Point inChild { point.x - view.m_frame.x() + view.m_boundsOrigin.x,
            point.y - view.m_frame.y() + view.m_boundsOrigin.y };
        if (auto hit = (*child)->hitTest(inChild))
            return hit;
    }
    return shared_from_this();
}

bool View::pointInside(graphics::Point point) const
{
    return bounds().contains(point);
}

namespace {

// Hands touches on to the superview, in its coordinates.
void forwardTouches(const View& view, const std::vector<graphics::Point>& points,
    void (View::*deliver)(const std::vector<graphics::Point>&))
{
    auto parent = view.superview();
    if (!parent)
        return;
    std::vector<graphics::Point> converted;
    for (auto point : points)
        converted.push_back(view.convert(point, parent.get()));
    ((*parent).*deliver)(converted);
}

} // namespace

// Each of these four handlers passes the touches one level up. A superview that does not handle
// them itself does the same, so they climb until some view takes them or the tree ends.
void View::touchesBegan(const std::vector<graphics::Point>& points)
{
    forwardTouches(*this, points, &View::touchesBegan);
}

void View::touchesMoved(const std::vector<graphics::Point>& points)
{
    forwardTouches(*this, points, &View::touchesMoved);
}

void View::touchesEnded(const std::vector<graphics::Point>& points)
{
    forwardTouches(*this, points, &View::touchesEnded);
}

void View::touchesCancelled(const std::vector<graphics::Point>& points)
{
    forwardTouches(*this, points, &View::touchesCancelled);
}

// Flags the way up so that a layout started at an ancestor reaches this view, and schedules an
// update of its own in case none is started.
void View::setNeedsLayout()
{
    m_needsLayout = true;
    flagInSuperview();
    scheduleUpdate();
}

void View::flagInSuperview()
{
    // Raw at first: a view may add subviews while it is being constructed,
    // and nothing holds it yet.
    std::shared_ptr<View> held;
    for (View* view = this;;) {
        View* parent = const_cast<View*>(view->m_superviewBeingMade);
        if (auto strong = view->m_superview.lock()) {
            held = std::move(strong);
            parent = held.get();
        }
        // Relies on a rule: once a view's subtree flag is set, its ancestors are flagged too.
        // layoutIfNeeded and attach must keep to that, or a pending layout gets lost. Without it
        // each request would climb to the top.
        if (!parent || parent->m_subtreeNeedsLayout)
            return; // the rest of the way up is flagged already
        parent->m_subtreeNeedsLayout = true;
        view = parent;
    }
}

void View::layoutIfNeeded()
{
    if (m_needsLayout) {
        // Cleared before the call, so that a request made during layoutSubviews survives for a
        // later pass.
        m_needsLayout = false;
        layoutSubviews();
    }
    if (!m_subtreeNeedsLayout)
        return;
    // Cleared before the subviews run, so that one asking for layout meanwhile can set it again.
    // This view's own layout came first, as it may resize subviews and flag them for this same
    // pass.
    m_subtreeNeedsLayout = false;
    // Only the subviews flagged now, held, as layout may add or remove views:
    // a long list with one new row lays out that row, without copying the
    // others. A subview flagged meanwhile flags this view again.
    std::vector<std::shared_ptr<View>> flagged;
    for (const auto& subview : m_subviews) {
        if (subview && (subview->m_needsLayout || subview->m_subtreeNeedsLayout))
            flagged.push_back(subview);
    }
    for (const auto& subview : flagged)
        subview->layoutIfNeeded();
}

void View::setNeedsDisplay()
{
    m_needsDisplay = true;
    scheduleUpdate();
}

void View::displayIfNeeded()
{
    if (!m_needsDisplay)
        return;
    // Cleared before drawing, so that a setNeedsDisplay from inside draw is not lost.
    m_needsDisplay = false;
    auto self = shared_from_this(); // drawing may call out to a delegate
    auto area = bounds();
    m_layer.contents = graphics::ImageRenderer(area.size).image([this, area](graphics::GraphicsContext& context) {
        // draw works in bounds coordinates, the image starts at zero. With a bounds origin of y
        // 100, content at y 100 lands on the image's top edge.
        context.translate(-area.x(), -area.y());
        draw(context, area);
    });
}

// hitTest asks this as well, so a view that is not drawn cannot be touched. A frame that is not
// finite has no usable place or size.
bool View::isDrawn() const
{
    return !m_hidden && m_alpha > 0 && m_frame.isFinite();
}

// Draws with the view's top left corner at the context's origin; its own frame origin is not
// applied.
void View::render(graphics::GraphicsContext& context) const
{
    if (!isDrawn())
        return;
    context.saveState();
    renderLayer(context);
    context.restoreState();
}

// The mask clip is not undone here, so callers must save the context state before and restore it
// after.
void View::renderLayer(graphics::GraphicsContext& context) const
{
    const bool translucent = m_alpha < 1;
    // The view and its subviews fade as one picture. Applying the opacity to each of them would
    // let overlapping parts show through one another.
    if (translucent)
        context.beginTransparencyLayer(m_alpha);
    if (m_layer.mask)
        context.clipToRoundedRect(m_layer.mask->frame, m_layer.mask->radius, m_layer.mask->corners);
    if (m_layer.shadowOpacity > 0 && !m_layer.masksToBounds) {
        // The shadow follows what the view draws: its own area and its subviews'.
        graphics::Rect area({}, m_frame.size);
        for (const auto& subview : m_subviews) {
            if (!subview || !subview->isDrawn())
                continue;
            // Direct subviews widen the area by their frames: a view 100 wide with a subview at x
            // 90 and 30 wide gives an area up to 120.
            const graphics::Rect frame(subview->m_frame.x() - m_boundsOrigin.x, subview->m_frame.y() - m_boundsOrigin.y,
                subview->m_frame.width(), subview->m_frame.height());
            const double left = std::min(area.x(), frame.x());
            const double top = std::min(area.y(), frame.y());
            area = { left, top, std::max(area.maxX(), frame.maxX()) - left, std::max(area.maxY(), frame.maxY()) - top };
        }
        const graphics::Shadow shadow { m_layer.shadowColor, m_layer.shadowOpacity, m_layer.shadowOffset, m_layer.shadowRadius };
        context.drawWithShadow(area, shadow, [this](graphics::GraphicsContext& body) { renderBody(body); });
    } else {
        renderBody(context);
    }
    if (translucent)
        context.endTransparencyLayer();
}

// Paints from back to front: background, own contents, subviews, border.
void View::renderBody(graphics::GraphicsContext& context) const
{
    const graphics::Rect local({}, m_frame.size);
    if (m_backgroundColor) {
        context.setFillColor(*m_backgroundColor);
        context.fillRoundedRect(local, m_layer.cornerRadius, m_layer.maskedCorners);
    }
    // This inner state confines the clip to the contents and subviews, so the border below is
    // drawn without it.
    context.saveState();
    if (m_layer.masksToBounds)
        context.clipToRoundedRect(local, m_layer.cornerRadius, m_layer.maskedCorners);
    renderContents(context);
    for (const auto& subview : m_subviews) {
        if (!subview || !subview->isDrawn())
            continue;
        context.saveState();
        context.translate(subview->m_frame.x() - m_boundsOrigin.x, subview->m_frame.y() - m_boundsOrigin.y);
        subview->renderLayer(context);
        context.restoreState();
    }
    context.restoreState();
    const double border = m_layer.borderWidth;
    if (border > 0 && local.width() > 0 && local.height() > 0) {
        // The border lies inside the bounds, over the subviews; one wider than
        // the view covers it.
        if (border < std::min(local.width(), local.height())) {
            context.setStrokeColor(m_layer.borderColor);
            context.setLineWidth(border);
            // A stroke lies half on each side of its path, so the path is moved in by half the
            // width. A border of 4 on a view 100 wide runs from 2 to 98 and covers the outer 4 on
            // each side; a corner radius of 10 becomes 8.
            context.strokeRoundedRect({ border / 2, border / 2, local.width() - border, local.height() - border },
                std::max(0.0, m_layer.cornerRadius - border / 2), m_layer.maskedCorners);
        } else {
            context.setFillColor(m_layer.borderColor);
            context.fillRoundedRect(local, m_layer.cornerRadius, m_layer.maskedCorners);
        }
    }
}

void View::renderContents(graphics::GraphicsContext& context) const
{
    // Drawn into the current frame size, as the image may date from before a resize.
    if (m_layer.contents)
        context.drawImage(*m_layer.contents, { {}, m_frame.size });
}

// Several requests before the queue runs share one task. The task holds the view weakly, so a
// pending update does not keep it alive.
void View::scheduleUpdate()
{
    if (m_updateScheduled)
        return;
    auto weak = weak_from_this();
    if (weak.expired())
        return; // still being constructed: the first layout is the owner's business
    m_updateScheduled = true;
    dispatch::MainQueue::async([weak] {
        if (auto view = weak.lock()) {
            // Cleared first, so that changes made during layout or drawing can schedule the next
            // update. Layout goes before drawing because it may still change sizes.
            view->m_updateScheduled = false;
            view->layoutIfNeeded();
            view->displayIfNeeded();
        }
    });
}

void View::invalidateIntrinsicContentSize()
{
    // The superview is asked too, since it may place this view by its intrinsic size.
    if (auto parent = superview())
        parent->setNeedsLayout();
    setNeedsLayout();
}

// Answers the current size whatever is offered, so sizeToFit leaves the frame as it is unless a
// view type answers otherwise.
graphics::Size View::sizeThatFits(graphics::Size) const
{
    return m_frame.size;
}

void View::sizeToFit()
{
    setFrame({ m_frame.origin, sizeThatFits(m_frame.size) });
}

// The view owns the constraint and the constraint refers back weakly, so they do not keep each
// other alive. Null or an already added constraint is ignored.
void View::addConstraint(const std::shared_ptr<LayoutConstraint>& constraint)
{
    if (!constraint || std::find(m_constraints.begin(), m_constraints.end(), constraint) != m_constraints.end())
        return;
    m_constraints.push_back(constraint);
    constraint->m_owner = weak_from_this();
    constraint->apply();
}

void View::removeConstraint(const std::shared_ptr<LayoutConstraint>& constraint)
{
    auto it = std::find(m_constraints.begin(), m_constraints.end(), constraint);
    if (it == m_constraints.end())
        return;
    (*it)->m_owner.reset();
    m_constraints.erase(it);
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer)
{
    if (!recognizer || recognizer->view().get() == this)
        return;
    // A recognizer watches one view.
    if (auto previous = recognizer->view())
        previous->removeGestureRecognizer(recognizer);
    m_gestureRecognizers.push_back(recognizer);
    recognizer->m_view = weak_from_this();
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer)
{
    // The recognizer's own link decides: one that watches another view is left untouched.
    if (!recognizer || recognizer->view().get() != this)
        return;
    eraseOne(m_gestureRecognizers, recognizer.get());
    recognizer->m_view.reset();
}

std::shared_ptr<View> View::firstResponder()
{
    return responderSlot().lock();
}

bool View::isFirstResponder() const
{
    return firstResponder().get() == this;
}

bool View::resignFirstResponder()
{
    giveUpFirstResponder();
    return true;
}

// Ends editing if the first responder is this view or lies below it. Returns false when there is
// none in this subtree.
bool View::endEditing()
{
    auto responder = firstResponder();
    if (!responder || (responder.get() != this && !responder->isDescendant(*this)))
        return false;
    return responder->resignFirstResponder();
}

void View::takeFirstResponder()
{
    auto previous = firstResponder();
    if (previous.get() == this)
        return;
    // The previous responder must resign before the slot is overwritten: giveUpFirstResponder
    // clears the slot only while it still names that view.
    if (previous)
        previous->resignFirstResponder();
    responderSlot() = weak_from_this();
}

void View::giveUpFirstResponder()
{
    if (isFirstResponder())
        responderSlot().reset();
}

void View::setUserInteractionByDefault(bool enabled)
{
    // The default is remembered apart from the current value, so that describeProperties reports
    // touches as off only where that departs from the default.
    m_userInteractionByDefault = enabled;
    m_userInteractionEnabled = enabled;
}

// Adds only what departs from the plain state, which keeps descriptions short: an opaque view
// without background, border, rounding or tag adds nothing for them.
void View::describeProperties(std::vector<std::string>& out) const
{
    if (m_backgroundColor)
        out.push_back("bg=" + m_backgroundColor->hex());
    if (m_alpha < 1)
        out.push_back("alpha=" + shortNumber(m_alpha));
    if (m_layer.cornerRadius > 0)
        out.push_back("radius=" + shortNumber(m_layer.cornerRadius));
    if (m_layer.borderWidth > 0)
        out.push_back("border=" + shortNumber(m_layer.borderWidth) + " " + m_layer.borderColor.hex());
    if (m_tag != 0)
        out.push_back("tag=" + std::to_string(m_tag));
    if (m_userInteractionByDefault && !m_userInteractionEnabled)
        out.push_back("touches off");
}

} // namespace ruvo::ui
