#pragma once

#include <string>
#include <vector>

namespace ruvo::ui {

class View;

// What a person would see as broken in a view tree as it is laid out, one
// line a fault, each view named by its path from the root (a screen's view
// by its screen's class, others by their outlet name, else their class):
// - a text its view cuts (truncated, lines left out, taller than the view),
//   or an ancestor that clips cuts; a scroll view's edge cuts nothing along
//   a direction its content scrolls in, as the rest scrolls into sight;
// - a text given no width or height, and a button's title it does not draw;
// - two texts over each other with nothing opaque drawn between them (an
//   opaque background hides what lies under it, its own view's among them);
// - a picture that an opaque view drawn after it among its siblings covers
//   whole: a plate, a filled button, a label with a background (a panel of
//   views of its own, a pop-over, may lie over one on purpose);
// - a screen's root view that is not opaque with nothing opaque under it:
//   the window would show through;
// - a visible view reaching past the root's left or right edge;
// - a row's or item's content running past the cell, and a label of several
//   lines a line or more taller than its text: rows and labels that should
//   take their content's height;
// - a character no installed font has a glyph for;
// - a control that takes taps but draws nothing a finger could aim at: no
//   title, image, background or border, and no text, picture or background
//   at its place but its superviews'.
// Texts are quoted on one line. Drawing order decides what covers what, so
// for a window what it presents and the pop-ups over it are checked with the
// screen below. Main thread.
std::vector<std::string> layoutFaults(const View& root);

} // namespace ruvo::ui
