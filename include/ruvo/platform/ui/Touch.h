#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <memory>
#include <vector>

namespace ruvo::ui {

class View;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The finger of tests and hosts. One sequence at a time: Began on a view,
// any Moved, then Ended or Cancelled on the same view; points are in the
// view's coordinates, the first being the finger that matters.
//
// The finger lands where a hit test (View::hitTest) from the top of the view's
// tree says: the window, whose presented screens and pop-ups lie over its
// root, or the top view of a tree in no window. Began is refused (false,
// nothing happens) unless that is the view or a view inside it: a finger finds
// nothing to press on a view that is hidden, (nearly) transparent, has
// interaction off or lies outside its superview's bounds, nor on one that an
// alert, a dimming layer or any other view covers at that point, and a
// disabled control swallows the touch. Touching the window (or any top view)
// reaches whatever lies at the point. The later phases are refused without a
// sequence on that view; a Began while one runs cancels the old one.
//
// The view the hit test found receives the sequence, in its own coordinates.
// The gesture recognisers of it and of its ancestors up to the nearest control
// watch it (a control keeps its own taps from its ancestors' recognisers). The
// first, nearest the receiver, that recognises its gesture sends its actions,
// the others fail, and the receiver's touches end as cancelled. Otherwise the
// receiver gets its touches (touchesBegan ... touchesEnded), which a control
// turns into its actions and other views hand on to their superviews.
bool touch(const std::shared_ptr<View>& view, TouchPhase phase, const std::vector<graphics::Point>& points);

// A finger down and up at the point, in the view's coordinates (a window's
// for the window: a host's finger on its screen).
bool tap(const std::shared_ptr<View>& view, graphics::Point point);
// A finger down and up at the centre of the view.
bool tap(const std::shared_ptr<View>& view);

// The drags that bring the view on screen: each scroll view around it, the
// nearest first, is dragged (ScrollView::drag) just far enough that the view
// lies within it, or its top-left part where it is the larger. False when a
// scroll view that had to move refused the drag.
bool scrollIntoView(const std::shared_ptr<View>& view);

} // namespace ruvo::ui
