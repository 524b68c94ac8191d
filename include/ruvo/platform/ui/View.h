#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/ui/Animation.h>
#include <ruvo/platform/ui/Layer.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::graphics {
class GraphicsContext;
}

namespace ruvo::ui {

struct AnimationGroup;
class GestureRecognizer;
class LayoutConstraint;
class ViewController;
class Window;

// The base of the headless view tree. A view owns its subviews (in z-order,
// the last on top); its superview and its controller are weak. Views are always
// held by std::shared_ptr. Everything runs on the main thread, but for reading
// the tree and drawing it (render), which any thread may do while nothing
// changes it.
class View : public std::enable_shared_from_this<View> {
public:
    View() = default;
    explicit View(graphics::Rect frame);
    virtual ~View();

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The dynamic class without namespaces ("Label", "OffersQuizCell").
    std::string className() const;
    // The outlet name a screen gave the view; describe() prints it.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    graphics::Rect frame() const { return m_frame; }
    void setFrame(graphics::Rect frame);
    // The view's own coordinates: the origin is the scroll offset, the size the frame's.
    graphics::Rect bounds() const { return { m_boundsOrigin, m_frame.size }; }
    // An origin that is not finite (NaN or infinite) is refused: the last one stays.
    void setBoundsOrigin(graphics::Point origin);
    // The frame's centre; setting it moves the frame.
    graphics::Point center() const;
    void setCenter(graphics::Point center);

