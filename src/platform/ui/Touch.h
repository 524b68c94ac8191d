#pragma once

#include "platform/graphics/Geometry.h"

#include <memory>
#include <vector>

namespace ruvo::ui {

class View;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The finger of tests and hosts. One sequence at a time: Began on a view,
// any Moved, then Ended or Cancelled on the same view; points are in the
// view's coordinates, the first being the finger that matters.
//
// Began is refused (false, nothing happens) when the view cannot receive
// touches: it or an ancestor is hidden, (nearly) transparent or has
// interaction off, or it is a disabled control. A finger finds nothing to
// press there. The later phases are refused without a sequence on that view;
// a Began while one runs cancels the old one.
//
// The gesture recognisers of the view and its ancestors watch the sequence,
// those of a control's ancestors excepted (a control keeps its own taps). The
// first, nearest the view, that recognises its gesture sends its actions, the
// others fail, and the view's touches end as cancelled. Otherwise the view
// gets its touches (touchesBegan ... touchesEnded), which a control turns into
// its actions and other views hand on to their superviews.
bool touch(const std::shared_ptr<View>& view, TouchPhase phase, const std::vector<graphics::Point>& points);

// A finger down and up at the centre of the view.
bool tap(const std::shared_ptr<View>& view);

} // namespace ruvo::ui
