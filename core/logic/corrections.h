// Corrections noted on entries while the correction panel is on:
// "korekta_dane.txt" in the base directory. The switch is the file
// "korekta_panel.cfg" in the program directory. The values live in the word base.
#pragma once

namespace zv {

inline constexpr const char* kCorrectionPanelFile = "korekta_panel.cfg";

void LoadCorrections();
// Rewrites the file; false when refused or failed (the user is told).
bool SaveCorrections();

}  // namespace zv
