// Positions that Prezentacje's data files give in pixels (where a crossword's
// lines, a word search's grid and labels, a presentation's words and areas
// go) must lie on the exercise window, 800 by 600 pixels. A reader refuses a
// value outside it, so that no offset added to it later can leave the range
// of an int, and no click can land in an area that only a wrapped sum made.
// A value that is itself an offset (a crossword's Y of line 1, from which
// its lines are stacked well below it) is judged instead by where what it
// places lands. A reader then refuses a place whose thing, drawn there at its
// size, would reach past an edge of the window: the learner could not see it
// or reach it. What the program itself places by a measured size (the Polish
// meaning under a word) is moved back onto the window instead.
#pragma once

#include <algorithm>
#include <string>

namespace zv {

inline constexpr int kExerciseWindowWidth = 800;
inline constexpr int kExerciseWindowHeight = 600;

// Whether a coordinate measured from `origin` (the window's pixel where the
// coordinate's 0 lies) falls on a window of `extent` pixels in its direction:
// origin + value within 0..extent.
constexpr bool OnWindow(int value, int origin, int extent) {
  return value >= -origin && value <= extent - origin;
}
constexpr bool OnWindowX(int value, int origin = 0) { return OnWindow(value, origin, kExerciseWindowWidth); }
constexpr bool OnWindowY(int value, int origin = 0) { return OnWindow(value, origin, kExerciseWindowHeight); }
// A width or a height: 0 up to the window's.
constexpr bool SizeOnWindowX(int value) { return value >= 0 && value <= kExerciseWindowWidth; }
constexpr bool SizeOnWindowY(int value) { return value >= 0 && value <= kExerciseWindowHeight; }

// Whether a thing drawn from pixel `from` up to pixel `to` (not included),
// window pixels in one direction, lies wholly on the window.
constexpr bool SpanOnWindowX(long long from, long long to) {
  return from >= 0 && to <= kExerciseWindowWidth;
}
constexpr bool SpanOnWindowY(long long from, long long to) {
  return from >= 0 && to <= kExerciseWindowHeight;
}

// Where a thing `size` pixels long, wanted from pixel `wanted` of a window
// `extent` pixels long in its direction, starts so that it lies on the
// window: moved back just as far as it must to end on it, and never before
// the window's start (a thing longer than the window starts at 0).
constexpr int KeptOnWindow(int wanted, int size, int extent) {
  return std::max(0, std::min(wanted, extent - size));
}

// The words a reason for a refused value ends in (UTF-8). They hold no
// parentheses: the messages often give a reason in parentheses.
inline std::string OffWindowText(int value) {
  return std::to_string(value) + " leży poza oknem o wymiarach 800 × 600 pikseli";
}
// The same for a value that puts a thing (named in the accusative, "siatkę")
// past an edge, as far as the pixel `reach`.
inline std::string PutsOffWindowText(int value, const std::string& thing, long long reach) {
  return std::to_string(value) + " wyprowadza " + thing +
         " poza okno o wymiarach 800 × 600 pikseli, aż do piksela " + std::to_string(reach);
}

}  // namespace zv
