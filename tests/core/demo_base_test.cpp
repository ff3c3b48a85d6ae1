// The demo bases that come with the programs load whole and cleanly, and the
// files the trainer writes come back as they were read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/entry_line.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/links.h"
#include "core/logic/open_base.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/replacement_pairs.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// A copy of the demo program directory with the paths of a user of the base.
void UseDemoBase(const test::TempDir& dir, const std::string& code) {
  std::filesystem::copy(ZV_SOURCE_DIR "/assets/demo", dir.Path(),
                        std::filesystem::copy_options::recursive);
  Paths = ProgramPathsData{};
  Paths.ProgramDir = dir.Path();
  Paths.BaseCode = code;
  Paths.BaseDir = Paths.ProgramDir + "db\\" + code + "\\";
  Paths.UserDir = Paths.ProgramDir + "1\\";
  Paths.CdDrive = "D:\\";
  std::filesystem::create_directory(dir / "1");
  TakeMessages();
  ResetFileReports();
}

TEST(DemoBaseTest, LoadsWholeAndSavesUnchanged) {
  test::TempDir dir;
  UseDemoBase(dir, "eng_34");

  ASSERT_TRUE(LoadBaseParameters());
  EXPECT_EQ(BaseParams.CourseLanguage, 1);
  EXPECT_EQ(BaseParams.ForeignCharset, 0);  // English in the Western code page
  EXPECT_EQ(Paths.SoundDir, "D:\\nagrania\\ang\\");
  EXPECT_EQ(Groups.GroupCount, 13);
  EXPECT_GT(Replacements.ReplacementCount, 10);

  LoadWordBase();
  LoadUserSettings();
  EXPECT_EQ(WordBase.WordSectionCount, 388);
  EXPECT_EQ(WordBase.WordCount, 388 + 116);
  EXPECT_EQ(Links.LinkCount, 275);
  EXPECT_TRUE(TakeMessages().empty());

  // Every link leads from a word to a sentence of the base.
  for (int k = 1; k <= Links.LinkCount; ++k) {
    const int from = IndexOfId(Links.LinkFrom[k]), to = IndexOfId(Links.LinkTo[k]);
    ASSERT_GE(from, 1) << Links.LinkFrom[k];
    ASSERT_GE(to, 1) << Links.LinkTo[k];
    EXPECT_EQ(WordBase.WordKind[from], 1);
    EXPECT_NE(WordBase.WordKind[to], 1);
  }

  const std::string params = test::TempDir::Read(dir / "db/eng_34/zavr_s.txt");
  ASSERT_TRUE(SaveBaseParameters());
  EXPECT_EQ(test::TempDir::Read(dir / "db/eng_34/zavr_s.txt"), params);
  // The groups are written without their second names; the groups read back
  // are the same.
  const TGroups before = Groups;
  ASSERT_TRUE(SaveGroups());
  LoadGroups();
  EXPECT_EQ(Groups.GroupCount, before.GroupCount);
  EXPECT_EQ(Groups.GroupNumber, before.GroupNumber);
  EXPECT_EQ(Groups.GroupName, before.GroupName);
  EXPECT_TRUE(SaveUserSettings());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST(DemoBaseTest, BothBasesAreListed) {
  test::TempDir dir;
  UseDemoBase(dir, "eng_34");
  const WordBaseListing listing = ScanWordBases();
  EXPECT_EQ(listing.BaseListCodes, (std::vector<std::string>{"eng_34", "niem_1234"}));
  ASSERT_EQ(listing.BaseListTitles.size(), 2u);
  // Windows-1250: "Niemiecki – słownictwo podstawowe".
  EXPECT_EQ(listing.BaseListTitles[1], "Niemiecki \x96 s\xB3ownictwo podstawowe");
}

// The Id lists of the saved exercises of the open base, by code.
std::vector<std::pair<std::string, std::vector<int>>> SavedExercises() {
  std::vector<std::pair<std::string, std::vector<int>>> exercises;
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(BuiltInExerciseFile(), bytes));
  for (const std::string& line : SplitLines(bytes)) {
    const size_t first = line.find('='), second = line.find('=', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string code = line.substr(first + 1, second - first - 1);
    LoadExercise(code);
    exercises.emplace_back(code, std::vector<int>(ExerciseIds.begin() + 1,
                                                  ExerciseIds.begin() + 1 + ExerciseCount));
  }
  return exercises;
}

bool StartsWithArticle(std::string_view text) {
  for (const char* article : {"der ", "die ", "das "})
    if (text.starts_with(article)) return true;
  return false;
}

TEST(DemoBaseTest, GermanBaseLoadsWhole) {
  test::TempDir dir;
  UseDemoBase(dir, "niem_1234");

  ASSERT_TRUE(LoadBaseParameters());
  EXPECT_EQ(BaseParams.CourseLanguage, 2);
  EXPECT_EQ(LanguageLetter(BaseParams.CourseLanguage), "n");
  EXPECT_TRUE(BaseParams.PluralExercises);
  EXPECT_EQ(BaseParams.ForeignCharset, 0);  // German in the Western code page
  EXPECT_EQ(Paths.SoundDir, "D:\\nagrania\\niem\\");
  EXPECT_EQ(Groups.GroupCount, 11);
  // The German pairs: "Straße" may be typed "Strasse", "Äpfel" "Aepfel".
  std::set<std::pair<std::string, std::string>> pairs;
  for (int k = 1; k <= Replacements.ReplacementCount; ++k)
    pairs.emplace(Replacements.ReplacementFrom[k], Replacements.ReplacementTo[k]);
  for (const auto& pair : {std::pair<std::string, std::string>{"\xDF", "ss"}, {"\xE4", "ae"},
                           {"\xF6", "oe"}, {"\xFC", "ue"}, {"\xC4", "Ae"}})
    EXPECT_TRUE(pairs.count(pair)) << pair.second;

  LoadWordBase();
  LoadUserSettings();
  LoadBonusSlots();
  EXPECT_TRUE(TakeMessages().empty());
  const TWordBase& b = WordBase;
  EXPECT_GE(b.WordSectionCount, 140);
  EXPECT_LE(b.WordSectionCount, 170);
  int sentences = 0, questions = 0, twoGaps = 0;
  std::set<int> ids;
  for (int w = 1; w <= b.WordCount; ++w) {
    const std::string_view foreign = b.WordForeign[w];
    EXPECT_TRUE(ids.insert(b.WordId[w]).second) << b.WordId[w];
    EXPECT_EQ(b.WordSound[w], std::to_string(b.WordId[w])) << foreign;
    EXPECT_EQ(b.WordKind[w] == 1, w <= b.WordSectionCount) << foreign;
    if (b.WordKind[w] == 1) {
      // A noun has its article, which no other word has, and its plural
      // without the article.
      EXPECT_EQ(b.WordClass[w] == 1, StartsWithArticle(foreign)) << foreign;
      if (b.WordClass[w] == 1) {
        EXPECT_FALSE(b.WordPlural[w].empty()) << foreign;
        EXPECT_FALSE(StartsWithArticle(b.WordPlural[w])) << foreign;
      } else {
        EXPECT_TRUE(b.WordPlural[w].empty()) << foreign;
      }
    } else if (b.WordKind[w] == 2) {
      ++sentences;
      // Gaps for the gap question, three wrong options for the choice, a
      // translation for the translation questions.
      const size_t open = foreign.find('<');
      ASSERT_NE(open, std::string::npos) << foreign;
      const size_t open2 = foreign.find('<', open + 1);
      const int gaps = open2 == std::string::npos ? 1 : 2;
      twoGaps += gaps == 2;
      const std::string_view options = b.WordChoiceOptions[w];
      EXPECT_EQ(std::count(options.begin(), options.end(), '/'), 2) << foreign;
      EXPECT_EQ(static_cast<int>(options.find("...") != std::string::npos), gaps - 1) << foreign;
      const std::string_view lists = b.WordSynonyms[w];
      EXPECT_LT(std::count(lists.begin(), lists.end(), '#'), gaps) << foreign;
      EXPECT_FALSE(b.WordSentenceTranslation[w].empty()) << foreign;
    } else {
      ASSERT_EQ(b.WordKind[w], 3) << foreign;
      ++questions;
      EXPECT_FALSE(b.WordSentenceTranslation[w].empty()) << foreign;
    }
  }
  EXPECT_GE(sentences, 35);
  EXPECT_LE(sentences, 50);
  EXPECT_GE(questions, 5);
  EXPECT_GE(twoGaps, 1);

  // The entry file holds Windows-1250 bytes, which for German letters are
  // those of Windows-1252: "der Fuß", plural "Füße".
  const int foot = IndexOfId(58);
  ASSERT_GE(foot, 1);
  EXPECT_EQ(b.WordForeign[foot], "der Fu\xDF");
  EXPECT_EQ(b.WordPlural[foot], "F\xFC\xDF" "e");

  // Every link leads from a word to a sentence of the base, and every
  // sentence is linked from a word.
  ASSERT_GT(Links.LinkCount, 0);
  std::set<int> linkedSentences;
  for (int k = 1; k <= Links.LinkCount; ++k) {
    const int from = IndexOfId(Links.LinkFrom[k]), to = IndexOfId(Links.LinkTo[k]);
    ASSERT_GE(from, 1) << Links.LinkFrom[k];
    ASSERT_GE(to, 1) << Links.LinkTo[k];
    EXPECT_EQ(b.WordKind[from], 1);
    EXPECT_EQ(b.WordKind[to], 2);
    linkedSentences.insert(to);
  }
  EXPECT_EQ(static_cast<int>(linkedSentences.size()), sentences);

  // Every saved exercise names entries of the base, words or sentences as its
  // code says.
  const auto exercises = SavedExercises();
  EXPECT_GE(exercises.size(), 10u);
  for (const auto& [code, items] : exercises) {
    EXPECT_GE(items.size(), 3u) << code;
    for (const int id : items) {
      const int w = IndexOfId(id);
      ASSERT_GE(w, 1) << code << ": " << id;
      EXPECT_EQ(b.WordKind[w], code[0] == '1' ? 1 : 2) << code << ": " << id;
    }
  }

  // The bonus breaks: proverb cards, the matching game and two picture sets
  // (the look generator draws their pictures; the keys name the files).
  EXPECT_EQ(BonusSlots.BonusSlotKind[1], kBonusSentence);
  EXPECT_GT(BonusSlots.BonusSentenceCount, 10);
  EXPECT_EQ(BonusSlots.BonusSlotKind[2], kBonusMatching);
  EXPECT_EQ(BonusSlots.BonusSlotKind[3], kBonusPictures1);
  EXPECT_EQ(BonusSlots.BonusItemCount[3], BonusSlots.BonusPictures1Count);
  EXPECT_GE(BonusSlots.BonusPictures1Count, 4);
  EXPECT_EQ(BonusSlots.BonusSlotKind[4], kBonusPictures2);
  EXPECT_GE(BonusSlots.BonusPictures2Count, 4);
  for (int i = 1; i <= BonusSlots.BonusPictures1Count; ++i) {
    EXPECT_EQ(BonusSlots.BonusPictures1Key[static_cast<size_t>(i)].substr(0, 2), "01") << i;
    EXPECT_FALSE(BonusSlots.BonusPictures1Caption[static_cast<size_t>(i)].empty()) << i;
  }
  for (int i = 1; i <= BonusSlots.BonusPictures2Count; ++i)
    EXPECT_EQ(BonusSlots.BonusPictures2Key[static_cast<size_t>(i)].substr(0, 2), "02") << i;
  EXPECT_TRUE(TakeMessages().empty());

  const std::string params = test::TempDir::Read(dir / "db/niem_1234/zavr_s.txt");
  ASSERT_TRUE(SaveBaseParameters());
  EXPECT_EQ(test::TempDir::Read(dir / "db/niem_1234/zavr_s.txt"), params);
}

// The dictionary's word file of a base's language holds every word of the
// base with its Id, its recording and the number of its trainer base (the
// meaning behind the grammar marker of its class), and words of its own with
// neither; its sentence file holds the base's sentences and questions with
// their recordings in field 7, none with the Id of a word.
TEST(DemoBaseTest, DictionaryFilesMatchTheBases) {
  struct Case {
    const char* code;
    const char* words;
    const char* sentences;
    std::string_view trainerBase;
  };
  const std::map<int, std::string> markers = {{1, "[1] "}, {2, "[2] "}, {3, "[3] "}, {6, "[6] "}};
  for (const Case& c : {Case{"eng_34", "sba_s.txt", "zda.txt", "1"},
                        Case{"niem_1234", "sbn_s.txt", "zdn.txt", "2"}}) {
    SCOPED_TRACE(c.code);
    test::TempDir dir;
    UseDemoBase(dir, c.code);
    ASSERT_TRUE(LoadBaseParameters());
    LoadWordBase();
    const TWordBase& b = WordBase;

    std::string bytes;
    ASSERT_EQ(ReadDataFile(Paths.ProgramDir + c.words, bytes), ReadResult::Read);
    std::set<int> wordIds, baseWords;
    int own = 0;
    for (const std::string& line : SplitLines(bytes)) {
      EntryLineParts p;
      ASSERT_EQ(ParseEntryLine(TrimView(line), EntryLineFormat::Current, p), nullptr) << line;
      EXPECT_TRUE(wordIds.insert(p.id).second) << line;
      const int w = IndexOfId(p.id);
      if (p.field[8] == c.trainerBase) {
        ASSERT_GE(w, 1) << line;
        ASSERT_LE(w, b.WordSectionCount) << line;
        baseWords.insert(p.id);
        EXPECT_EQ(p.foreign, b.WordForeign[w]) << line;
        EXPECT_EQ(p.field[6], b.WordSound[w]) << line;
        const auto marker = markers.find(b.WordClass[w]);
        const std::string before = marker == markers.end() ? "" : marker->second;
        EXPECT_EQ(p.field[2], before + b.WordMeaning[w]) << line;
      } else {
        ++own;
        EXPECT_EQ(p.field[8], "0") << line;
        EXPECT_LT(w, 1) << line;
        EXPECT_TRUE(p.field[6].empty()) << line;
      }
    }
    EXPECT_EQ(static_cast<int>(baseWords.size()), b.WordSectionCount);
    EXPECT_GE(own, 15);

    ASSERT_EQ(ReadDataFile(Paths.ProgramDir + c.sentences, bytes), ReadResult::Read);
    int sentences = 0;
    for (const std::string& line : SplitLines(bytes)) {
      EntryLineParts p;
      ASSERT_EQ(ParseEntryLine(TrimView(line), EntryLineFormat::Current, p), nullptr) << line;
      ++sentences;
      EXPECT_FALSE(wordIds.count(p.id)) << line;
      const int w = IndexOfId(p.id);
      ASSERT_GT(w, b.WordSectionCount) << line;
      EXPECT_EQ(p.field[7], b.WordSound[w]) << line;
    }
    EXPECT_EQ(sentences, b.WordCount - b.WordSectionCount);
    EXPECT_TRUE(TakeMessages().empty());
  }
}

}  // namespace
}  // namespace zv
