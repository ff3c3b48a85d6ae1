// A realistic word base written into a program directory, for benchmarks and
// tests: built-in words and sentences (plain and scrambled), the user's
// entries, links from words to sentences and the user's comments. Polish texts
// are Windows-1250 bytes, foreign texts English with some Windows-1252 letters.
// The same seed gives the same files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/entry_line.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"

namespace zv::bench {

// Number of lines per file. The four built-in counts together must not exceed 50000: their Ids run
// up from 10001 and the user's start at 60001. More than 9999 user entries would pass the last new
// Id that UseBase sets, 69999.
struct BaseShape {
  int plainWords = 7000;         // "b_sba_50.txt"
  int scrambledWords = 2000;     // "b_sb_50s.txt"
  int userEntries = 5000;        // "sbusr.txt"
  int plainSentences = 4500;     // "b_zda_50.txt"
  int scrambledSentences = 1500; // "b_sb_50z.txt"
  int links = 20000;
  int comments = 5000;
  // At least 1, because group numbers are drawn as a remainder of division by it.
  int groups = 100;              // group numbers 0..groups-1 (two digits)
  uint32_t seed = 12345;
};

// Filled by WriteBase. The byte counts cover the line ends too, and the first Ids let a caller
// address entries without reading the files back.
struct GeneratedBase {
  std::string programDir;  // native, ends in "/"
  std::string baseCode = "EN";
  size_t entryFileBytes = 0;
  size_t linkFileBytes = 0;
  size_t commentFileBytes = 0;
  int firstUserId = 0;      // user entries have Ids firstUserId, firstUserId + 1, ...
  int firstSentenceId = 0;  // built-in sentences likewise
  size_t TotalBytes() const { return entryFileBytes + linkFileBytes + commentFileBytes; }
};

namespace detail {

// A xorshift generator. Every draw advances the one state, so adding, removing or moving a draw
// changes all that is generated after it from the same generator.
class Random {
 public:
  // Xorshift would stay at zero for ever once its state is zero; the + 1 keeps seed 0 away from
  // that.
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Gives 0 to n - 1; n must be positive.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint32_t state_;
};

// English words, a few with Windows-1252 letters (loan words).
inline const std::vector<std::string_view>& ForeignWords() {
  // Some literals are split, as in "fa\xE7" "ade", because a hex escape takes in every hex digit
  // that follows and would swallow the "ade".
  static const std::vector<std::string_view> words = {
      "house", "dog", "table", "window", "to run", "beautiful", "quickly", "river", "mountain",
      "to remember", "yesterday", "bread", "brother", "kitchen", "to borrow", "neighbour",
      "weather", "journey", "to explain", "careful", "library", "station", "umbrella",
      "caf\xE9", "na\xEFve", "fa\xE7" "ade", "r\xE9sum\xE9", "d\xE9j\xE0 vu", "se\xF1or",
      "\xFC" "ber", "doppelg\xE4nger", "to look forward to", "to give up", "breakfast",
      "the", "a", "is", "was", "have", "been", "would", "never", "always", "with", "my",
      "friend", "morning", "evening", "children", "school", "money", "work", "city",
  };
  return words;
}

// Polish words in Windows-1250.
inline const std::vector<std::string_view>& PolishWords() {
  static const std::vector<std::string_view> words = {
      "dom", "pies", "st\xF3\xB3", "okno", "biec", "pi\xEAkny", "szybko", "rzeka", "g\xF3ra",
      "pami\xEAta\xE6", "wczoraj", "chleb", "brat", "kuchnia", "po\xBFyczy\xE6", "s\xB9siad",
      "pogoda", "podr\xF3\xBF", "wyja\x9Cni\xE6", "ostro\xBFny", "biblioteka", "dworzec",
      "parasol", "kawiarnia", "naiwny", "fasada", "\xBFyciorys", "ju\xBF widziane", "pan",
      "ponad", "sobowt\xF3r", "cieszy\xE6 si\xEA", "podda\xE6 si\xEA", "\x9Cniadanie",
      "ja", "by\xB3", "mie\xE6", "zawsze", "nigdy", "z", "m\xF3j", "przyjaciel", "rano",
      "wiecz\xF3r", "dzieci", "szko\xB3" "a", "pieni\xB9" "dze", "praca", "miasto",
      "\xA3\xF3" "d\x9F", "\x8Cl\xB9sk", "\xAF\xF3\xB3w", "ci\xEA\xBF" "ar\xF3wka",
  };
  return words;
}

// Joins minWords to maxWords words, both ends included: 5 and 12 give 5 + Below(8), so 5 to 12.
// With marks on, about 15 words in 100 are put in angle brackets; with marks off that draw is not
// made at all.
inline std::string Phrase(Random& r, const std::vector<std::string_view>& words, int minWords,
                          int maxWords, bool marks = false) {
  const int n = minWords + r.Below(maxWords - minWords + 1);
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i) s += ' ';
    const std::string_view w = words[static_cast<size_t>(r.Below(static_cast<int>(words.size())))];
    if (marks && r.Chance(15)) {
      s += '<';
      s += w;
      s += '>';
    } else {
      s += w;
    }
  }
  return s;
}

