// Prezentacje's profile and data lists: the course language and the name of
// the users' results file, the thematic groups, the words the presentations
// show, and the lists of presentations, crosswords and word searches. All are
// read once at start-up from the program directory and never written.
//
// Files, all in the program directory:
//   "zq_prez.ini"                 must exist; its contents are free
//   "p_prez.txt"                  first line: its second character (after
//                                 trimming, small letters) "h" English, "k"
//                                 German, "f" French
//   "gr" + letter + "_prez.txt"   thematic groups (group file layout)
//   "sbn_prez.txt"                presentation words (entry line layout)
//   "prezentacje.txt"             group=level=name=modes=title
//   "krzyzowki.txt"               group=level=n=n=name=title=rest
//   "pseudo_prez.txt"             group=level=name=title=topic
//
// Texts are bytes as in the files: Polish in Windows-1250, the foreign texts
// in the course language's code page.
#pragma once

#include <string>
#include <vector>

namespace zv {

inline constexpr int kMaxPresentationGroups = 30;
inline constexpr int kMaxPresentationWords = 10000;
inline constexpr int kMaxPresentations = 100;
inline constexpr int kMaxCrosswords = 50;
inline constexpr int kMaxWordSearches = 50;

struct TPresentationGroup {
  std::string GroupName;
  std::string GroupCode;
};

struct TPresentationWord {
  std::string Key;          // origin digit and five-digit Id, six characters
  std::string Wave;         // recording name
  std::string Text;         // foreign word or phrase
  std::string Translation;  // Polish meaning
};

// Modes: one character per presentation mode, "T" switches it on. Position 1
// show-and-read (mode 1), 2 listen-and-point (mode 4), 3 drag-and-match
// (mode 2), 4 type-in (mode 3).
struct TPresentationEntry {
  int Group = 0;
  int Level = 0;
  std::string Name;  // trimmed, small letters
  std::string Modes;
  std::string Title;
};

struct TCrosswordEntry {
  int Group = 0;
  int Level = 0;
  int Value3 = 0, Value4 = 0;  // read, not used
  std::string Name;
  std::string Title;
};

struct TWordSearchEntry {
  int Group = 0;
  int Level = 0;
  std::string Name;
  std::string Title;
  std::string Topic;
};

// The lists, 0-based vectors here; a group number n is GroupList[n - 1].
struct TPresentationData {
  int CourseLanguage = 0;    // 1 English, 2 German, 3 French
  std::string StatFileName;  // "zqw1_50_prez", "zxw1_50_prez", "zyw1_50_prez"
  std::vector<TPresentationGroup> GroupList;
  std::vector<TPresentationWord> PresentationWords;
  std::vector<TPresentationEntry> PresentationList;
  std::vector<TCrosswordEntry> CrosswordList;
  std::vector<TWordSearchEntry> WordSearchList;
};

extern TPresentationData Presentations;

}  // namespace zv
