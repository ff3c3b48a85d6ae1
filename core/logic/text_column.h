// The texts of a table such as the word base: one text per slot, the bytes of
// all texts kept one after another in a text store the table's columns share,
// each slot holding where its text begins and how long it is. A load copies a
// line once and points the slots at its fields, with no allocation per text,
// so that an open base takes little more memory than its files.
//
// A text read from a column is a view of the store. It stays readable until
// the store is reset (a new load); setting its slot again may write over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reserved_memory.h"

namespace zv {

// A text of a column. It reads as a std::string_view and turns into a
// std::string wherever one is wanted.
class ColumnText : public std::string_view {
 public:
  constexpr ColumnText() = default;
  constexpr ColumnText(const char* data, size_t size) : std::string_view(data, size) {}
  operator std::string() const { return std::string(data(), size()); }
};

inline std::string operator+(const std::string& a, ColumnText b) { return std::string(a).append(b); }
inline std::string operator+(std::string&& a, ColumnText b) { return std::move(a.append(b)); }
inline std::string operator+(ColumnText a, const std::string& b) { return std::string(a).append(b); }
inline std::string operator+(ColumnText a, ColumnText b) { return std::string(a).append(b); }
inline std::string operator+(const char* a, ColumnText b) { return std::string(a).append(b); }
inline std::string operator+(ColumnText a, const char* b) { return std::string(a).append(b); }
inline std::string operator+(char a, ColumnText b) { return std::string(1, a).append(b); }
inline std::string operator+(ColumnText a, char b) { return std::string(a).append(1, b); }

// Bytes that only grow until the store is reset; they never move.
class TextStore {
 public:
  // The most bytes a store holds (places are kept in 31 bits).
  static constexpr size_t kLimit = size_t{1} << 31;

  // Room for n more bytes at the end, now in use; nullptr when the store is
  // full.
  char* Extend(size_t n) {
    if (n > memory_.ready() - used_ && !MakeReady(used_ + n)) return nullptr;
    char* at = memory_.data() + used_;
    used_ += n;
    return at;
  }
  // Makes room for n bytes ready beforehand, without using it (false when
  // the store cannot hold them).
  bool Reserve(size_t n) { return MakeReady(n); }
  // Gives back the bytes past the first n (the last ones taken and not
  // used).
  void Truncate(size_t n) {
    if (n < used_) used_ = n;
  }
  const char* data() const { return memory_.data(); }
  char* data() { return memory_.data(); }
  size_t size() const { return used_; }
  // Becomes a copy of the other store.
  void CopyFrom(const TextStore& other);
  // Every byte free again; the memory stays ready for the next load.
  void Reset() { used_ = 0; }

 private:
  bool MakeReady(size_t n);

  ReservedMemory memory_;
  size_t used_ = 0;
};

class TextColumn {
 public:
  explicit TextColumn(TextStore& store) : store_(&store) {}
  TextColumn(const TextColumn&) = delete;
  TextColumn& operator=(const TextColumn&) = delete;

  // Slots 0..slots-1; a column that has them already keeps its texts. The
  // new slots are empty.
  void Resize(size_t slots);
  size_t size() const { return slots_; }

  ColumnText operator[](size_t slot) const {
    const Span s = Spans()[slot];
    const uint32_t size = s.size & kSizeMask;
    return size == 0 ? ColumnText() : ColumnText(store_->data() + s.offset, size);
  }
  // The same, or the empty text for a slot outside the column.
  ColumnText At(long slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < slots_ ? (*this)[static_cast<size_t>(slot)]
                                                            : ColumnText();
  }

  // Puts a copy of the text into the slot; the text may be one of the store.
  // False, the slot left as it was, when the store is full.
  bool Set(size_t slot, std::string_view text);
  // Points the slot at bytes already in the store (a field of a loaded line).
  // Such bytes may be shared with other slots: setting the slot later copies.
  void Refer(size_t slot, std::string_view bytesInStore) {
    if (bytesInStore.empty()) {
      Spans()[slot] = {};
      return;
    }
    Spans()[slot] = {static_cast<uint32_t>(bytesInStore.data() - store_->data()),
                     static_cast<uint32_t>(bytesInStore.size())};
    Note(slot);
  }
  void Clear(size_t slot) { Spans()[slot] = {}; }
  // Empties the slots first..end-1.
  void Clear(size_t first, size_t end);

  // Takes the other column's slots, for a store that was copied from the
  // other column's store.
  void CopySlots(const TextColumn& other);

  // Every slot emptied, for a store that is reset with it.
  void Reset();

  // The memory the slots take.
  size_t SlotBytes() const { return slots_ * sizeof(Span); }

 private:
  struct Span {
    uint32_t offset = 0;
    uint32_t size = 0;  // with kOwned when the bytes are the slot's alone
  };
  static constexpr uint32_t kOwned = 0x80000000u;
  static constexpr uint32_t kSizeMask = ~kOwned;
  Span* Spans() const { return reinterpret_cast<Span*>(spans_.data()); }
  void Note(size_t slot) {
    if (slot > highestSet_) highestSet_ = slot;
  }

  TextStore* store_;
  ReservedMemory spans_;
  size_t slots_ = 0;
  size_t highestSet_ = 0;  // no slot above it was set since the last reset
};

}  // namespace zv
