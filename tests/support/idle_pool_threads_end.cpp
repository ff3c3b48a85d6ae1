// Linked into every Qt Test program. The threads of Qt's global thread pool
// (the raster engine fills large areas with them) end as soon as they are
// idle, instead of after 30 s, so that none is still ending when the program
// exits. Qt drops the key of its per-thread data during exit; a pool thread
// that ends only after that leaves its data behind, and LeakSanitizer, which
// looks after Qt has gone, reports it now and then on a busy machine.
#include <QThreadPool>

namespace {

const bool kIdlePoolThreadsEnd = [] {
  QThreadPool::globalInstance()->setExpiryTimeout(0);
  return true;
}();

}  // namespace
