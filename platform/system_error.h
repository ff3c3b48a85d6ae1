// The system's reason for a failed file operation, as the user is told it.
#pragma once

#include <string>

namespace zv {

// A short Polish text for an errno value ("brak uprawnień", "brak miejsca na
// dysku"...); the system's own text for a value without one.
std::string SystemErrorText(int err);

}  // namespace zv
