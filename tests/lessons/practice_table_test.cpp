/*
 * Checks how a practice table is filled from a word base, a learner's settings and repetition
 * records, and a list of exercise items, and what is later read from that table. The fixture tests
 * add entries, change settings or records, call Fill and read the types with work through WorkOf;
 * state persists between calls within one test, so the order of the steps matters. New material
 * takes the offered types whose conditions the entry meets, while repetitions go by modes,
 * statuses, marks and a deciding type. Later tests set cells by hand to check the type list, and
 * the last one goes through the program's global state. Slots, items, types and positions count
 * from 1, so index 0 of their arrays is spare.
 */
#include "lessons/logic/practice_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/exercise_list.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"

namespace zv {
namespace {

using Types = std::vector<int>;

// The arrays are indexed with size_t while the tests count in int. A negative argument would wrap
// to a huge index, so callers must pass zero or more.
constexpr size_t At(int i) { return static_cast<size_t>(i); }

// The result is in ascending order, the same order WorkOf produces, so the two can be compared
// directly with ==.
Types AllTypesBut(const Types& left_out) {
  Types types;
  for (int t = 1; t <= kExerciseTypes; ++t)
    if (std::find(left_out.begin(), left_out.end(), t) == left_out.end()) types.push_back(t);
  return types;
}

// Describes one base entry through chained setters. The defaults make a word with no recording,
// translation, plural, choices or gap mark, so a test states just the fields it is about. The
// setters return a reference to the object itself: a chain that starts from a temporary must be
// copied or used within the same statement.
struct Entry {
  int kind = 1;
  std::string foreign = "word";
  std::string sound;
  std::string translation;  // WordSentenceTranslation
  std::string plural;
  std::string choices;
  int wordClass = 0;

  Entry& Kind(int v) { kind = v; return *this; }
  Entry& Foreign(std::string v) { foreign = std::move(v); return *this; }
  Entry& Sound(std::string v) { sound = std::move(v); return *this; }
  Entry& Translation(std::string v) { translation = std::move(v); return *this; }
  Entry& Plural(std::string v) { plural = std::move(v); return *this; }
  Entry& Choices(std::string v) { choices = std::move(v); return *this; }
  Entry& Class(int v) { wordClass = v; return *this; }
};

// A small base, the settings and records of one learner, and an exercise
// list; Fill builds the practice table from them.
class PracticeTableTest : public ::testing::Test {
 protected:
  PracticeTableTest() : base_(std::make_unique<TWordBase>()), records_(std::make_unique<TRepetitions>()) {}

  // Appends the entry to the base and to the exercise list; its slot.
  int Add(const Entry& e) {
    const int slot = ++base_->WordCount;
    // The id must not be 0, because an entry with id 0 counts as deleted and gets no work.
    base_->WordId[slot] = 40000 + slot;
    base_->WordKind[slot] = e.kind;
    base_->WordForeign.Set(slot, e.foreign);
    base_->WordSound.Set(slot, e.sound);
    base_->WordSentenceTranslation.Set(slot, e.translation);
    base_->WordPlural.Set(slot, e.plural);
    base_->WordChoiceOptions.Set(slot, e.choices);
    base_->WordClass[slot] = e.wordClass;
    List(slot);
    return slot;
  }
  // Lists a slot without touching the base, so a test can also list numbers that have no entry.
  // Incrementing first puts item 1 at index 1.
  void List(int slot) { words_[At(++count_)] = slot; }

  void Fill(bool newMaterial) {
    // The source is put together anew from the members on each call, so a change to language_,
    // plural_, required_ or count_ takes effect at the next Fill. The values are matched to the
    // fields by position and must stay in this order.
    const TPracticeSource source{*base_,   settings_,   *records_, language_, plural_,
                                 required_, newMaterial, count_,    words_};
    // table_ is not reset here; whatever an earlier fill or a test left in it is still there when
    // the filling starts.
    FillPracticeTable(table_, source);
  }

  // The types of the item with work.
  Types WorkOf(int item) const {
    // Types come out in ascending number, whatever ExerciseOrder holds. A finished cell, with
    // Remaining 0, is not reported.
    Types types;
    for (int t = 1; t <= kExerciseTypes; ++t)
      if (table_.PracticeCells[At(item)][At(t)].Remaining > 0) types.push_back(t);
    return types;
  }

