#pragma once

#include <string>
#include <string_view>

namespace ruvo::ui {

class View;

// The visible view tree as indented text, one view a line: class, outlet name,
// the controller whose root view it is, texts, then the state that differs
// from the class's defaults (colours in hex). A hidden or transparent view is
// one line marked as such, without its subviews.
//
//   View [LoginVC] bg=#FFFFFF
//     Label titleLbl "Welcome" font=Avenir 16
//     Button loginBtn "Log in" disabled
std::string describe(const View& view);

// Pieces for describeProperties(): a quoted, escaped text and a short number.
std::string quotedText(std::string_view text);
std::string shortNumber(double value);

} // namespace ruvo::ui
