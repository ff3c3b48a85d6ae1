// Searching a word base's foreign texts and meanings, as the base browser and
// the dictionary do: the two fields of every searched entry are copied once
// into one buffer each (A-Z lowered when case is ignored), so each keystroke
// of a search only scans the buffers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;

// Where and how to search.
struct TSearchOptions {
  bool InForeign = true;
  bool InPolish = true;
  bool WholeField = false;
  bool IgnoreCase = true;
  bool operator==(const TSearchOptions&) const = default;
};

// The searched fields of a base (entries 1 to a last one), prepared for one
// letter-case option.
class TWordSearch {
 public:
  // Prepares the buffers of entries 1..last (WordCount when last is below 0)
  // unless they are ready for this base (same object and WordCount), range
  // and letter-case option and have not been invalidated.
  void Prepare(const TWordBase& base, bool ignoreCase, int last = -1);
  // Forgets the prepared buffers (entries changed).
  void Invalidate() { valid_ = false; }
  bool PreparedFor(const TWordBase& base, bool ignoreCase, int last = -1) const;
  // How many times the buffers were built (for tests and measuring).
  int Preparations() const { return preparations_; }

  // The entries 1..last (WordCount when last is below 0) matching searchText
  // by the options, in entry order, written to out[0..] (out must have room
  // for them); gives their number. The pattern is the text as given, A-Z
  // lowered when case is ignored; a whole-field search needs the field to
  // equal it, otherwise it must occur in the field. Prepares first when
  // needed.
  int Find(const TWordBase& base, const TSearchOptions& options, std::string_view searchText,
           std::vector<int>& out, int last = -1);

 private:
  bool MatchField(const std::string& buffer, const std::vector<int>& start, int entry,
                  std::string_view pattern, bool wholeField) const;
  void MarkOccurrences(const std::string& buffer, const std::vector<int>& start, int count,
                       std::string_view pattern);

  const TWordBase* base_ = nullptr;
  int wordCount_ = 0;  // the base's WordCount when prepared
  int count_ = 0;      // the last entry searched
  bool ignoreCase_ = false;
  bool valid_ = false;
  int preparations_ = 0;
  // Field of entry i: buffer[start[i], start[i + 1] - 1), each field followed
  // by a zero byte; start has count_ + 2 elements (element 0 unused).
  std::string foreign_, meaning_;
  std::vector<int> foreignStart_, meaningStart_;
  std::vector<unsigned char> hit_;
};

}  // namespace zv