  void OfferOnly(int kind, const Types& types) {
    // Clearing the row first makes the given types replace the default offer instead of adding to
    // it.
    settings_.ExerciseAvailability[At(kind)].fill(false);
    for (int t : types) settings_.ExerciseAvailability[At(kind)][At(t)] = true;
  }
  void OfferAll() {
    for (int kind = 1; kind <= kAvailabilityRows; ++kind) OfferOnly(kind, AllTypesBut({}));
  }
  TRepetitionRecord& Record(int slot) { return records_->Repetitions[At(slot)]; }
  // Marks are separate from TypeStatus: a type can be marked, not accepted, both or neither, and
  // the repetition modes tell these apart.
  void Mark(int slot, int type) { records_->MarkedExerciseTypes[At(slot)][At(type)] = 1; }

  std::unique_ptr<TWordBase> base_;
  std::unique_ptr<TRepetitions> records_;
  TUserSettings settings_;
  int language_ = 2;
  bool plural_ = true;
  // The number of answers a cell starts with in Remaining. Tests raise it above 1 to show that the
  // value really comes from here.
  int required_ = 1;
  int count_ = 0;
  std::array<int, kMaxExerciseItems + 1> words_{};
  TPracticeTable table_;
};

// A word that meets the condition of every type but 17.
const Entry kRichWord = Entry()
                            .Foreign("der <Hund>")
                            .Class(1)
                            .Sound("12345")
                            .Translation("Der Hund bellt.")
                            .Plural("Hunde")
                            .Choices("Hund;Katze");

TEST_F(PracticeTableTest, NewMaterialOffersTheKindsTypesWhoseConditionsHold) {
  // Differs from kRichWord in the missing recording alone, so the types it lacks, 1, 3 and 5 here
  // and also 9 and 15 under the full offer, are those that need one.
  Entry silent = kRichWord;
  silent.sound = "";
  Add(kRichWord);
  Add(silent);
  Entry sentence = Entry()
                       .Kind(2)
                       .Foreign("Ich <habe> Hunger.")
                       .Sound("s1")
                       .Translation("Jestem g\xB3odny.")
                       .Choices("habe;hat");
  Add(sentence);
  sentence.sound = "";
  Add(sentence);
  Add(Entry().Kind(3).Foreign("Wie alt bist du?"));
  required_ = 2;

  // With the default offer (words 1-6, sentences 10-15, items 17).
  Fill(true);
  EXPECT_EQ(table_.PracticeItemCount, 5);
  EXPECT_EQ(WorkOf(1), (Types{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(WorkOf(2), (Types{2, 4, 6}));
  EXPECT_EQ(WorkOf(3), (Types{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(WorkOf(4), (Types{10, 11, 12, 13, 14}));
  EXPECT_EQ(WorkOf(5), (Types{17}));
  EXPECT_EQ(table_.PracticeCells[1][1].Remaining, 2);
  EXPECT_EQ(table_.PracticeCells[5][17].Remaining, 2);
  // Add lists each entry as it creates it, so item and slot numbers coincide in this test.
  for (int item = 1; item <= 5; ++item) EXPECT_EQ(table_.PracticeItemWord[At(item)], item);

  // Every type offered to every kind: each item gets the types whose
  // conditions its entry meets (16 only words, 17 only items).
  OfferAll();
  Fill(true);
  EXPECT_EQ(WorkOf(1), AllTypesBut({17}));
  EXPECT_EQ(WorkOf(2), AllTypesBut({1, 3, 5, 9, 15, 17}));
  EXPECT_EQ(WorkOf(3), AllTypesBut({7, 8, 16, 17}));  // no plural, no noun
  EXPECT_EQ(WorkOf(4), AllTypesBut({1, 3, 5, 7, 8, 9, 15, 16, 17}));
  EXPECT_EQ(WorkOf(5), (Types{2, 4, 6, 17, 18, 19, 20}));

  // New material keeps the types in their own order.
  for (int position = 1; position <= kExerciseTypes; ++position)
    EXPECT_EQ(table_.ExerciseOrder[At(position)], position);
}

// Each entry adds one or two fields to a bare one, so the expected lists show which field opens
// which type: a recording opens 1, 3, 5 and 9, a translation 13 and 14, both together 15, a plural
// 8, choices 10 and a "<" 11 and 12. Type 7 has a test of its own.
TEST_F(PracticeTableTest, EachConditionOnItsOwn) {
  OfferAll();
  struct Case {
    const char* what;
    Entry entry;
    Types types;  // among those with a condition: 1, 3, 5, 7-17
  };
  // The types missing here, 2, 4, 6, 18, 19 and 20, have no condition on the entry. With
  // everything offered they would turn up for all the cases and are filtered out below.
  const Types conditional{1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  const std::vector<Case> cases = {
      {"bare word", Entry(), {16}},
      {"recording only", Entry().Sound("1"), {1, 3, 5, 9, 16}},
      {"a blank recording counts, except for type 15", Entry().Sound(" ").Translation("t"),
       {1, 3, 5, 9, 13, 14, 16}},
      {"recording and translation", Entry().Sound(" 1 ").Translation("t"), {1, 3, 5, 9, 13, 14, 15, 16}},
      {"plural", Entry().Plural("Hunde"), {8, 16}},
      {"choices", Entry().Choices("a;b"), {10, 16}},
      {"gap mark", Entry().Foreign("a < b"), {11, 12, 16}},
      {"sentence", Entry().Kind(2).Foreign("Satz."), {}},
      {"item", Entry().Kind(3), {17}},
  };
  for (const auto& c : cases) Add(c.entry);
  Fill(true);
  for (size_t i = 0; i < cases.size(); ++i) {
    Types got;
    // Cases count from 0 and items from 1, hence the shift by one.
    for (int t : WorkOf(static_cast<int>(i) + 1))
      if (std::find(conditional.begin(), conditional.end(), t) != conditional.end()) got.push_back(t);
    EXPECT_EQ(got, cases[i].types) << cases[i].what;
  }

  // Plural exercises switched off in the base: no type 8.
  plural_ = false;
  Fill(true);
  // Item 5 is the "plural" case, which had type 8 a moment ago, so the change is due to plural_.
  EXPECT_EQ(table_.PracticeCells[5][8].Remaining, 0);
}

TEST_F(PracticeTableTest, ArticleTypeOnlyForGermanNounsWithTheirArticle) {
  // Type 2 has no condition, so there is offered work in each case. Without it a rejected article
  // would bring in the self-assessment type and blur the result.
  OfferOnly(1, {2, 7});
  struct Case {
    int language;
    int wordClass;
    const char* foreign;
    bool article;
  };
  // The article is recognised in any mix of upper and lower case and may stand alone, as in "dAs".
  // A leading blank, a shorter text or another word such as "den" does not count, and neither does
  // a right article with the wrong language or word class.
  const std::vector<Case> cases = {
      {2, 1, "der Hund", true},   {2, 1, "Der Hund", true},  {2, 1, "die Katze", true},
      {2, 1, "DAS Haus", true},   {2, 1, "dAs", true},        {2, 1, "Hund", false},
      {2, 1, "de", false},        {2, 1, " der Hund", false}, {2, 1, "den Hund", false},
      {1, 1, "der Hund", false},  // another course language
      {3, 1, "Das", false},
      {2, 2, "derb", false},      // an adjective
      {2, 0, "das Haus", false},
  };
  for (const auto& c : cases) {
    language_ = c.language;
    // Both counters go back to zero so that each case reuses slot 1 as item 1. Add overwrites all
    // the fields the previous case set.
    count_ = 0;
    base_->WordCount = 0;
    Add(Entry().Kind(1).Foreign(c.foreign).Class(c.wordClass));
    Fill(true);
    EXPECT_EQ(WorkOf(1), c.article ? (Types{2, 7}) : (Types{2}))
        << c.foreign << " language " << c.language << " class " << c.wordClass;
  }
}

// The fallback depends on the kind: 18 for sentences, 17 for kind 3 and 16 for the rest, including
// kinds that have no row of their own.
TEST_F(PracticeTableTest, AnItemWithoutOfferedWorkGetsItsKindsSelfAssessment) {
  // Only the listening types offered, and no entry has a recording.
  for (int kind = 1; kind <= kAvailabilityRows; ++kind) OfferOnly(kind, {1, 3, 5, 9, 15});
  Add(Entry().Kind(1));
  Add(Entry().Kind(2).Translation("t"));
  Add(Entry().Kind(3));
  Add(Entry().Kind(4));
  Add(Entry().Kind(0));
  Add(Entry().Kind(7));
  // A kind outside 1..4 has no row of offered types: always the fallback.
  required_ = 4;
  Fill(true);
  EXPECT_EQ(WorkOf(1), (Types{16}));
  EXPECT_EQ(WorkOf(2), (Types{18}));
  EXPECT_EQ(WorkOf(3), (Types{17}));
  EXPECT_EQ(WorkOf(4), (Types{16}));
  EXPECT_EQ(WorkOf(5), (Types{16}));
  EXPECT_EQ(WorkOf(6), (Types{16}));
  // The fallback cell starts with the full number of required answers, like an offered type.
  EXPECT_EQ(table_.PracticeCells[2][18].Remaining, 4);

  // Kind 4 has its own row.
  OfferOnly(4, {2});
  settings_.ExerciseAvailability[0][2] = true;  // row 0 is no kind's
  Fill(true);
  EXPECT_EQ(WorkOf(4), (Types{2}));
  // Kind 0 still gets 16 although row 0 now offers type 2, which shows that the row is not
  // consulted for it.
  EXPECT_EQ(WorkOf(5), (Types{16}));

  // In repetitions too the test is whether the work lies in an offered type:
  // the deciding type 6 is not offered for words, so 16 comes on top.
  OfferOnly(1, {2});
  Fill(false);
  EXPECT_EQ(WorkOf(1), (Types{6, 16}));
  // Now the deciding type itself lies in the offer, so the fallback disappears and 6 stands alone.
  OfferOnly(1, {6});
  Fill(false);
  EXPECT_EQ(WorkOf(1), (Types{6}));
}

TEST_F(PracticeTableTest, ItemsWithoutAUsableEntryGetNoWork) {
  OfferAll();
  Add(Entry().Kind(1));
  List(0);                   // no entry
  List(base_->WordCount + 1);  // beyond the base
  const int deleted = Add(Entry().Kind(2));
  // The slot still lies within WordCount; the zero id alone makes the entry unusable.
  base_->WordId[At(deleted)] = 0;
  Add(Entry().Kind(3));
  // The rule holds for both ways of filling, so the same checks run for new material and for
  // repetitions.
  for (bool newMaterial : {true, false}) {
    Fill(newMaterial);
    // Items without work keep their place and are counted. Dropping them would shift the later
    // items away from their positions in the list.
    EXPECT_EQ(table_.PracticeItemCount, 5);
    EXPECT_FALSE(WorkOf(1).empty());
    EXPECT_EQ(WorkOf(2), Types{});
    EXPECT_EQ(WorkOf(3), Types{});
    EXPECT_EQ(WorkOf(4), Types{});
    EXPECT_FALSE(WorkOf(5).empty());
    // The table records the listed number as it is, even for an item that gets no work.
    EXPECT_EQ(table_.PracticeItemWord[2], 0);
    EXPECT_EQ(table_.PracticeItemWord[3], 2);
  }
}

TEST_F(PracticeTableTest, RefillingStartsFromAnEmptyTable) {
  Add(Entry().Kind(1));
  Add(Entry().Kind(1));
  Fill(true);
  // Leaves the traces of a lesson in two cells: one finished after answers, one with an answer but
  // still open.
  table_.PracticeCells[1][2] = {0, 3, 1};
  table_.PracticeCells[2][4] = {1, 1, 0};
  // The list shrinks to one item, so item 2 now lies beyond it. Its old cell and word must be
  // wiped too, not just the rows that are filled again.
  count_ = 1;
  Fill(true);
  EXPECT_EQ(table_.PracticeItemCount, 1);
  // Type 2 is offered and required_ is 1, so the cell is back to one answer remaining with nothing
  // counted against it.
  EXPECT_EQ(table_.PracticeCells[1][2], (TExerciseCell{1, 0, 0}));
  EXPECT_EQ(table_.PracticeCells[2][4], TExerciseCell{});
  EXPECT_EQ(table_.PracticeItemWord[2], 0);
  EXPECT_FALSE(table_.AnyAttempt());
}

// In mode 0 a type is taken when its status is 1 and the entry meets its condition; statuses 0, 2
// and 3 do not bring it in. The deciding type, 6 for words and 12 for sentences, comes on top
// without any status, which is why 6 and 12 are expected although neither was set for its entry.
TEST_F(PracticeTableTest, RepetitionWithDefaultModesTakesTheUnacceptedTypes) {
  const int word = Add(Entry().Kind(1).Foreign("Hund").Choices("a;b").Class(1));
  Record(word).TypeStatus[2] = 1;
  Record(word).TypeStatus[3] = 1;   // no recording
  Record(word).TypeStatus[4] = 2;   // right at the first attempt
  Record(word).TypeStatus[8] = 1;   // no plural
  Record(word).TypeStatus[10] = 1;
  Record(word).TypeStatus[14] = 0;
  Record(word).TypeStatus[17] = 1;  // a word never takes type 17
  Mark(word, 5);                    // marks count in modes 3 and 4 only
  // Types 19 and 20 keep no status: the flags behind type 18 are not theirs.
  Record(word).Known = 1;
  Record(word).InBin = 1;

  const int sentence = Add(Entry().Kind(2).Foreign("Ich <habe> Hunger.").Translation("t"));
  Record(sentence).TypeStatus[13] = 1;
  Record(sentence).TypeStatus[6] = 1;
  Record(sentence).TypeStatus[11] = 3;

  // An item takes only type 17, whatever its record and the modes say.
  const int item = Add(Entry().Kind(3));
  Record(item).TypeStatus[2] = 1;
  Mark(item, 4);

  required_ = 2;
  Fill(false);
  EXPECT_EQ(WorkOf(1), (Types{2, 6, 10}));
  EXPECT_EQ(WorkOf(2), (Types{6, 12, 13}));
  EXPECT_EQ(WorkOf(3), (Types{17}));
  EXPECT_EQ(table_.PracticeCells[1][10].Remaining, 2);
  EXPECT_EQ(table_.ExerciseOrder, RepetitionTypeOrder(settings_));

  // Mode 1 takes a type whatever its status, as long as the condition holds. That adds 4, 16 and
  // 18 to the word, while 3, 5 and 8 still lack a recording or a plural.
  settings_.RepetitionExerciseMode.fill(1);
  settings_.RepetitionExerciseMode[19] = 4;
  // Mode 0 asks for a status and type 20 keeps none, so it is not taken.
  settings_.RepetitionExerciseMode[20] = 0;
  Fill(false);
  EXPECT_EQ(WorkOf(3), (Types{17}));
  EXPECT_EQ(WorkOf(1), (Types{2, 4, 6, 10, 16, 18}));  // 19: only marked, not by the flags
}

TEST_F(PracticeTableTest, RepetitionModesWithStatusesAndMarks) {
  struct Case {
    int mode;
    bool notAccepted;
    bool marked;
    bool taken;
  };
  // The table spells out the modes: 0 takes what is not accepted, 1 takes regardless, 2 takes
  // nothing, 3 takes what is marked, and 4 takes what is either marked or not accepted.
  const std::vector<Case> cases = {
      {0, false, false, false}, {0, true, false, true},  {0, false, true, false}, {0, true, true, true},
      {1, false, false, true},  {1, true, true, true},
      {2, true, false, false},  {2, false, true, false}, {2, true, true, false},
      {3, false, false, false}, {3, true, false, false}, {3, false, true, true},  {3, true, true, true},
      {4, false, false, false}, {4, true, false, true},  {4, false, true, true},  {4, true, true, true},
  };
  // Type 4 puts no condition on a word; its status 2 (right at once) is no
  // "not accepted".
  for (const auto& c : cases) {
    const int slot = Add(Entry().Kind(1));
    Record(slot).TypeStatus[4] = c.notAccepted ? 1 : 2;
    if (c.marked) Mark(slot, 4);
  }
  for (int mode = 0; mode <= 4; ++mode) {
    settings_.RepetitionExerciseMode[4] = mode;
    Fill(false);
    for (size_t i = 0; i < cases.size(); ++i) {
      // The mode belongs to the settings and applies to all the entries at once, so after each
      // fill just the rows written for that mode are checked.
      if (cases[i].mode != mode) continue;
      EXPECT_EQ(table_.PracticeCells[i + 1][4].Remaining, cases[i].taken ? 1 : 0)
          << "mode " << mode << " not accepted " << cases[i].notAccepted << " marked " << cases[i].marked;
      // The lowest type with work is 4 when it was taken and otherwise 6, the deciding type. As 6
      // is present in either case, the list is not empty and front() is valid.
      EXPECT_EQ(WorkOf(static_cast<int>(i) + 1).front(), cases[i].taken ? 4 : 6);
    }
  }
}

TEST_F(PracticeTableTest, RepetitionModesStillNeedTheTypesCondition) {
  const int silent = Add(Entry().Kind(1));
  const int sentence = Add(Entry().Kind(2).Foreign("no gap"));
  settings_.RepetitionExerciseMode.fill(1);
  // Type 6 decides for words, not for sentences. So the word below keeps it in spite of mode 2,
  // while the sentence loses it.
  settings_.RepetitionExerciseMode[6] = 2;   // "none" never stops a deciding type
  settings_.RepetitionExerciseMode[12] = 2;
  Mark(silent, 1);
  // Type 1 is marked, not accepted and in mode 1, yet it stays out because the word has no
  // recording.
  Record(silent).TypeStatus[1] = 1;
  Fill(false);
  EXPECT_EQ(WorkOf(silent), (Types{2, 4, 6, 16, 18, 19, 20}));
  // The sentence's deciding type 12 needs a gap mark; the sentence falls back
  // to type 18, which the default offer for sentences lacks.
  EXPECT_EQ(WorkOf(sentence), (Types{2, 4, 18, 19, 20}));

  // A word decided by self-assessment.
  settings_.WordDecidingExercise = 16;
  settings_.RepetitionExerciseMode.fill(0);
  Fill(false);
  // Type 6 has lost its special place and, in mode 0 with no status, drops out. The default offer
  // for words lacks 16, but the fallback is that same type, so nothing is added.
  EXPECT_EQ(WorkOf(silent), (Types{16}));
}

TEST(PracticeTypeOrderTest, RepetitionOrder) {
  TUserSettings settings;
  auto order = [&] {
    const TTypeOrder o = RepetitionTypeOrder(settings);
    // Index 0 is no position and is skipped; the list then starts with position 1.
    return Types(o.begin() + 1, o.end());
  };
  // The deciding types for words and sentences come first, then 17, 16 and 18, then the remaining
  // types by number.
  EXPECT_EQ(order(), (Types{6, 12, 17, 16, 18, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 19, 20}));

  settings.WordDecidingExercise = 16;
  settings.SentenceDecidingExercise = 18;
  EXPECT_EQ(order(), (Types{16, 18, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20}));

  // A type with mode 2 ("none") is left out; the positions close up.
  settings.RepetitionExerciseMode[5] = 2;
  settings.RepetitionExerciseMode[19] = 2;
  EXPECT_EQ(order(), (Types{16, 18, 17, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 0, 0}));

  // Mode 2 of a deciding or self-assessment type does not leave it out.
  settings = TUserSettings{};
  settings.RepetitionExerciseMode.fill(2);
  EXPECT_EQ(order(), (Types{6, 12, 17, 16, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // A deciding type that is also placed otherwise is placed once.
  settings = TUserSettings{};
  settings.WordDecidingExercise = 17;
  settings.SentenceDecidingExercise = 12;
  // Type 17 leads as the deciding type for words and is not repeated in its usual third place.
  // Type 6, no longer deciding, returns to its place by number.
  EXPECT_EQ(order(), (Types{17, 12, 16, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 19, 20}));
  // Both deciding types are now 12; it takes one position and the others move up.
  settings.WordDecidingExercise = 12;
  EXPECT_EQ(order(), (Types{12, 17, 16, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 19, 20}));
}

// A table of one or more items whose cells are set by hand.
TPracticeTable HandTable(int items, const TTypeOrder& order) {
  // All the cells start out empty, so a test sets just those it needs.
  TPracticeTable table;
  table.PracticeItemCount = items;
  table.ExerciseOrder = order;
  return table;
}

// Puts each type at the position of the same number, so a check can use either one as the index.
TTypeOrder OwnOrder() {
  TTypeOrder order{};
  for (int k = 1; k <= kExerciseTypes; ++k) order[At(k)] = k;
  return order;
}

TEST(PracticeTypeListTest, RepetitionOrderIsListedInTheWindowsOrder) {
  TPracticeTable table = HandTable(1, RepetitionTypeOrder(TUserSettings{}));
  for (int t = 1; t <= kExerciseTypes; ++t) table.PracticeCells[1][At(t)].Remaining = 1;
  // The lines follow positions, not type numbers. In this order position 16 holds type 13 and
  // position 10 holds type 5, so 13 is listed before 5. Types 19 and 20 sit at positions 19 and 20
  // and have work, but get no line.
  const auto lines = ExerciseTypeLines(table);
  Types types;
  for (const auto& line : lines) types.push_back(line.type);
  // Positions 1-9, then 16 and 17, then 10-15, then 18; 19 and 20 never.
  EXPECT_EQ(types, (Types{6, 12, 17, 16, 18, 1, 2, 3, 4, 13, 14, 5, 7, 8, 9, 10, 11, 15}));
  // ASSERT ends the test here if the count is wrong; going on would read lines[17] past the end.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], (TTypeListLine{6, 1, " - Wpisywanie t\xB3umaczenia (1)"}));
  EXPECT_EQ(lines[2].text, " - Tryb QA (1)");
  EXPECT_EQ(lines[17].text, " - Rozumienie ze s\xB3uchu (1)");
}

TEST(PracticeTypeListTest, FinishedTypesStayWithCountZero) {
  TPracticeTable table = HandTable(3, OwnOrder());
  table.PracticeCells[1][2] = {0, 2, 1};  // finished
  table.PracticeCells[2][2] = {0, 1, 1};
  table.PracticeCells[1][6] = {1, 0, 0};
  table.PracticeCells[3][6] = {2, 1, 0};
  table.PracticeCells[2][6] = {0, 0, 0};
  table.PracticeCells[3][17] = {1, 0, 0};
  table.PracticeCells[3][19] = {1, 0, 0};  // position 19 is never listed
  table.PracticeCells[4][4] = {1, 1, 0};   // beyond the items
  table.PracticeCells[2][9] = {0, 0, 1};   // done without an answer: not in play

  // Items are counted, not answers: type 6 has 1 and 2 answers left in two items, which gives 2
  // and not 3. A type stays in play once it has been answered, even with nothing left, as type 2
  // shows.
  const TTypeWork work = CountTypeWork(table);
  EXPECT_EQ(work.TypeItemsLeft[2], 0);
  EXPECT_TRUE(work.TypeInPlay[2]);
  EXPECT_EQ(work.TypeItemsLeft[6], 2);
  EXPECT_EQ(work.TypeItemsLeft[19], 1);
  EXPECT_FALSE(work.TypeInPlay[4]);
  EXPECT_FALSE(work.TypeInPlay[9]);

  const auto lines = ExerciseTypeLines(table);
  const std::vector<TTypeListLine> expected = {
      {2, 0, " - Rozumienie tekstu (0)"},
      {6, 2, " - Wpisywanie t\xB3umaczenia (2)"},
      {17, 1, " - Tryb QA (1)"},
  };
  EXPECT_EQ(lines, expected);
  // The result is an index from 0. The first line, type 2, has count 0, so the line of type 6 at
  // index 1 is the first with work.
  EXPECT_EQ(FirstLineWithWork(lines), 1);

  // Everything finished: the lines stay, none has work.
  table.PracticeCells[1][6] = table.PracticeCells[3][6] = table.PracticeCells[3][17] = {0, 1, 1};
  const auto finished = ExerciseTypeLines(table);
  EXPECT_EQ(finished.size(), 3u);
  // -1 stands for no line with work, for finished lines and for an empty list alike.
  EXPECT_EQ(FirstLineWithWork(finished), -1);
  EXPECT_EQ(FirstLineWithWork({}), -1);
}

TEST(PracticeTypeListTest, EmptyPositionsAndAnEmptyTableGiveNoLines) {
  // All positions but the first stay 0, meaning no type is there; such positions are passed over.
  TTypeOrder order{};
  order[1] = 2;
  TPracticeTable table = HandTable(1, order);
  table.PracticeCells[1][2].Remaining = 1;
  table.PracticeCells[1][3].Remaining = 1;  // at no position
  const auto lines = ExerciseTypeLines(table);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, 2);
  // TypeInPlay is indexed by position, not by type. Type 2 sits at position 1, so its work does
  // not show under index 2.
  EXPECT_FALSE(CountTypeWork(table).TypeInPlay[2]);  // position 2 is empty

  // The cell still has work, but with no items it is not looked at.
  table.PracticeItemCount = 0;
  EXPECT_TRUE(ExerciseTypeLines(table).empty());
}

TEST(PracticeSelectionTextTest, CountsTheListByKind) {
  auto base = std::make_unique<TWordBase>();
  std::array<int, kMaxExerciseItems + 1> words{};
  // Rebuilds the base and the list together: the kind at index i goes to slot i + 1 and is listed
  // as item i + 1. Returns the number of items for the call under test.
  auto list = [&](const std::vector<int>& kinds) {
    base->WordCount = 0;
    words.fill(0);
    for (size_t i = 0; i < kinds.size(); ++i) {
      const int slot = ++base->WordCount;
      base->WordId[At(slot)] = slot;
      base->WordKind[At(slot)] = kinds[i];
      words[i + 1] = slot;
    }
    return static_cast<int>(kinds.size());
  };

  std::vector<int> kinds(12, 1);
  // The sentences are put between the words to show that kinds are counted over the whole list,
  // wherever they stand.
  kinds.insert(kinds.begin() + 5, {2, 2, 2});
  int count = list(kinds);
  EXPECT_EQ(PracticeSelectionText(*base, count, words),
            "Wybrano 15 w tym:\x0A\x0Ds\xB3\xF3wka: 12\x0A\x0Dzdania: 3");

  // Kinds 0 and 4 have no line of their own but belong to the total: 2 + 2 + 1 are named out of 7.
  // The lines come in a fixed order, not in the order of the list.
  count = list({3, 1, 2, 3, 0, 4, 1});
  EXPECT_EQ(PracticeSelectionText(*base, count, words),
            "Wybrano 7 w tym:\n\rs\xB3\xF3wka: 2\n\rtryb QA: 2\n\rzdania: 1");

  count = list({3});
  // Kinds without items get no line. The line break belongs to the line before it, so it remains
  // at the end when no sentences follow.
  EXPECT_EQ(PracticeSelectionText(*base, count, words), "Wybrano 1 w tym:\n\rtryb QA: 1\n\r");
  EXPECT_EQ(PracticeSelectionText(*base, 0, words), "Wybrano 0 w tym:\n\r");

  // A listed slot outside the base counts in the total only.
  words[2] = 0;
  words[3] = base->WordCount + 5;
  EXPECT_EQ(PracticeSelectionText(*base, 3, words), "Wybrano 3 w tym:\n\rtryb QA: 1\n\r");
}

TEST(PracticeTableGlobalsTest, FilledFromTheProgramsState) {
  // The test writes to the program's globals, so the settings and base parameters are copied first
  // and put back at the end. The checks use EXPECT, which carries on after a failure, so the
  // restoring lines are still reached.
  const TUserSettings savedSettings = UserSettings;
  const TBaseParameters savedParams = BaseParams;
  WordBase.Clear();
  WordBase.WordCount = 2;
  WordBase.WordId[1] = 7;
  WordBase.WordKind[1] = 1;
  WordBase.WordForeign.Set(1, "die Katze");
  WordBase.WordClass[1] = 1;
  WordBase.WordId[2] = 8;
  WordBase.WordKind[2] = 3;
  RepetitionRecords.ClearAll();
  UserSettings = TUserSettings{};
  // The default offer for words does not include type 7, so it has to be switched on to see the
  // course language take effect.
  UserSettings.ExerciseAvailability[1][7] = true;
  UserSettings.RequiredAnswersIndex = 1;
  BaseParams.CourseLanguage = 2;
  ExerciseCount = 2;
  ExerciseWords.fill(0);
  // Listed in reverse, so item and slot numbers differ and a mix-up between them would show.
  ExerciseWords[1] = 2;
  ExerciseWords[2] = 1;
  NewMaterialPractice = true;

  TPracticeTable table;
  FillPracticeTable(table, CurrentPracticeSource());
  EXPECT_EQ(table.PracticeItemCount, 2);
  EXPECT_EQ(table.PracticeItemWord[1], 2);
  // RequiredAnswersIndex is an index, not a count: the value 1 stands for two answers.
  EXPECT_EQ(table.PracticeCells[1][17].Remaining, 2);
  EXPECT_EQ(table.PracticeCells[2][7].Remaining, 2);
  EXPECT_EQ(table.PracticeCells[2][1].Remaining, 0);  // no recording

  NewMaterialPractice = false;  // repetitions at intensity one
  FillPracticeTable(table, CurrentPracticeSource());
  EXPECT_EQ(table.PracticeCells[2][6].Remaining, 1);
  // Third place belongs to 17 in the repetition order, after the two deciding types; for new
  // material position 3 would hold type 3.
  EXPECT_EQ(table.ExerciseOrder[3], 17);

  WordBase.Clear();
  ExerciseCount = 0;
  ExerciseWords.fill(0);
  UserSettings = savedSettings;
  BaseParams = savedParams;
}

}  // namespace
}  // namespace zv
