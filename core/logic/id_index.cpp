#include "core/logic/id_index.h"

#include <algorithm>

namespace zv {

void IdIndex::Clear() {
  if (direct_.empty()) direct_.assign(kDirectIds, -1);
  else if (filled_) std::fill(direct_.begin(), direct_.end(), -1);
  others_.clear();
  filled_ = false;
}

void IdIndex::Rebuild(const std::vector<int>& ids, int count) {
  Clear();
  filled_ = true;
  const int last = std::min<int>(count, static_cast<int>(ids.size()) - 1);
  // Backwards, so that the lowest slot of an Id is the one left.
  for (int slot = last; slot >= 1; --slot) {
    const int id = ids[static_cast<size_t>(slot)];
    if (id >= 0 && id < kDirectIds) direct_[static_cast<size_t>(id)] = slot;
    else others_[id] = slot;
  }
}

}  // namespace zv