// An entry line in the form the trainer writes (for any origin): kind code
// "n", "z" or "q".
inline std::string Line(int group, int origin, int id, int level, int wordClass,
                        const std::string& foreign, const std::string (&f)[11]) {
  // Origin and Id are written with no space between them, and so are level and class: group 42,
  // origin 1, Id 60001, level 2, class 5 and "dog" give "42 160001 25 dog".
  std::string s = ZeroPad(2, group) + " " + std::to_string(origin) + ZeroPad(5, id) + " " +
                  std::to_string(level) + std::to_string(wordClass) + " " + foreign;
  // Fields are told apart by position, so an empty one still gets its "=" signs. The spaces around
  // them differ from field to field and belong to the format.
  s += " = " + f[2] + " =" + f[3] + "= " + f[4] + "= " + f[5] + " =" + f[6] + " =" + f[7] +
       " =" + f[8];
  // The kind code closes the line. Only "z" and "q" carry f[10]; any other code is written as "n"
  // without it.
  if (f[9] == "z") s += "= z = " + f[10] + " =";
  else if (f[9] == "q") s += "= q =" + f[10] + " =";
  else s += "= n = =";
  return s;
}

// Builds a word entry. The strings in f start empty, so an optional field whose draw fails is
// simply left blank. Origin 1 gets a sound name made from the Id, such as "u60001.wav"; the other
// origins get the padded Id alone.
inline std::string WordLine(Random& r, int group, int origin, int id) {
  std::string f[11];
  const std::string foreign = Phrase(r, ForeignWords(), 1, 2);
  f[2] = Phrase(r, PolishWords(), 1, 3);
  if (r.Chance(40)) f[3] = foreign + "s";
  if (r.Chance(30)) f[4] = Phrase(r, PolishWords(), 1, 1) + "/" + Phrase(r, PolishWords(), 1, 1);
  if (r.Chance(25)) f[5] = Phrase(r, PolishWords(), 3, 6);
  f[6] = origin == 1 ? "u" + std::to_string(id) + ".wav" : ZeroPad(5, id);
  if (r.Chance(20)) f[8] = Phrase(r, PolishWords(), 1, 2);
  f[9] = "n";
  // Level 1 to 4 and class 1 to 6 stay single digits, as Line writes them side by side.
  return Line(group, origin, id, 1 + r.Below(4), 1 + r.Below(6), foreign, f);
}

inline std::string SentenceLine(Random& r, int group, int origin, int id) {
  std::string f[11];
  // About one sentence in five is of kind "q". The choice is made first because later fields
  // depend on it: only "q" lines may name the next Id in f[7], and only "z" lines may have f[8].
  const bool qa = r.Chance(20);
  const std::string foreign = Phrase(r, ForeignWords(), 5, 12, true);
  f[2] = Phrase(r, PolishWords(), 1, 2);
  f[3] = Phrase(r, PolishWords(), 5, 12);
  if (r.Chance(20)) f[4] = Phrase(r, ForeignWords(), 1, 2) + "#" + Phrase(r, ForeignWords(), 1, 2);
  if (r.Chance(15)) f[5] = Phrase(r, PolishWords(), 3, 8);
  f[6] = origin == 1 ? "s" + std::to_string(id) + ".wav" : ZeroPad(5, id);
  if (qa && r.Chance(50)) f[7] = ZeroPad(5, id + 1);
  if (!qa && r.Chance(30)) f[8] = Phrase(r, ForeignWords(), 1, 2) + "/" + Phrase(r, ForeignWords(), 1, 2);
  f[9] = qa ? "q" : "z";
  if (r.Chance(20)) f[10] = Phrase(r, PolishWords(), 4, 9);
  return Line(group, origin, id, 1 + r.Below(4), 5, foreign, f);
}

// Joins the lines in memory, writes them at once and returns the length of that text; an empty
// list gives an empty file and 0. Binary mode keeps the "\r\n" ends as they are on every platform.
inline size_t WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) {
    bytes += l;
    bytes += "\r\n";
  }
  // Called without an error code, so a directory that can't be created throws.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return bytes.size();
}

}  // namespace detail

// The canonical line of a user entry (origin 1) of kind 1, 2 or 3 as written
// by the trainer.
inline std::string UserEntryLine(uint32_t seed, int id, int group) {
  // Each entry has its own generator seeded from seed and Id, so a line can be made again alone
  // from seed, Id and group, whatever entries were written before it.
  detail::Random r(seed ^ static_cast<uint32_t>(id) * 7919u);
  std::string line = r.Chance(70) ? detail::WordLine(r, group, 1, id)
                                  : detail::SentenceLine(r, group, 1, id);
  return line;
}

