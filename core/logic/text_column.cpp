#include "core/logic/text_column.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zv {

bool TextStore::MakeReady(size_t n) { return n <= kLimit && memory_.Prepare(n, kLimit); }

void TextStore::CopyFrom(const TextStore& other) {
  Reset();
  if (other.used_ == 0) return;
  char* to = Extend(other.used_);
  if (!to) throw std::bad_alloc();
  std::memcpy(to, other.data(), other.used_);
}

void TextColumn::CopySlots(const TextColumn& other) {
  Reset();
  Resize(other.slots_);
  if (other.slots_ > 0) std::memcpy(static_cast<void*>(Spans()), other.Spans(), other.slots_ * sizeof(Span));
  highestSet_ = other.highestSet_;
}

void TextColumn::Resize(size_t slots) {
  if (slots <= slots_) return;
  // Fresh memory reads as zero: the new slots are empty as they come.
  if (!spans_.Prepare(slots * sizeof(Span), slots * sizeof(Span))) throw std::bad_alloc();
  slots_ = slots;
}

bool TextColumn::Set(size_t slot, std::string_view text) {
  Span& s = Spans()[slot];
  if ((s.size & kOwned) && text.size() <= (s.size & kSizeMask)) {
    // Fits in the room of the slot's own text.
    char* at = store_->data() + s.offset;
    if (!text.empty()) std::memmove(at, text.data(), text.size());
    s.size = kOwned | static_cast<uint32_t>(text.size());
    return true;
  }
  if (text.empty()) {
    s = {};
    return true;
  }
  // The store's bytes never move, so a text of the store itself is still
  // there to be copied.
  char* at = store_->Extend(text.size());
  if (!at) return false;
  std::memcpy(at, text.data(), text.size());
  s = {static_cast<uint32_t>(at - store_->data()), kOwned | static_cast<uint32_t>(text.size())};
  Note(slot);
  return true;
}

void TextColumn::Clear(size_t first, size_t end) {
  // No slot above the highest set holds a text.
  end = std::min({end, slots_, highestSet_ + 1});
  if (first < end) std::memset(static_cast<void*>(Spans() + first), 0, (end - first) * sizeof(Span));
}

void TextColumn::Reset() {
  Clear(0, highestSet_ + 1);
  highestSet_ = 0;
}

}  // namespace zv