    const std::optional<graphics::Color>& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<graphics::Color> color) { m_backgroundColor = color; }
    const std::optional<graphics::Color>& tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<graphics::Color> color) { m_tintColor = color; }
    // The tint colour set on the view or its nearest ancestor, else the system's blue.
    graphics::Color effectiveTintColor() const;
    bool isHidden() const { return m_hidden; }
    // A change lays out the superview again (a stack view closes the gap).
    void setHidden(bool hidden);
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    Layer& layer() { return m_layer; }
    const Layer& layer() const { return m_layer; }
    bool clipsToBounds() const { return m_layer.masksToBounds; }
    void setClipsToBounds(bool clips) { m_layer.masksToBounds = clips; }

    // Subviews. Adding puts the view on top, taking it from its old superview;
    // adding a view to itself or to one of its own subviews is refused.
    std::shared_ptr<View> superview() const;
    // The subviews in z-order, as a list of their own. Reading the tree never
    // changes it: another thread may be drawing it (render is const).
    std::vector<std::shared_ptr<View>> subviews() const;
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Puts the views of `order` (each once) at the bottom, in that order,
    // the other subviews above them in theirs; a view of `order` not yet a
    // subview is added first. One pass over the subviews, where moving views
    // one at a time would shift their siblings for each.
    void reorderSubviews(const std::vector<std::shared_ptr<View>>& order);
    // Does nothing for a view without superview.
    void removeFromSuperview();
    bool isDescendant(const View& ancestor) const;
    // The window the view is in, if any.
    std::shared_ptr<Window> window() const;
    // A point of this view's coordinates in those of `view`, which shares its
    // tree; null: the coordinates of the tree's top view.
    graphics::Point convert(graphics::Point point, const View* view) const;

    // Creates a view of class V with an outlet name and a frame and adds it on top.
    template <class V = View>
    std::shared_ptr<V> add(std::string name, graphics::Rect frame = {})
    {
        auto view = std::make_shared<V>();
        view->setName(std::move(name));
        view->setFrame(frame);
        addSubview(view);
        return view;
    }

    // The first view of this subtree (itself included, depth first) with that name.
    std::shared_ptr<View> find(const std::string& name);
    template <class V>
    std::shared_ptr<V> find(const std::string& name) { return std::dynamic_pointer_cast<V>(find(name)); }

    // The controller whose root view this is.
    std::shared_ptr<ViewController> viewController() const { return m_controller.lock(); }

    // Whether the view takes touches at all: neither it nor an ancestor is
    // hidden, (nearly) transparent or has interaction off. What covers it is
    // the hit test's business.
    virtual bool canReceiveTouches() const;

    // The view a finger at `point` (in this view's coordinates) lands on: the
    // deepest visible, interactive view of this subtree there, front to back
    // (the subviews last-added first, then this view). A hidden, (nearly)
    // transparent or interaction-off view, or one whose frame is not finite
    // (it is not drawn), is skipped with all inside it, and
    // a view's subviews are searched only within its bounds, whether or not
    // it clips them. Null when nothing here takes the touch.
    virtual std::shared_ptr<View> hitTest(graphics::Point point);
    // Whether the point (in this view's coordinates) is within the view's bounds.
    bool pointInside(graphics::Point point) const;

    // The touches of one finger sequence, in this view's coordinates, as the
    // touch driver (ui::touch) delivers them. A view that does not handle them
    // hands them on to its superview, as a responder chain does.
    virtual void touchesBegan(const std::vector<graphics::Point>& points);
    virtual void touchesMoved(const std::vector<graphics::Point>& points);
    virtual void touchesEnded(const std::vector<graphics::Point>& points);
    virtual void touchesCancelled(const std::vector<graphics::Point>& points);

    // Layout and display run on a later turn of the main loop after they were
    // asked for; layoutIfNeeded() and displayIfNeeded() run them at once.
    void setNeedsLayout();
    bool needsLayout() const { return m_needsLayout; }
    void layoutIfNeeded();
    // The display pass runs draw() into a new bitmap of the view's size, at one
    // pixel a point, which becomes the layer's contents; a view of no size
    // draws nothing.
    void setNeedsDisplay();
    bool needsDisplay() const { return m_needsDisplay; }
    void displayIfNeeded();

    // Draws the view and its visible subviews as their layers show them, the
    // view's top-left corner at the context's origin: background colour within
    // the corner radius and masked corners, the layer's contents (or the
    // class's own content: an image view's image, a label's text, a button's
    // title), the subviews, the border over them; clipped to the bounds when
    // the layer masks to them and to the shape mask when there is one;
    // translucent by alpha. Under all that, the layer's shadow: the shape of
    // what the view drew, blurred, moved and coloured as the layer says (none
    // when the layer masks to its bounds, which would cut it off). Hidden
    // views, views of alpha 0 and views whose frame is not finite (NaN or
    // infinite) draw nothing, nor do their subviews.
    void render(graphics::GraphicsContext& context) const;

    // Animations. The block runs at once, so the views take their end values,
    // as the toolkit's model does; nothing is drawn in between. While
    // animations are enabled, each view whose frame the block set records an
    // Animation from its frame before to its frame after. The completion runs
    // once, when the block's animations have ended: on the main queue after
    // delay + duration (finished), or when they are removed (not finished); a
    // repeating animation ends only by removal. With animations disabled, or
    // when the block sets no frame, the completion runs at once, finished.
    static void animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
        std::function<void(bool finished)> completion = {});
    // A process-wide switch (main thread only): off, changes apply without
    // animation. Tests that turn it off turn it on again.
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
    std::vector<Animation> animations() const;
    void removeAllAnimations();

    // The natural size of the content; a negative dimension means none.
    virtual graphics::Size intrinsicContentSize() const { return { -1, -1 }; }
    // Tells the superview that the natural size changed, so that it lays out again.
    void invalidateIntrinsicContentSize();
    virtual graphics::Size sizeThatFits(graphics::Size size) const;
    void sizeToFit();

    // Constraints held by this view.
    void addConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    void removeConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return m_constraints; }

    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return m_gestureRecognizers; }

    // The one view that takes keyboard input (there is one keyboard).
    static std::shared_ptr<View> firstResponder();
    bool isFirstResponder() const;
    virtual bool becomeFirstResponder() { return false; }
    virtual bool resignFirstResponder();
    // Resigns the first responder when it is this view or inside it.
    bool endEditing();

    // The awake step of a view made by the screen registry, after its outlets are built.
    virtual void awakeFromNib() { }

    // What describe() prints beside class and name: state that differs from the defaults.
    virtual void describeProperties(std::vector<std::string>& out) const;

    // The text the view draws, laid out as it draws it, with the top-left
    // corner of its lines in the bounds: a label's text, a button's title, a
    // text input's text or placeholder. Nothing for a view that draws none.
    // The drawing and the layout check (layoutFaults) both go by it.
    struct DrawnText {
        std::string text;
        graphics::TextLayout layout;
        graphics::Point origin;
    };
    virtual std::optional<DrawnText> drawnText() const { return std::nullopt; }

