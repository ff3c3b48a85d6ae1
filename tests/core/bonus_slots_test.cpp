/*
 * Exercises the reading of bonus slot headers and the data files they name. The fixture points the
 * global Paths at a temporary base, each test writes its headers and data there, runs a load
 * function and compares the tables, which are filled from index 1. Problems met while loading are
 * read back through TakeMessages. Paths and the messages are shared by the whole process, so they
 * are set up afresh before each load sequence. The last test reads the demo base from the source
 * tree instead of the temporary one.
 */
#include "core/logic/bonus_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// Closes every line with CR LF, the last one too: {"a", "b"} becomes "a\r\nb\r\n". A test that
// needs an unfinished last line has to write its bytes directly.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// A base directory "db/EN" whose files each test writes.
class BonusSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    Paths.BaseCode = "EN";
    // The string is joined without a separator, so dir_.Path() has to end with one. The
    // backslashes are deliberate input: the directory itself is made as "db/EN", and the loader
    // has to find it under this spelling.
    Paths.BaseDir = dir_.Path() + "db\\EN\\";
    std::filesystem::create_directories(dir_ / "db/EN");
    // Messages left by an earlier test would upset the tests that expect an exact number of them,
    // or none.
    ResetFileReports();
    TakeMessages();
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }

  void Write(const std::string& name, const std::string& bytes) {
    dir_.Write("db/EN/" + name, bytes);
  }
  void Header(int slot, const std::string& title, const std::string& kind,
              const std::string& file, const std::string& interval) {
    Write(BonusFile(slot), Lines({title, kind, file, interval}));
  }

  test::TempDir dir_;
  TBonusSlots s_;
};

TEST_F(BonusSlotsTest, KindWordsAreTrimmedAndComparedInLowerCase) {
  struct Case {
    std::string word;
    int kind;
  };
  // " ZD1 " is trimmed to "ZD1", lowered to "zd1" and then matched. The whole word has to match,
  // so "sent" is no short form of "sent1".
  const std::vector<Case> cases = {
      {"sent1", kBonusSentence}, {" ZD1 ", kBonusPictures1}, {"Zd2", kBonusPictures2},
      {"KOJ", kBonusMatching},   {"zd3", kBonusNone},         {"", kBonusNone},
      {"sent", kBonusNone},
  };
  // Both lines are long enough and have enough "=" to be read as a sentence card or as a picture
  // line, so a count of 0 for an unknown kind can't come from unusable data.
  Write("items.txt", Lines({"p17=a=b=Kot=", "Ala ma kota=x.wav=tłum=uwaga="}));
  for (const Case& c : cases) {
    Header(1, "Przerwa", c.word, "items.txt", "3");
    LoadBonusSlots(s_);
    EXPECT_EQ(s_.BonusSlotLoaded[1], 1) << c.word;
    EXPECT_EQ(s_.BonusSlotKind[1], c.kind) << c.word;
    // A slot without a kind gets no items, whatever its data file holds.
    if (c.kind == kBonusNone) {
      EXPECT_EQ(s_.BonusItemCount[1], 0) << c.word;
    }
  }
}

TEST_F(BonusSlotsTest, HeaderFieldsAndIntervals) {
  struct Case {
    std::string interval;
    int expected;
    bool reported;
  };
  // Numbers below 1 are raised to 1 and an empty line gives 1, all without a message. Only text
  // that is no number is reported, and it gives 1 as well.
  const std::vector<Case> cases = {
      {"5", 5, false}, {" 12 ", 12, false}, {"0", 1, false},
      {"-5", 1, false}, {"", 1, false},     {"co 5", 1, true},
  };
  for (const Case& c : cases) {
    ResetFileReports();
    TakeMessages();
    // The title ends in two bytes that are not valid UTF-8. They have to come through unchanged
    // while the spaces around the title and the file name are trimmed.
    Header(2, "  Gra w pary \xb3\xb9", "koj", " dane.txt ", c.interval);
    LoadBonusSlots(s_);
    EXPECT_EQ(s_.BonusInterval[2], c.expected) << c.interval;
    EXPECT_EQ(s_.BonusSlotTitle[2], "Gra w pary \xb3\xb9") << c.interval;
    EXPECT_EQ(s_.BonusSlotFile[2], "dane.txt") << c.interval;
    EXPECT_EQ(s_.BonusSlotKind[2], kBonusMatching);
    // dane.txt is never written. The matching game has no items of its own, and the missing file
    // adds no message to the count below.
    EXPECT_EQ(s_.BonusItemCount[2], 0);
    const std::vector<std::string> messages = TakeMessages();
    // Stops the test on a wrong count, because messages[0] is read next.
    ASSERT_EQ(messages.size(), c.reported ? 1u : 0u) << c.interval;
    if (c.reported) {
      EXPECT_NE(messages[0].find("b2.txt"), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("linii 4"), std::string::npos) << messages[0];
    }
  }
}

