#include "platform/reserved_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

size_t PageSize() {
  static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// The smallest batch of pages made ready at once.
constexpr size_t kMinBatch = 256 * 1024;

}  // namespace

ReservedMemory::~ReservedMemory() { Release(); }

ReservedMemory::ReservedMemory(ReservedMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      reserved_(std::exchange(other.reserved_, 0)),
      ready_(std::exchange(other.ready_, 0)) {}

ReservedMemory& ReservedMemory::operator=(ReservedMemory&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    reserved_ = std::exchange(other.reserved_, 0);
    ready_ = std::exchange(other.ready_, 0);
  }
  return *this;
}

bool ReservedMemory::Prepare(size_t n, size_t limit) {
  if (n <= ready_) return true;
  if (!data_) {
    const size_t bytes = RoundUp(std::max(limit, PageSize()), PageSize());
    // Address space only: no page is taken until it is used or made ready.
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    data_ = static_cast<char*>(p);
    reserved_ = bytes;
  }
  if (n > reserved_) return false;
  // A batch at least, so that a table growing a little at a time is made
  // ready in few steps, and little more, since every page made ready is
  // memory in use.
  const size_t want = std::min(reserved_, RoundUp(std::max(n, ready_ + kMinBatch), PageSize()));
#ifdef MADV_POPULATE_WRITE
  // Older kernels refuse it; the pages then come one fault at a time.
  ::madvise(data_ + ready_, want - ready_, MADV_POPULATE_WRITE);
#endif
  // And each touched once from here: on some virtual machines the first
  // touch of a page by the program costs as much as a fault, even when the
  // kernel has made the page ready. Fresh pages hold zeros.
  for (size_t at = ready_; at < want; at += PageSize()) static_cast<volatile char*>(data_)[at] = 0;
  ready_ = want;
  return true;
}

void ReservedMemory::Release() {
  if (data_) ::munmap(data_, reserved_);
  data_ = nullptr;
  reserved_ = ready_ = 0;
}

}  // namespace zv