protected:
    virtual void layoutSubviews() { }
    // Custom drawing, in the view's bounds coordinates, called by the display pass.
    virtual void draw(graphics::GraphicsContext&, graphics::Rect) { }
    // What the class shows inside its bounds when rendered; the default draws
    // the layer's contents over the bounds.
    virtual void renderContents(graphics::GraphicsContext& context) const;
    virtual void didAddSubview(View&) { }
    virtual void willRemoveSubview(View&) { }
    // Label and image view take no touches unless told to.
    void setUserInteractionByDefault(bool enabled);
    // Makes this view the first responder, resigning the previous one.
    void takeFirstResponder();
    void giveUpFirstResponder();

private:
    friend class ViewController;
    struct RunningAnimation {
        Animation animation;
        std::shared_ptr<AnimationGroup> group;
    };
    void recordAnimation(graphics::Rect from, graphics::Rect to);
    bool holdsAnimation(const AnimationGroup& group) const;
    static void endAnimations(const std::shared_ptr<AnimationGroup>& group);
    void scheduleUpdate();
    void renderLayer(graphics::GraphicsContext& context) const;
    // The layer without its shadow: background, contents, subviews, border.
    void renderBody(graphics::GraphicsContext& context) const;
    void attach(const std::shared_ptr<View>& view, std::size_t index);
    // Drops the slots of removed views and numbers the rest again.
    void compactSubviews();
    // Tells the superviews, up to the first that knows already, that a view
    // below them needs layout.
    void flagInSuperview();
    // Neither hidden nor transparent, and at a place and of a size that are
    // numbers: drawn, and found by a finger.
    bool isDrawn() const;
    // Gives the subviews in [first, last) their positions again.
    void renumberSubviews(std::size_t first, std::size_t last);

    std::string m_name;
    graphics::Rect m_frame;
    graphics::Point m_boundsOrigin;
    std::optional<graphics::Color> m_backgroundColor;
    std::optional<graphics::Color> m_tintColor;
    bool m_hidden = false;
    double m_alpha = 1;
    bool m_userInteractionEnabled = true;
    bool m_userInteractionByDefault = true;
    int m_tag = 0;
    Layer m_layer;
    std::weak_ptr<View> m_superview;
    // The superview that added this view while it was being made, before
    // anything held it (its weak reference was empty then): superview()
    // reaches it through this once something holds it. Cleared when the view
    // leaves it or it is destroyed.
    const View* m_superviewBeingMade = nullptr;
    // A removed view leaves a null slot, dropped by the next change that
    // needs the order or once they make up half the list, so that emptying a
    // long list (a table's reload) costs each view O(1) and not a shift of its
    // siblings; reads skip the slots. Each view knows its slot: finding it,
    // moving it or removing it walks no siblings.
    std::vector<std::shared_ptr<View>> m_subviews;
    std::size_t m_removedSlots = 0;
    std::size_t m_slot = 0;
    std::weak_ptr<ViewController> m_controller;
    std::vector<std::shared_ptr<LayoutConstraint>> m_constraints;
    std::vector<std::shared_ptr<GestureRecognizer>> m_gestureRecognizers;
    std::vector<RunningAnimation> m_animations;
    bool m_needsLayout = false;
    // Some view below needs layout: layoutIfNeeded() skips subtrees without one.
    bool m_subtreeNeedsLayout = false;
    bool m_needsDisplay = false;
    bool m_updateScheduled = false;
};

} // namespace ruvo::ui
