#include "core/logic/id_index.h"

#include <algorithm>

namespace zv {

void IdIndex::Rebuild(const std::vector<int>& ids, int count) {
  slots_.clear();
  const int last = std::min<int>(count, static_cast<int>(ids.size()) - 1);
  slots_.reserve(static_cast<size_t>(std::max(last, 0)));
  for (int slot = 1; slot <= last; ++slot) slots_.try_emplace(ids[static_cast<size_t>(slot)], slot);
}

int IdIndex::IndexOfId(int id) const {
  auto it = slots_.find(id);
  return it == slots_.end() ? -1 : it->second;
}

}  // namespace zv
