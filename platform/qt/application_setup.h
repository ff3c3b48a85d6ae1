// What every program sets up around its QApplication.
#pragma once

#include <QString>

namespace zv {

// Before the QApplication is made: one device pixel per layout pixel (the
// windows are laid out in pixels).
void PrepareQtEnvironment();

// After it is made: the application's title, the fonts the windows name mapped
// onto the metric-compatible Liberation fonts, Qt's own texts in Polish, and
// the programs' number format.
void SetUpApplication(const char* title);

// The application's title as SetUpApplication was given it (empty before).
// It is kept here rather than as Qt's display name, which Qt would append to
// every window's title.
const QString& ApplicationTitle();

}  // namespace zv
