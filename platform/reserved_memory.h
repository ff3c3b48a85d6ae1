// Memory for tables that only grow until they are emptied: address space is
// reserved once, so that bytes handed out never move, and pages are made
// ready in batches as the used part grows (or beforehand, while the program
// waits for the user). A fresh page touched one at a time costs a fault each,
// which on a virtual machine is far dearer than having the kernel ready many
// at once.
#pragma once

#include <cstddef>

namespace zv {

class ReservedMemory {
 public:
  ReservedMemory() = default;
  ~ReservedMemory();
  ReservedMemory(ReservedMemory&& other) noexcept;
  ReservedMemory& operator=(ReservedMemory&& other) noexcept;
  ReservedMemory(const ReservedMemory&) = delete;
  ReservedMemory& operator=(const ReservedMemory&) = delete;

  // Makes at least the first n bytes usable, reserving limit bytes of address
  // space at the first call (later calls keep the first limit). Bytes never
  // used before read as zero. False when n exceeds the limit or the address
  // space could not be had; what was usable stays usable.
  bool Prepare(size_t n, size_t limit);

  char* data() const { return data_; }
  // The bytes usable without a further Prepare.
  size_t ready() const { return ready_; }

  // Returns the memory to the system.
  void Release();

 private:
  char* data_ = nullptr;
  size_t reserved_ = 0;
  size_t ready_ = 0;
};

}  // namespace zv
