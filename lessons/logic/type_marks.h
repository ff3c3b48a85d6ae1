// The exercise-type marks of one entry: the types the learner wants the entry
// to get in later repetition practices (the repetition modes "oznaczone" and
// "oznaczone lub nie zaakceptowane" look at them). The marks are kept with the
// repetition records, in MarkedExerciseTypes, and written into the record's
// status bytes (status + 100) when the records are saved.
#pragma once

#include <string>
#include <vector>

namespace zv {

struct TWordBase;
struct TRepetitions;
struct TUserSettings;

// The entry whose marks the marks window edits; the lesson menu sets it.
extern int TypeFlagsWord;

// The fixed text above the list (Windows-1250, ending in two line breaks).
extern const char* const kTypeMarksNote;

// One line of the list: the type, its text t + " - " + the type's name, and
// whether the entry is marked for it.
struct TTypeMarkLine {
  int type = 0;
  std::string text;
  bool checked = false;

  bool operator==(const TTypeMarkLine&) const = default;
};

// The lines for the entry: none for a question-and-answer item (kind above 2)
// or a slot outside the base; otherwise every type 1..20 the settings offer
// for the entry's kind, but the article and plural types 7 and 8 only for a
// German base (course language 2).
std::vector<TTypeMarkLine> TypeMarkLines(const TWordBase& base, const TRepetitions& records,
                                         const TUserSettings& settings, int courseLanguage, int word);

// OK: each listed type's mark becomes the line's tick; types without a line
// keep their marks. A word outside the records or a type outside 1..20
// changes nothing.
void ApplyTypeMarks(TRepetitions& records, int word, const std::vector<TTypeMarkLine>& lines);

}  // namespace zv
