// Finding an entry by its Id: the lowest slot holding each Id, built once after
// the entries are loaded and rebuilt when Ids change. Ids of the entry files
// have five digits, so they index a table directly; any other Id goes through a
// hash.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace zv {

class IdIndex {
 public:
  // ids[1..count] are the Ids of the entry slots (ids[0] is not used).
  void Rebuild(const std::vector<int>& ids, int count);
  // Empties the index (and makes its table, the first time).
  void Clear();
  // The lowest slot 1..count whose Id equals id; -1 when none.
  int IndexOfId(int id) const {
    if (id >= 0 && id < kDirectIds) return direct_.empty() ? -1 : direct_[static_cast<std::size_t>(id)];
    auto it = others_.find(id);
    return it == others_.end() ? -1 : it->second;
  }

 private:
  static constexpr int kDirectIds = 100000;
  std::vector<int> direct_;  // slot by Id, -1 for none; empty until first built
  bool filled_ = false;      // direct_ may hold slots
  std::unordered_map<int, int> others_;
};

}  // namespace zv
