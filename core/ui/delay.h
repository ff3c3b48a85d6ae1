#pragma once

namespace zv {

// Returns when the given milliseconds have passed on the monotonic clock,
// letting the application's pending events run all the while. Event handlers
// may run inside the wait: callers must expect re-entry.
void DelayWithMessages(unsigned milliseconds);

}  // namespace zv