TEST_F(BonusSlotsTest, ShortHeaderRepeatsItsLastLine) {
  Write("b1.txt", "Tytu\xb3\r\nkoj");
  LoadBonusSlots(s_);
  EXPECT_EQ(s_.BonusSlotTitle[1], "Tytu\xb3");
  EXPECT_EQ(s_.BonusSlotKind[1], kBonusMatching);
  EXPECT_EQ(s_.BonusSlotFile[1], "koj");
  // The interval line repeats "koj" too: no number, reported on the last line.
  EXPECT_EQ(s_.BonusInterval[1], 1);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("linii 2"), std::string::npos) << messages[0];

  // An existing but empty header still counts as loaded: title and kind are empty, and the
  // interval falls back to 1.
  Write("b1.txt", "");
  LoadBonusSlots(s_);
  EXPECT_EQ(s_.BonusSlotLoaded[1], 1);
  EXPECT_EQ(s_.BonusSlotTitle[1], "");
  EXPECT_EQ(s_.BonusSlotKind[1], kBonusNone);
  EXPECT_EQ(s_.BonusInterval[1], 1);
}

TEST_F(BonusSlotsTest, MissingHeadersLeaveGapsAndReloadingForgetsThePreviousBase) {
  Write("cards.txt", Lines({"One sentence=a.wav=Jedno zdanie=nota="}));
  Header(1, "Sentencje", "sent1", "cards.txt", "4");
  Header(2, "Gra", "koj", "", "6");
  Header(4, "Obrazki", "zd1", "missing.txt", "2");
  Header(7, "Ostatnia", "koj", "", "9");
  LoadBonusSlots(s_);
  // Element 0 is a filler so that the index is the slot number. The list reaches slot 7, so
  // raising kBonusSlots means extending it. Slot 4 loading after the gap at 3 shows that a missing
  // header doesn't end the scan.
  const std::vector<int> loaded = {0, 1, 1, 0, 1, 0, 0, 1};
  for (int n = 1; n <= kBonusSlots; ++n) EXPECT_EQ(s_.BonusSlotLoaded[n], loaded[n]) << n;
  EXPECT_EQ(s_.BonusSlotTitle[3], "");
  EXPECT_EQ(s_.BonusItemCount[1], 1);
  // A missing data file: the slot is loaded, its table empty, nothing told.
  EXPECT_EQ(s_.BonusSlotKind[4], kBonusPictures1);
  EXPECT_EQ(s_.BonusItemCount[4], 0);
  EXPECT_EQ(s_.BonusPictures1Count, 0);
  EXPECT_EQ(s_.BonusInterval[7], 9);
  EXPECT_TRUE(TakeMessages().empty());

  // The next base has only slot 2.
  std::filesystem::remove(dir_ / "db/EN/b1.txt");
  std::filesystem::remove(dir_ / "db/EN/b4.txt");
  std::filesystem::remove(dir_ / "db/EN/b7.txt");
  // Loads into the same s_ as before, so whatever slots 1, 4 and 7 held must be cleared by the
  // load itself.
  LoadBonusSlots(s_);
  for (int n = 1; n <= kBonusSlots; ++n) {
    EXPECT_EQ(s_.BonusSlotLoaded[n], n == 2 ? 1 : 0) << n;
    if (n != 2) {
      EXPECT_EQ(s_.BonusSlotKind[n], kBonusNone) << n;
    }
  }
  // cards.txt is still on disk, but no header names it any more, so the shared sentence table has
  // to be emptied even when no slot fills it.
  EXPECT_EQ(s_.BonusSentenceCount, 0);
}

