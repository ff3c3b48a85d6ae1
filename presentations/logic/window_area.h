// Positions that Prezentacje's data files give in pixels (where a crossword's
// lines, a word search's grid and labels, a presentation's words and areas
// go) must lie on the exercise window, 800 by 600 pixels. A reader refuses a
// value outside it, so that no offset added to it later can leave the range
// of an int, and no click can land in an area that only a wrapped sum made.
#pragma once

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

// The words a reason for a refused value ends in (UTF-8).
inline std::string OffWindowText(int value) {
  return std::to_string(value) + " leży poza oknem (800 × 600 pikseli)";
}

}  // namespace zv