// Writes the base into programDir (native, ending in "/"): "db/EN/" with the
// entry files and "con_a.txt", and "1/ENkom.txt" with the comments.
inline GeneratedBase WriteBase(const std::string& programDir, const BaseShape& shape = {}) {
  using namespace detail;
  GeneratedBase g;
  g.programDir = programDir;
  // This one generator serves all the steps below, so their order is part of the result: changing
  // one count also changes the files written after it.
  Random r(shape.seed);
  const std::string baseDir = programDir + "db/" + g.baseCode + "/";

  // Incremented before use and shared by words and sentences. With the default shape words get
  // 10001 to 19000 and sentences 19001 to 25000.
  int id = 10000;
  std::vector<int> wordIds, sentenceIds, userIds;
  auto group = [&] { return r.Below(shape.groups); };
  auto words = [&](int count, bool scrambled) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
      wordIds.push_back(++id);
      const std::string l = WordLine(r, group(), r.Chance(80) ? 0 : 3, id);
      // The whole line is scrambled, after its Id has been noted in plain form for the links and
      // comments.
      lines.push_back(scrambled ? ScrambleLine(l) : l);
    }
    return lines;
  };
  auto sentences = [&](int count, bool scrambled) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
      sentenceIds.push_back(++id);
      const std::string l = SentenceLine(r, group(), r.Chance(80) ? 2 : 3, id);
      lines.push_back(scrambled ? ScrambleLine(l) : l);
    }
    return lines;
  };

  g.entryFileBytes += WriteLines(baseDir + "b_sba_50.txt", words(shape.plainWords, false));
  g.entryFileBytes += WriteLines(baseDir + "b_sb_50s.txt", words(shape.scrambledWords, true));
  std::vector<std::string> user;
  g.firstUserId = 60001;
  for (int i = 0; i < shape.userEntries; ++i) {
    userIds.push_back(g.firstUserId + i);
    // The group still comes from the shared generator, though the rest of the line does not.
    user.push_back(UserEntryLine(shape.seed, g.firstUserId + i, group()));
  }
  g.entryFileBytes += WriteLines(baseDir + "sbusr.txt", user);
  // Taken after both word files and before the first sentence file, while id still holds the last
  // word's Id.
  g.firstSentenceId = id + 1;
  g.entryFileBytes += WriteLines(baseDir + "b_zda_50.txt", sentences(shape.plainSentences, false));
  g.entryFileBytes += WriteLines(baseDir + "b_sb_50z.txt", sentences(shape.scrambledSentences, true));

  std::vector<std::string> links;
  // Drawing from an empty list would divide by zero, so without words or sentences the link file
  // is empty. Pairs are drawn independently and may repeat; a line looks like "10005=19010=1=".
  if (!wordIds.empty() && !sentenceIds.empty())
    for (int i = 0; i < shape.links; ++i)
      links.push_back(std::to_string(wordIds[static_cast<size_t>(r.Below(static_cast<int>(wordIds.size())))]) + "=" +
                      std::to_string(sentenceIds[static_cast<size_t>(r.Below(static_cast<int>(sentenceIds.size())))]) + "=1=");
  g.linkFileBytes = WriteLines(baseDir + "con_a.txt", links);

  std::vector<std::string> comments;
  // Comments go to built-in words and to user entries of either sort, but not to built-in
  // sentences. One entry may be drawn several times.
  std::vector<int> all = wordIds;
  all.insert(all.end(), userIds.begin(), userIds.end());
  for (int i = 0; i < shape.comments && !all.empty(); ++i) {
    // About 90 % get mark 0, and 1 and 3 get about 5 % each.
    const int mark = r.Chance(90) ? 0 : (r.Chance(50) ? 1 : 3);
    comments.push_back(std::to_string(all[static_cast<size_t>(r.Below(static_cast<int>(all.size())))]) + "=" +
                       Phrase(r, PolishWords(), 2, 8) + "=" + std::to_string(mark) + "=");
  }
  g.commentFileBytes = WriteLines(programDir + "1/" + g.baseCode + "kom.txt", comments);
  return g;
}

// Points the program's paths and base parameters at a generated base.
inline void UseBase(const GeneratedBase& g) {
  // These are globals, so the base set last holds for the whole process. Call this after WriteBase
  // and before loading the word base, as the browser benchmark does.
  Paths.ProgramDir = g.programDir;
  Paths.BaseCode = g.baseCode;
  Paths.BaseDir = g.programDir + "db\\" + g.baseCode + "\\";
  Paths.UserDir = g.programDir + "1\\";
  BaseParams.CourseLanguage = 1;
  BaseParams.NewIdFirst = 60000;
  BaseParams.NewIdLast = 69999;
}

}  // namespace zv::bench