TEST_F(BonusSlotsTest, PictureLinesGiveKeyAndCaption) {
  struct Case {
    std::string line;
    std::string key;
    std::string caption;
  };
  // For "p17=a=b== Kot ;" field 4 is empty, so the rest after the fourth "=" is taken: " Kot ;"
  // loses its last character and is trimmed to "Kot". An empty key doesn't drop the line.
  const std::vector<Case> cases = {
      {"p17=a=b=Kot=", "p17", "Kot"},
      // Field 4 empty: the caption is what follows the fourth "=" but the last character.
      {"p17=a=b==Kot=", "p17", "Kot"},
      {"p17=a=b== Kot ;", "p17", "Kot"},
      {"  051234 = a = b = Czerwony dom =  ", "051234", "Czerwony dom"},
      {"p18=a=b=", "p18", ""},          // no fourth "="
      {"p19=a=b==", "p19", ""},         // nothing after it
      {"p20=a=b==x", "p20", ""},        // only the last character after it
      {"=a=b=Bez klucza=", "", "Bez klucza"},
      {"p21=a=b=\xa3\xf3" "d\xbc=", "p21", "\xa3\xf3" "d\xbc"},  // bytes as they are
  };
  // The lines to be skipped go in after the second case, not at the end, so a skipped line that
  // used up a row would shift all later keys and fail the comparison.
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(c.line);
  // Skipped: shorter than 6 characters once trimmed, and lines without "=".
  lines.insert(lines.begin() + 2, "p1=ab");
  lines.insert(lines.begin() + 3, "   a=b=c   ");  // 5 characters once trimmed
  lines.insert(lines.begin() + 4, "bez znaku rownosci");
  lines.insert(lines.begin() + 5, "");
  Write("zd.txt", Lines(lines));
  LoadBonusPictures1(s_, "zd.txt");
  ASSERT_EQ(s_.BonusPictures1Count, static_cast<int>(cases.size()));
  std::vector<std::pair<std::string, std::string>> got;
  for (int k = 1; k <= s_.BonusPictures1Count; ++k)
    got.emplace_back(s_.BonusPictures1Key[k], s_.BonusPictures1Caption[k]);
  std::vector<std::pair<std::string, std::string>> want;
  for (const Case& c : cases) want.emplace_back(c.key, c.caption);
  EXPECT_EQ(got, want);

  // The second set is read alike into its own table.
  LoadBonusPictures2(s_, "zd.txt");
  EXPECT_EQ(s_.BonusPictures2Count, s_.BonusPictures1Count);
  EXPECT_EQ(s_.BonusPictures2Caption[1], "Kot");
}

TEST_F(BonusSlotsTest, SentenceCardsTakeFourTrimmedFields) {
  Write("sent.txt", Lines({
                        " It never rains but it pours. = s001.wav = Nieszczęścia chodzą parami. = przysłowie = ",
                        "short",  // under 6 characters: skipped
                        "",
                        "Only the text=",
                        "No separators at all",
                        "Text=rec=Tłumaczenie",  // no closing "=" after the translation
                    }));
  LoadBonusSentences(s_, "sent.txt");
  // Six lines less the two short ones leave four cards. Unlike a picture line, a line without any
  // "=" is kept here, as a card with empty text.
  ASSERT_EQ(s_.BonusSentenceCount, 4);
  EXPECT_EQ(s_.BonusSentenceText[1], "It never rains but it pours.");
  EXPECT_EQ(s_.BonusSentenceSound[1], "s001.wav");
  EXPECT_EQ(s_.BonusSentenceTranslation[1], "Nieszczęścia chodzą parami.");
  EXPECT_EQ(s_.BonusSentenceNote[1], "przysłowie");
  EXPECT_EQ(s_.BonusSentenceText[2], "Only the text");
  EXPECT_EQ(s_.BonusSentenceSound[2], "");
  EXPECT_EQ(s_.BonusSentenceText[3], "");  // a field without its closing "=" is empty
  EXPECT_EQ(s_.BonusSentenceText[4], "Text");
  EXPECT_EQ(s_.BonusSentenceSound[4], "rec");
  EXPECT_EQ(s_.BonusSentenceTranslation[4], "");
}

