// Finding an entry by its Id: a hash from Id to the lowest slot holding it,
// built once after the entries are loaded and rebuilt when Ids change.
#pragma once

#include <unordered_map>
#include <vector>

namespace zv {

class IdIndex {
 public:
  // ids[1..count] are the Ids of the entry slots (ids[0] is not used).
  void Rebuild(const std::vector<int>& ids, int count);
  void Clear() { slots_.clear(); }
  // The lowest slot 1..count whose Id equals id; -1 when none.
  int IndexOfId(int id) const;

 private:
  std::unordered_map<int, int> slots_;
};

}  // namespace zv
