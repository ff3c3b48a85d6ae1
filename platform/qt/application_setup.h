// What every program sets up around its QApplication.
#pragma once

namespace zv {

// Before the QApplication is made: one device pixel per layout pixel (the
// windows are laid out in pixels), and GStreamer as the media backend.
void PrepareQtEnvironment();

// After it is made: the application's title, the fonts the windows name mapped
// onto the metric-compatible Liberation fonts, and the programs' number format.
void SetUpApplication(const char* title);

}  // namespace zv
