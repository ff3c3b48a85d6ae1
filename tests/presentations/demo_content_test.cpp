// The demo content of Prezentacje as committed under assets/demo/ (written by
// tools/make-demo-presentations.py) and the crosswords' sources under
// assets/demo-src/krzyzowki/ (the build writes the crossword files from them):
// the profile picks English, every list line names a group that exists, every
// presentation file reads without a bad line and names words of the
// presentation words, and every word search and crossword can be solved to
// 100 % through the exercises' own models.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/text_helpers.h"
#include "presentations/logic/crossword.h"
#include "presentations/logic/crossword_source.h"
#include "presentations/logic/picture_presentation.h"
#include "presentations/logic/word_search_grid.h"

namespace zv {
namespace {

std::string DemoPath(const std::string& relative) { return std::string(ZV_SOURCE_DIR) + "/assets/demo/" + relative; }

std::string ReadDemo(const std::string& relative) {
  std::ifstream in(DemoPath(relative), std::ios::binary);
  EXPECT_TRUE(in.good()) << relative << " is missing";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a list file, without their line ends; blank lines are kept out.
std::vector<std::string> ListLines(const std::string& relative) {
  std::vector<std::string> lines;
  const std::string bytes = ReadDemo(relative);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!TrimView(line).empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string Field1(const std::string& line) { return line.substr(0, line.find('=')); }

// The text after the n-th "=" of a line.
std::string RestAfter(const std::string& line, int n) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = line.find('=', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return line.substr(at);
}

struct ListEntry {
  int Group = 0, Level = 0;
  std::string Name, Title;
};

// The presentation words read as Prezentacje reads "sbn_prez.txt": the key
// between the first and the second blank, the text from the third blank to
// the first "=" after it, the meaning field 2 and the recording field 6 from
// there.
std::map<std::string, TPresentationWord> PresentationWords() {
  std::map<std::string, TPresentationWord> words;
  for (const std::string& line : ListLines("sbn_prez.txt")) {
    std::vector<size_t> blanks;
    for (size_t i = 0; i < line.size() && blanks.size() < 3; ++i)
      if (line[i] == ' ') blanks.push_back(i);
    EXPECT_EQ(blanks.size(), 3u) << line;
    if (blanks.size() < 3) continue;
    const std::string rest = line.substr(blanks[2] + 1);
    TPresentationWord word;
    word.Key = Trim(line.substr(blanks[0] + 1, blanks[1] - blanks[0] - 1));
    word.Text = Trim(rest.substr(0, rest.find('=')));
    word.Translation = Trim(FieldOf(rest, 2));
    word.Wave = Trim(FieldOf(rest, 6));
    EXPECT_EQ(words.count(word.Key), 0u) << "key " << word.Key << " twice";
    words[word.Key] = word;
  }
  return words;
}

std::vector<ListEntry> Entries(const std::string& relative, int nameField, int titleField) {
  std::vector<ListEntry> entries;
  for (const std::string& line : ListLines(relative)) {
    ListEntry e;
    e.Group = ToInt(Field1(line));
    e.Level = ToInt(FieldOf(line, 2));
    e.Name = Trim(FieldOf(line, nameField));
    // A title that is the last field is the rest of the line.
    e.Title = Trim(FieldOf(line, titleField).empty() ? RestAfter(line, titleField - 1) : FieldOf(line, titleField));
    entries.push_back(e);
  }
  return entries;
}

class DemoContent : public ::testing::Test {
 protected:
  void SetUp() override {
    TakeMessages();
    ResetFileReports();
  }
};

TEST_F(DemoContent, ProfilePicksEnglishAndTheGroupsHaveCodes) {
  std::ifstream ini(DemoPath("zq_prez.ini"));
  EXPECT_TRUE(ini.good());
  const std::vector<std::string> profile = ListLines("p_prez.txt");
  ASSERT_FALSE(profile.empty());
  const std::string first = LowerAscii(Trim(profile.front()));
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[1], 'h');  // English: the groups are "gra_prez.txt"

  const std::vector<std::string> groups = ListLines("gra_prez.txt");
  ASSERT_EQ(groups.size(), 3u);
  std::set<std::string> codes;
  for (const std::string& line : groups) {
    const std::string name = FieldOf(line, 4), code = FieldOf(line, 5);
    EXPECT_FALSE(name.empty()) << line;
    EXPECT_FALSE(code.empty()) << line;
    EXPECT_LE(code.size(), 12u) << "the results record keeps 12 characters of " << code;
    EXPECT_EQ(code, Trim(code)) << "group fields are not trimmed";
    EXPECT_TRUE(codes.insert(code).second) << code;
  }
}

TEST_F(DemoContent, ListsNameExistingGroupsAndFitTheResultRecord) {
  const int groups = static_cast<int>(ListLines("gra_prez.txt").size());
  struct List {
    const char* file;
    int nameField, titleField;
    size_t atLeast;
  };
  for (const List& list : {List{"prezentacje.txt", 3, 5, 3}, List{"krzyzowki.txt", 5, 6, 2},
                           List{"pseudo_prez.txt", 3, 4, 2}}) {
    const std::vector<ListEntry> entries = Entries(list.file, list.nameField, list.titleField);
    EXPECT_GE(entries.size(), list.atLeast) << list.file;
    for (const ListEntry& e : entries) {
      EXPECT_GE(e.Group, 1) << list.file << " " << e.Name;
      EXPECT_LE(e.Group, groups) << list.file << " " << e.Name;
      EXPECT_GE(e.Level, 1) << list.file << " " << e.Name;
      EXPECT_LE(e.Level, 3) << list.file << " " << e.Name;
      EXPECT_FALSE(e.Name.empty()) << list.file;
      EXPECT_LE(e.Name.size() + 4, 25u) << "the key \"xxx_" << e.Name << "\" must fit the record";
      EXPECT_FALSE(e.Title.empty()) << list.file << " " << e.Name;
      EXPECT_LE(e.Title.size(), 65u) << e.Title;
    }
  }
  // At least one presentation offers all four modes.
  bool allModes = false;
  for (const std::string& line : ListLines("prezentacje.txt")) allModes |= Trim(FieldOf(line, 4)) == "TTTT";
  EXPECT_TRUE(allModes);
}

TEST_F(DemoContent, PresentationWordsHaveTheirKeysAndRecordingNames) {
  const std::map<std::string, TPresentationWord> words = PresentationWords();
  ASSERT_GE(words.size(), 18u);
  for (const auto& [key, word] : words) {
    ASSERT_EQ(key.size(), 6u) << key;
    EXPECT_EQ(key[0], '0') << "origin 0: a numbered recording";
    EXPECT_EQ(word.Wave, key.substr(1)) << "the recording is named by the Id";
    EXPECT_FALSE(word.Text.empty()) << key;
    EXPECT_FALSE(word.Translation.empty()) << key;
  }
}

TEST_F(DemoContent, EveryPresentationReadsAndNamesWordsThatExist) {
  const std::map<std::string, TPresentationWord> words = PresentationWords();
  const std::vector<ListEntry> list = Entries("prezentacje.txt", 3, 5);
  std::set<std::string> names;
  for (const ListEntry& entry : list) {
    SCOPED_TRACE(entry.Name);
    names.insert(entry.Name);
    EXPECT_EQ(entry.Name, LowerAscii(entry.Name)) << "the program looks presentations up in small letters";
    const std::string file = DemoPath("Prezentacje_prez/" + entry.Name);
    const TPresentationFile p = ParsePresentationFile(ReadDemo("Prezentacje_prez/" + entry.Name), file);
    EXPECT_EQ(SkippedLines(file), 0);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(p.PictureFile, entry.Name + ".bmp");
    EXPECT_TRUE(p.HoverTranslation && p.ShowWords && p.UseAreas && p.UseMarkers);
    EXPECT_GE(p.Items.size(), 6u);
    EXPECT_LE(p.Items.size(), 10u);
    for (size_t i = 0; i < p.Items.size(); ++i) {
      const TPresentationItem& item = p.Items[i];
      EXPECT_EQ(words.count(item.Key), 1u) << "no word of key " << item.Key;
      EXPECT_GE(item.AreaLeft, 0);
      EXPECT_GE(item.AreaTop, 0);
      EXPECT_LE(item.AreaLeft + item.AreaWidth, kPictureWidth) << item.Key;
      EXPECT_LE(item.AreaTop + item.AreaHeight, kPictureHeight) << item.Key;
      // The label, the marker and the typing box stand at (X, Y) on the picture.
      EXPECT_GE(item.X, 0);
      EXPECT_GE(item.Y, 0);
      EXPECT_LE(item.X + 96, kPictureWidth) << item.Key;
      EXPECT_LE(item.Y + 25, kPictureHeight) << item.Key;
      // Clear of the wide panel of word labels (mode 2), which lies over the
      // picture's right edge.
      EXPECT_LE(kPictureLeft + item.X + 96, kWidePanelPictureLeft) << item.Key;
      // A press inside an area names one item only.
      for (size_t j = i + 1; j < p.Items.size(); ++j) {
        const TPresentationItem& other = p.Items[j];
        const bool apart = item.AreaLeft + item.AreaWidth < other.AreaLeft ||
                           other.AreaLeft + other.AreaWidth < item.AreaLeft ||
                           item.AreaTop + item.AreaHeight < other.AreaTop ||
                           other.AreaTop + other.AreaHeight < item.AreaTop;
        EXPECT_TRUE(apart) << item.Key << " and " << other.Key;
      }
    }
  }
  for (const char* topic : {"dom", "jedzenie", "zwierzeta"}) EXPECT_EQ(names.count(topic), 1u) << topic;
}

// Where a word stands in the grid: its first and last cell, read left to
// right along a row or top to bottom down a column.
bool Locate(const TWordSearchGrid& grid, const std::string& word, TGridCell& first, TGridCell& last) {
  int found = 0;
  const int n = static_cast<int>(word.size());
  for (int r = 1; r <= grid.RowCount; ++r)
    for (int c = 1; c <= grid.ColumnCount; ++c) {
      bool across = c + n - 1 <= grid.ColumnCount, down = r + n - 1 <= grid.RowCount;
      for (int i = 0; i < n; ++i) {
        across = across && grid.Cell(r, c + i) == word[i];
        down = down && grid.Cell(r + i, c) == word[i];
      }
      if (across) first = {c, r}, last = {c + n - 1, r}, ++found;
      if (down) first = {c, r}, last = {c, r + n - 1}, ++found;
    }
  return found == 1;
}

TEST_F(DemoContent, EveryWordSearchCanBeSolvedWithoutAnError) {
  for (const ListEntry& entry : Entries("pseudo_prez.txt", 3, 4)) {
    SCOPED_TRACE(entry.Name);
    const std::string file = DemoPath("Pseudo_prez/" + entry.Name + ".txt");
    TWordSearchGrid grid;
    const TWordSearchLoadResult loaded = ParseWordSearch(ReadDemo("Pseudo_prez/" + entry.Name + ".txt"), file,
                                                         entry.Name, grid);
    ASSERT_EQ(loaded.Outcome, WordSearchLoad::Loaded) << loaded.Message;
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_GE(grid.ColumnCount, 10);
    EXPECT_LE(grid.ColumnCount, 12);
    EXPECT_GE(grid.RowCount, 10);
    EXPECT_LE(grid.RowCount, 12);
    EXPECT_FALSE(Trim(grid.HelpText).empty());
    // The grid and the status labels lie inside the 800x600 window.
    EXPECT_LE(grid.GridLeft + grid.ColumnCount * kGridCellWidth, 800);
    EXPECT_LE(grid.GridTop + grid.RowCount * kGridCellHeight, 600);
    EXPECT_LE(grid.StatusTop + 26 + 20, 600);

    TWordSearchExercise exercise(grid);
    for (int k = 1; k <= grid.GridWordCount; ++k) {
      TGridCell first, last;
      ASSERT_TRUE(Locate(grid, grid.Words[k], first, last)) << grid.Words[k] << " must stand once in the grid";
      // From its last letter to its first, as a learner may press it.
      EXPECT_EQ(exercise.PressCell(last).Outcome, WordSearchPress::FirstCell);
      const TWordSearchPressResult press = exercise.PressCell(first);
      EXPECT_EQ(press.Outcome, WordSearchPress::WordFound) << grid.Words[k];
      EXPECT_EQ(press.FoundWord, k);
      EXPECT_EQ(exercise.EndTry(), k == grid.GridWordCount);
    }
    EXPECT_TRUE(exercise.Completed());
    EXPECT_EQ(exercise.ErrorCount(), 0);
    EXPECT_EQ(exercise.WordSearchPercent(), 100);
  }
}

TEST_F(DemoContent, EveryCrosswordCanBeSolvedLineByLine) {
  for (const ListEntry& entry : Entries("krzyzowki.txt", 5, 6)) {
    SCOPED_TRACE(entry.Name);
    // The crossword file as the build writes it from the source, read back
    // as the program reads it.
    const std::string sourcePath = std::string(ZV_SOURCE_DIR) + "/assets/demo-src/krzyzowki/" + entry.Name + ".txt";
    std::ifstream in(sourcePath, std::ios::binary);
    ASSERT_TRUE(in.good()) << sourcePath << " is missing";
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TCrosswordFile written;
    const TCrosswordSourceResult parsed = ParseCrosswordSource(source, sourcePath, written);
    ASSERT_TRUE(parsed.Ok) << parsed.Message;
    ASSERT_EQ(CrosswordRecordProblem(written), "");
    const std::string bytes = EncodeCrosswordRecord(written);
    TCrosswordFile crossword;
    const TCrosswordLoadResult loaded = DecodeCrosswordRecord(bytes, DemoPath(entry.Name), crossword);
    ASSERT_EQ(loaded.Outcome, CrosswordLoad::Loaded) << loaded.Message;
    EXPECT_GE(crossword.Count, 5);
    EXPECT_LE(crossword.Count, 8);

    TCrosswordExercise exercise;
    exercise.LoadCrossword(crossword);
    int keyLeft = -1;
    for (int k = 1; k <= crossword.Count; ++k) {
      const TCrosswordLine line = exercise.Line(k);
      EXPECT_FALSE(Trim(crossword.Clue[k]).empty()) << k;
      // The key cells stand under one another, and every line with its
      // number inside the window.
      const int left = line.Left + (line.KeyCell - 1) * kCrosswordCellWidth;
      if (keyLeft < 0) keyLeft = left;
      EXPECT_EQ(left, keyLeft) << k;
      EXPECT_GE(line.NumberLeft, 0) << k;
      EXPECT_LE(line.Left + line.Width, 800) << k;
      EXPECT_LE(line.Top + 22, 600) << k;
    }

    ASSERT_TRUE(exercise.ClickLine(1));
    CrosswordTyping last = CrosswordTyping::Ignored;
    for (int k = 1; k <= crossword.Count; ++k) {
      EXPECT_EQ(exercise.ActiveLine(), k);
      // Typed in small letters: each becomes its capital.
      for (char c : crossword.Answer[k]) last = exercise.TypeChar(static_cast<char>(c - 'A' + 'a')).Outcome;
      EXPECT_EQ(last, k < crossword.Count ? CrosswordTyping::Solved : CrosswordTyping::AllSolved) << k;
    }
    EXPECT_EQ(exercise.Percent(), 100);
    EXPECT_EQ(exercise.ErrorCount(), 0);
  }
}

}  // namespace
}  // namespace zv