TEST_F(BonusSlotsTest, TablesStopAtTheirCapacity) {
  std::vector<std::string> lines;
  // 350 lines exceed both limits, 200 sentences and 300 pictures. Both slots read the same file,
  // so the difference comes from the kind alone. The first items are kept and the surplus is
  // dropped without a message.
  for (int k = 1; k <= 350; ++k) lines.push_back("item " + std::to_string(k) + "=r=t=n=");
  Write("many.txt", Lines(lines));
  Header(1, "Zdania", "sent1", "many.txt", "1");
  Header(2, "Obrazki", "zd2", "many.txt", "1");
  LoadBonusSlots(s_);
  EXPECT_EQ(s_.BonusSentenceCount, kMaxBonusSentences);
  EXPECT_EQ(s_.BonusItemCount[1], kMaxBonusSentences);
  EXPECT_EQ(s_.BonusSentenceText[kMaxBonusSentences], "item 200");
  EXPECT_EQ(s_.BonusPictures2Count, kMaxBonusPictures);
  EXPECT_EQ(s_.BonusItemCount[2], kMaxBonusPictures);
  EXPECT_EQ(s_.BonusPictures2Key[kMaxBonusPictures], "item 300");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(BonusSlotsTest, TwoSentenceSlotsShareTheTableAndKeepTheirOwnCounts) {
  Write("first.txt", Lines({"First one=a=b=c=", "First two=a=b=c=", "First three=a=b=c="}));
  Write("second.txt", Lines({"Second one=a=b=c="}));
  Header(1, "Pierwsze", "sent1", "first.txt", "2");
  Header(3, "Drugie", "SENT1", "second.txt", "2");
  LoadBonusSlots(s_);
  EXPECT_EQ(s_.BonusItemCount[1], 3);
  EXPECT_EQ(s_.BonusItemCount[3], 1);
  // Slot 3 loads after slot 1 and replaces the table instead of adding to it: one row, not four.
  // BonusItemCount[1] stays 3, so it is no valid bound for the table once another sentence slot
  // has been loaded.
  EXPECT_EQ(s_.BonusSentenceCount, 1);
  EXPECT_EQ(s_.BonusSentenceText[1], "Second one");
}

TEST_F(BonusSlotsTest, GlobalTableIsFilledByTheStartUpCall) {
  Header(5, "Gra", "koj", "", "8");
  // The call without an argument fills the global BonusSlots and leaves the fixture's s_ alone.
  LoadBonusSlots();
  EXPECT_EQ(BonusSlots.BonusSlotLoaded[5], 1);
  EXPECT_EQ(BonusSlots.BonusInterval[5], 8);
  LoadBonusHeader(5);
  EXPECT_EQ(BonusSlots.BonusSlotTitle[5], "Gra");
}

// The demo base comes with a sentence card slot and the matching game.
TEST(BonusSlotsDemoTest, DemoBaseHasItsSlots) {
  // This test has no fixture, so it sets the paths and clears old messages itself before loading.
  Paths = ProgramPathsData{};
  Paths.ProgramDir = ZV_SOURCE_DIR "/assets/demo/";
  Paths.BaseDir = Paths.ProgramDir + "db\\eng_34\\";
  ResetFileReports();
  TakeMessages();
  TBonusSlots s;
  LoadBonusSlots(s);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(s.BonusSlotLoaded[1], 1);
  EXPECT_EQ(s.BonusSlotKind[1], kBonusSentence);
  EXPECT_EQ(s.BonusSlotFile[1], "sent1.txt");
  EXPECT_GE(s.BonusItemCount[1], 25);
  // Slot 1 is the only sentence slot of the demo, so its own count and that of the shared table
  // agree.
  EXPECT_EQ(s.BonusItemCount[1], s.BonusSentenceCount);
  for (int k = 1; k <= s.BonusSentenceCount; ++k) {
    EXPECT_FALSE(s.BonusSentenceText[k].empty()) << k;
    EXPECT_FALSE(s.BonusSentenceTranslation[k].empty()) << k;
    EXPECT_TRUE(s.BonusSentenceSound[k].empty()) << k;  // the demo has no recordings
  }
  EXPECT_EQ(s.BonusSlotLoaded[2], 1);
  EXPECT_EQ(s.BonusSlotKind[2], kBonusMatching);
  EXPECT_EQ(s.BonusItemCount[2], 0);
  // The two picture sets, each with its own folder of pictures.
  EXPECT_EQ(s.BonusSlotKind[3], kBonusPictures1);
  EXPECT_EQ(s.BonusItemCount[3], s.BonusPictures1Count);
  EXPECT_EQ(s.BonusSlotKind[4], kBonusPictures2);
  EXPECT_EQ(s.BonusItemCount[4], s.BonusPictures2Count);
  for (int k = 1; k <= s.BonusPictures1Count; ++k) {
    // The two sets use different key prefixes, "01" and "02", so data files swapped between slots
    // 3 and 4 would show up here.
    EXPECT_EQ(s.BonusPictures1Key[k].substr(0, 2), "01") << k;
    EXPECT_FALSE(s.BonusPictures1Caption[k].empty()) << k;
  }
  for (int k = 1; k <= s.BonusPictures2Count; ++k) {
    EXPECT_EQ(s.BonusPictures2Key[k].substr(0, 2), "02") << k;
    EXPECT_FALSE(s.BonusPictures2Caption[k].empty()) << k;
  }
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(s.BonusSlotLoaded[n], 1) << n;
    EXPECT_FALSE(s.BonusSlotTitle[n].empty()) << n;
    EXPECT_GE(s.BonusInterval[n], 1) << n;
  }
  // A fifth slot added to the demo base would fail here; this bound and the loop above then have
  // to move together.
  for (int n = 5; n <= kBonusSlots; ++n) EXPECT_EQ(s.BonusSlotLoaded[n], 0) << n;
}

}  // namespace
}  // namespace zv
