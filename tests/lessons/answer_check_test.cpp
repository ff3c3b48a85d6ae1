/*
 * Runs the answer checking of the lessons through tables of typed answers, expected texts and
 * results. One typed text is judged by CheckTypedAnswer against the expected text, its variants
 * built from replacement pairs, and a list of alternatives that BuildAcceptedAlternatives makes
 * from a word's data. Gap sentences go through the same kinds of match box by box, and the
 * resulting flags then choose the verdict line and the comment text. The lists are compared with
 * their order and repeats, because both decide what survives when a list is full. Texts are
 * single-byte strings, so letters outside ASCII are written as hex escapes.
 */
#include "lessons/logic/answer_check.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/replacement_pairs.h"
#include "core/logic/word_base.h"

namespace zv {
namespace {

using Texts = std::vector<std::string>;

// Fills the table from index 1: the count is raised before it is used as the index, so two pairs
// land in entries 1 and 2 and entry 0 stays untouched. The order given is the order in which
// variants are later built.
TReplacementPairs Pairs(std::initializer_list<std::pair<std::string, std::string>> pairs) {
  TReplacementPairs table;
  for (const auto& [from, to] : pairs) {
    const auto k = static_cast<size_t>(++table.ReplacementCount);
    table.ReplacementFrom[k] = from;
    table.ReplacementTo[k] = to;
  }
  return table;
}

// Relies on a freshly made table counting zero pairs, as Pairs() does when it starts counting.
const TReplacementPairs kNoPairs;

// --- Typed answers ---------------------------------------------------------------

struct TypedCase {
  // Printed when a row fails. The checks are EXPECT, so the remaining rows still run.
  const char* name;
  std::string typed;
  std::string expected;
  bool correct;
  std::string compared;  // the answer as compared
};

TEST(AnswerCheckTyped, ComparesExactlyOnceBothAreSpacedAlike) {
  // Spacing is evened out on both sides: "ja ,nein" loses the blank before the comma and gains one
  // after it, giving "ja, nein". One backslash at the end of the typed text is dropped together
  // with a blank before it, so "house \" becomes "house". Nothing typed is wrong even where
  // nothing is expected. Literals such as "\xF3" "d" are split because d is a hex digit and would
  // otherwise be read into the escape.
  const std::vector<TypedCase> cases = {
      {"same text", "Ich gehe nach Hause.", "Ich gehe nach Hause.", true, "Ich gehe nach Hause."},
      {"doubled blanks", "Ich  gehe   nach Hause.", "Ich gehe nach Hause.", true, "Ich gehe nach Hause."},
      {"blank before the full stop", "Ich gehe nach Hause .", "Ich gehe nach Hause.", true, "Ich gehe nach Hause."},
      {"blank before a comma, none after", "ja ,nein", "ja, nein", true, "ja, nein"},
      {"expected text spaced badly", "ja, nein", " ja ,  nein ", true, "ja, nein"},
      {"blanks at both ends", "  house ", "house", true, "house"},
      {"case differs", "ich gehe nach Hause.", "Ich gehe nach Hause.", false, "ich gehe nach Hause."},
      {"case differs in a Polish letter", "\xA3\xF3" "d\xBC", "\xB3\xF3" "d\xBC", false, "\xA3\xF3" "d\xBC"},
      {"another word", "home", "house", false, "home"},
      {"a trailing backslash", "house\\", "house", true, "house"},
      {"a backslash after a blank", "house \\", "house", true, "house"},
      {"a backslash after a full stop", "Hause.\\", "Hause.", true, "Hause."},
      {"a backslash alone stays", "\\", "\\", true, "\\"},
      {"only the last backslash goes", "a\\\\", "a\\", true, "a\\"},
      {"empty answer", "", "house", false, ""},
      {"empty answer to an empty text", "", "", false, ""},
      {"blanks to an empty text", "   ", "", false, ""},
  };
  for (const TypedCase& c : cases) {
    // No alternatives and no pairs are passed, so only the expected text itself can match and the
    // alternative flag has to stay false in every row.
    const TTypedVerdict v = CheckTypedAnswer(c.typed, c.expected, {}, 6, kNoPairs);
    EXPECT_EQ(v.correct, c.correct) << c.name;
    EXPECT_FALSE(v.alternativeMatched) << c.name;
    // The evened-out text is returned for wrong answers as well, here with its case unchanged.
    EXPECT_EQ(v.lastTypedAnswer, c.compared) << c.name;
  }
}

TEST(AnswerCheckTyped, AlternativesCountExceptInDictationAndVariantsAlways) {
  const TReplacementPairs pairs = Pairs({{"do not", "don't"}});
  const Texts alternatives = {"I do not know!", "no idea"};
  const std::string expected = "I do not know.";
  // Type 5 must refuse what types 6 and 8 take from the list of alternatives, while the variants
  // from the pairs count in all three.
  for (int type : {5, 6, 8}) {
    const bool dictation = type == 5;
    const TTypedVerdict variant = CheckTypedAnswer("I don't know.", expected, alternatives, type, pairs);
    EXPECT_TRUE(variant.correct) << type;
    EXPECT_FALSE(variant.alternativeMatched) << type;

    const TTypedVerdict alternative = CheckTypedAnswer("no  idea", expected, alternatives, type, pairs);
    EXPECT_EQ(alternative.correct, !dictation) << type;
    EXPECT_EQ(alternative.alternativeMatched, !dictation) << type;
    // Holds in dictation too, where the same answer is refused: the text is reported whatever the
    // verdict.
    EXPECT_EQ(alternative.lastTypedAnswer, "no idea");

    // The alternatives are spaced alike too.
    EXPECT_EQ(CheckTypedAnswer("I do not know !", expected, alternatives, type, pairs).correct, !dictation)
        << type;
    // A variant of an alternative is not built.
    EXPECT_FALSE(CheckTypedAnswer("I don't know!", expected, alternatives, type, pairs).correct) << type;
  }
}

// When an answer equals both the expected text and an alternative, the flag stays false. That
// matters further on, since the flag changes the verdict line and the comment text.
TEST(AnswerCheckTyped, TheExpectedTextWinsOverAnAlternativeThatIsTheSame) {
  const TTypedVerdict v = CheckTypedAnswer("house", "house", {"house", "home"}, 6, kNoPairs);
  EXPECT_TRUE(v.correct);
  EXPECT_FALSE(v.alternativeMatched);
}

TEST(AnswerCheckTyped, AnEmptyAnswerIsWrongWhateverWouldEqualIt) {
  // An empty alternative, or a variant that removes the whole text.
  EXPECT_FALSE(CheckTypedAnswer("", "house", {"", " "}, 6, kNoPairs).correct);
  // The pair x to nothing makes an empty variant of "x", and two blanks shrink to an empty answer.
  // The two would be equal, yet the answer is refused.
  EXPECT_FALSE(CheckTypedAnswer("  ", "x", {}, 6, Pairs({{"x", ""}})).correct);
  // Shows that a variant of the same one-letter text is accepted when it is not empty, so the
  // refusal above comes from the empty answer.
  EXPECT_TRUE(CheckTypedAnswer("y", "x", {}, 6, Pairs({{"x", "y"}})).correct);
}

// --- Equivalence variants --------------------------------------------------------

struct VariantCase {
  const char* name;
  std::string expected;
  // In the order they are made, repeats included.
  Texts variants;
};

TEST(AnswerCheckVariants, FirstOccurrenceAndOneLaterOccurrenceOfEachPair) {
  // Later parts are looked for from the second character after the first
  // part's end: an adjacent or overlapping occurrence is not taken.
  const TReplacementPairs pairs = Pairs({{"x", "X"}, {"y", "Y"}, {"aa", "b"}});
  // For "x y" the first pair gives "X y", then with the later y replaced alone "x Y", then both "X
  // Y". The second pair starts again from its own first occurrence and gives "x Y" once more. The
  // repeat is kept and takes up a place in the list. For "aaaa" the search goes on at the fourth
  // character, where "aa" no longer fits.
  const std::vector<VariantCase> cases = {
      {"no left side occurs", "hello", {}},
      {"one pair", "A x B", {"A X B"}},
      {"two pairs, the second later",
       "A x B y",
       {"A X B y", "A x B Y", "A X B Y",  // pair 1, then pair 2 after it
        "A x B Y"}},                      // pair 2 alone (nothing after it)
      {"the second earlier", "y x", {"y X", "Y x", "y X", "Y X"}},
      {"a pair twice", "x x", {"X x", "x X", "X X"}},
      {"only the first two occurrences", "x x x", {"X x x", "x X x", "X X x"}},
      {"adjacent occurrence not taken", "aaaa", {"baa"}},
      {"overlapping occurrence not taken", "aaa", {"ba"}},
      {"one character between is enough", "aa aa", {"b aa", "aa b", "b b"}},
      {"right after the first part, another pair", "xy", {"Xy", "xY"}},
      {"one character between, another pair", "x y", {"X y", "x Y", "X Y", "x Y"}},
  };
  for (const VariantCase& c : cases) EXPECT_EQ(BuildEquivalenceVariants(c.expected, pairs), c.variants) << c.name;
}

TEST(AnswerCheckVariants, LengthsOfBothSidesMayDifferAndBlanksBelongToTheTexts) {
  // The third pair has an empty left side and must be passed over: "never" appears in no result.
  // The blank in " mal" is part of what is replaced, which is how "noch mal" becomes "nochmal".
  const TReplacementPairs pairs = Pairs({{"ss", "\xDF"}, {"ae", ""}, {"", "never"}, {" mal", "mal"}});
  EXPECT_EQ(BuildEquivalenceVariants("Strasse und Gaense", pairs),
            (Texts{"Stra\xDF" "e und Gaense", "Strasse und Gnse", "Stra\xDF" "e und Gnse",
                   "Strasse und Gnse"}));
  EXPECT_EQ(BuildEquivalenceVariants("noch mal", pairs), (Texts{"nochmal"}));
}

TEST(AnswerCheckVariants, PartsReplacedInTheTextAsGivenNotAsSpaced) {
  const TReplacementPairs pairs = Pairs({{"x ,", "Z"}});
  // The left side "x ," occurs only while the blank before the comma is still there. Evening out
  // the spacing before building variants would leave "x," and the pair would find nothing.
  EXPECT_EQ(BuildEquivalenceVariants("a x , b", pairs), (Texts{"a Z b"}));
  EXPECT_TRUE(CheckTypedAnswer("a Z b", "a x , b", {}, 5, pairs).correct);
  // The expected text itself is still compared after spacing, so "a x, b" is accepted beside the
  // variant.
  EXPECT_TRUE(CheckTypedAnswer("a x, b", "a x , b", {}, 5, pairs).correct);
}

TEST(AnswerCheckVariants, AtMostFortyAndEachFurtherOneTakesTheFortieth) {
  // Ten pairs with the same left side: 21 variants each.
  TReplacementPairs pairs;
  // For each pair the first w gives one variant and the second w gives two for each of the ten
  // pairs, so 1 + 2 * 10 = 21. All ten pairs would make 210, far over the limit of 40.
  for (char to = 'A'; to <= 'J'; ++to) {
    const auto k = static_cast<size_t>(++pairs.ReplacementCount);
    pairs.ReplacementFrom[k] = "w";
    pairs.ReplacementTo[k] = std::string(1, to);
  }
  const Texts variants = BuildEquivalenceVariants("w w", pairs);
  // ASSERT rather than EXPECT, because the lines below index up to 39 and would read past the end
  // of a shorter list.
  ASSERT_EQ(variants.size(), 40u);
  EXPECT_EQ(variants[0], "A w");
  EXPECT_EQ(variants[1], "w A");
  EXPECT_EQ(variants[2], "A A");
  EXPECT_EQ(variants[21], "B w");
  EXPECT_EQ(variants[38], "w I");  // the 39th kept as made
  EXPECT_EQ(variants[39], "J J");  // the last one made
  // A variant pushed out is no longer accepted; the last one is.
  EXPECT_FALSE(CheckTypedAnswer("B I", "w w", {}, 5, pairs).correct);
  EXPECT_TRUE(CheckTypedAnswer("J J", "w w", {}, 5, pairs).correct);
  EXPECT_TRUE(CheckTypedAnswer("w I", "w w", {}, 5, pairs).correct);

  // Exactly forty: one pair for "w" and thirteen for "z" give 27 + 13.
  TReplacementPairs forty = Pairs({{"w", "W"}});
  for (char to = 'a'; to <= 'm'; ++to) {
    const auto k = static_cast<size_t>(++forty.ReplacementCount);
    forty.ReplacementFrom[k] = "z";
    forty.ReplacementTo[k] = std::string(1, to);
  }
  // The w pair gives "W z" and then two variants for each of the thirteen letters, 27 in all,
  // ending at index 26 with "W m". The thirteen z pairs add one each, as nothing follows the z.
  // The list is full but nothing is overwritten.
  const Texts all = BuildEquivalenceVariants("w z", forty);
  ASSERT_EQ(all.size(), 40u);
  EXPECT_EQ(all[26], "W m");
  EXPECT_EQ(all[38], "w l");
  EXPECT_EQ(all[39], "w m");
}

// --- Accepted alternatives -------------------------------------------------------

TAlternativeSource Source(std::string list, int type = 6, int language = 1, int wordClass = 1,
                          std::string foreign = "", std::string plural = "") {
  // The default values describe a type 6 question on a word that is not a verb, so a call with
  // only a list gets back just the parts of that list.
  TAlternativeSource s;
  s.list = std::move(list);
  s.questionType = type;
  s.courseLanguage = language;
  s.wordClass = wordClass;
  s.foreign = std::move(foreign);
  s.plural = std::move(plural);
  return s;
}

TEST(AnswerCheckAlternatives, PartsOfTheListTrimmedAndEmptyOnesSkipped) {
  // Blanks are trimmed only at the ends of a part: "c  d" keeps both inner blanks, and evening
  // them out is left to the comparison.
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"", {}},
      {"   ", {}},
      {"home", {"home"}},
      {" home / flat ", {"home", "flat"}},
      {"home//flat", {"home", "flat"}},
      {"home/ /flat/", {"home", "flat"}},
      {"/", {}},
      {"a b/c  d", {"a b", "c  d"}},
  };
  for (const auto& [list, expected] : cases) EXPECT_EQ(BuildAcceptedAlternatives(Source(list)), expected) << list;
  EXPECT_FALSE(CheckTypedAnswer("", "house", BuildAcceptedAlternatives(Source("home//")), 6, kNoPairs).correct);
}

TEST(AnswerCheckAlternatives, AnEnglishVerbInTypeSixAddsTheWordAndTheToForms) {
  // The list comes first, then the foreign word, then the "to " forms in that same order, so three
  // entries become six. An entry that already starts with "to " gets no second form.
  EXPECT_EQ(BuildAcceptedAlternatives(Source("go away/depart", 6, 1, 3, "leave")),
            (Texts{"go away", "depart", "leave", "to go away", "to depart", "to leave"}));
  // Already with "to " in any case: no second one.
  EXPECT_EQ(BuildAcceptedAlternatives(Source("To depart/TO go", 6, 1, 3, "to leave")),
            (Texts{"To depart", "TO go", "to leave"}));
  // "to" without its blank is no "to ".
  EXPECT_EQ(BuildAcceptedAlternatives(Source("", 6, 1, 3, "top")), (Texts{"top", "to top"}));
  EXPECT_EQ(BuildAcceptedAlternatives(Source("", 6, 1, 3, "")), (Texts{}));

  const Texts alternatives = BuildAcceptedAlternatives(Source("go away/depart", 6, 1, 3, "leave"));
  for (const char* typed : {"leave", "to leave", "go away", "to go away", "depart", "to  depart"}) {
    const TTypedVerdict v = CheckTypedAnswer(typed, "opu\x9C" "ci\xE6", alternatives, 6, kNoPairs);
    EXPECT_TRUE(v.correct) << typed;
    EXPECT_TRUE(v.alternativeMatched) << typed;
  }
  // The case of "to " is ignored only when deciding whether to add a form. The comparison itself
  // stays exact, so "To leave" does not match "to leave".
  EXPECT_FALSE(CheckTypedAnswer("To leave", "opu\x9C" "ci\xE6", alternatives, 6, kNoPairs).correct);
}

TEST(AnswerCheckAlternatives, TheToFormsOnlyForEnglishVerbsInTypeSix) {
  // Each call below changes one condition of the verb case: type 5, type 8, language 2, word class
  // 1. Any one of them leaves out the foreign word as well as the "to " forms.
  const Texts plain = {"depart"};
  EXPECT_EQ(BuildAcceptedAlternatives(Source("depart", 5, 1, 3, "leave")), plain);
  EXPECT_EQ(BuildAcceptedAlternatives(Source("depart", 8, 1, 3, "leave")), plain);
  EXPECT_EQ(BuildAcceptedAlternatives(Source("depart", 6, 2, 3, "leave")), plain);
  EXPECT_EQ(BuildAcceptedAlternatives(Source("depart", 6, 1, 1, "leave")), plain);
}

TEST(AnswerCheckAlternatives, AGermanPluralInTypeEightAlsoWithDie) {
  EXPECT_EQ(BuildAcceptedAlternatives(Source("Heime", 8, 2, 1, "das Haus", "H\xE4user")),
            (Texts{"Heime", "die H\xE4user"}));
  // Language 1, type 6 and a blank plural each stop the "die " form from being added.
  EXPECT_EQ(BuildAcceptedAlternatives(Source("", 8, 1, 1, "house", "houses")), (Texts{}));
  EXPECT_EQ(BuildAcceptedAlternatives(Source("", 6, 2, 1, "das Haus", "H\xE4user")), (Texts{}));
  EXPECT_EQ(BuildAcceptedAlternatives(Source("", 8, 2, 1, "das Haus", " ")), (Texts{}));

  const Texts alternatives = BuildAcceptedAlternatives(Source("", 8, 2, 1, "das Haus", "H\xE4user"));
  // The bare plural is accepted as the expected text; only the form with "die " comes from the
  // alternatives and raises the flag.
  EXPECT_TRUE(CheckTypedAnswer("H\xE4user", "H\xE4user", alternatives, 8, kNoPairs).correct);
  const TTypedVerdict v = CheckTypedAnswer("die H\xE4user", "H\xE4user", alternatives, 8, kNoPairs);
  EXPECT_TRUE(v.correct);
  EXPECT_TRUE(v.alternativeMatched);
  EXPECT_FALSE(CheckTypedAnswer("Die H\xE4user", "H\xE4user", alternatives, 8, kNoPairs).correct);
}

TEST(AnswerCheckAlternatives, AtMostNinetyTheRestDropped) {
  std::string list;
  for (int k = 1; k <= 95; ++k) list += "p" + std::to_string(k) + "/";
  const Texts alternatives = BuildAcceptedAlternatives(Source(list));
  ASSERT_EQ(alternatives.size(), 90u);
  EXPECT_EQ(alternatives.back(), "p90");

  // The verb's own forms come after the list and are dropped first.
  std::string verbs;
  // These parts already begin with "to ", so they gain no further forms. 88 parts, "leave" and "to
  // leave" fill exactly 90. One part more in the list leaves room for "leave" only.
  for (int k = 1; k <= 88; ++k) verbs += "to v" + std::to_string(k) + "/";
  EXPECT_EQ(BuildAcceptedAlternatives(Source(verbs, 6, 1, 3, "leave")).back(), "to leave");
  EXPECT_EQ(BuildAcceptedAlternatives(Source(verbs + "to v89", 6, 1, 3, "leave")).back(), "leave");
}

// --- Gap sentence ----------------------------------------------------------------

TEST(AnswerCheckGaps, TheSynonymsSplitAtHashForTheThreeGaps) {
  using Lists = std::array<std::string, 3>;
  // Only the first two hash signs split. The third list takes the rest as it is, so "a#b#c#d" ends
  // with "c#d". Slashes stay in the lists at this step.
  const std::vector<std::pair<std::string, Lists>> cases = {
      {"", {"", "", ""}},
      {"auto/car", {"auto/car", "", ""}},
      {"auto#home", {"auto", "home", ""}},
      {"#home", {"", "home", ""}},
      {"auto##flat", {"auto", "", "flat"}},
      {"a#b#c#d", {"a", "b", "c#d"}},
  };
  for (const auto& [synonyms, lists] : cases) EXPECT_EQ(GapAlternativeLists(synonyms), lists) << synonyms;
}

// Each test gets a fresh fixture object from gtest, so a test may overwrite expected_ and
// synonyms_ before calling Check() without affecting the others.
class AnswerCheckGapSentence : public ::testing::Test {
 protected:
  // The list is left empty because the alternatives of each gap come from synonyms_, passed
  // separately.
  TAlternativeSource source_ = Source("", 12, 2, 5, "Das <Auto> steht vor dem <Haus>.");
  std::array<std::string, 3> expected_ = {"Auto", "Haus", ""};
  std::string synonyms_ = "Wagen/PKW#Heim";

  TGapVerdict Check(std::array<std::string, 3> typed, const TReplacementPairs& pairs = kNoPairs) {
    return CheckGapAnswers(typed, expected_, synonyms_, source_, pairs);
  }
};

TEST_F(AnswerCheckGapSentence, EachGapTakesItsTextOrItsOwnAlternatives) {
  struct Case {
    std::array<std::string, 3> typed;
    bool correct;
    bool alternativeMatched;
  };
  // The two flags are independent: "Wagen" with "Hause" gives a wrong sentence with the
  // alternative flag raised. Code using the result has to look at correct first.
  const std::vector<Case> cases = {
      {{"Auto", "Haus", ""}, true, false},
      {{" Auto ", "Haus ", ""}, true, false},
      {{"Wagen", "Haus", ""}, true, true},
      {{"Auto", "Heim", ""}, true, true},
      {{"PKW", "Heim", ""}, true, true},
      // Lists do not cross over to the other gap.
      {{"Heim", "Haus", ""}, false, false},
      {{"Auto", "Wagen", ""}, false, false},
      // A wrong gap stays wrong beside a gap accepted through an alternative.
      {{"Wagen", "Hause", ""}, false, true},
      {{"auto", "Haus", ""}, false, false},
      // An empty box is wrong where a gap is.
      {{"", "Haus", ""}, false, false},
      // A third box without a gap counts as right whatever is in it.
      {{"Auto", "Haus", "egal"}, true, false},
  };
  for (const Case& c : cases) {
    const TGapVerdict v = Check(c.typed);
    EXPECT_EQ(v.correct, c.correct) << c.typed[0] << "|" << c.typed[1];
    EXPECT_EQ(v.alternativeMatched, c.alternativeMatched) << c.typed[0] << "|" << c.typed[1];
  }
}

TEST_F(AnswerCheckGapSentence, GapsTakeTheirVariantsAndThirdGapItsList) {
  expected_ = {"Auto", "Haus", "gross"};
  synonyms_ = "#Heim#riesig/enorm";
  const TReplacementPairs pairs = Pairs({{"ss", "\xDF"}});
  EXPECT_TRUE(Check({"Auto", "Haus", "gro\xDF"}, pairs).correct);
  EXPECT_TRUE(Check({"Auto", "Heim", "enorm"}, pairs).correct);
  EXPECT_FALSE(Check({"Auto", "Haus", "Heim"}, pairs).correct);
  // Without the pairs the same answer is refused, so the match above rests on the variant of
  // "gross" alone.
  EXPECT_FALSE(Check({"Auto", "Haus", "gro\xDF"}).correct);
}

TEST_F(AnswerCheckGapSentence, SummaryJoinsTheTrimmedBoxesLeavingOutEmptyOnesAfterTheFirst) {
  EXPECT_EQ(Check({" Wagen ", " Heim", ""}).summary, "Wagen; Heim");
  EXPECT_EQ(Check({"Auto", "", "drei"}).summary, "Auto; drei");
  // The first box is put in even when empty, which leaves the separator at the start. An empty
  // second or third box takes its separator away with it.
  EXPECT_EQ(Check({"", "Haus", ""}).summary, "; Haus");
  EXPECT_EQ(Check({"", "", ""}).summary, "");
}

// A box whose expected text is empty counts as right, unlike CheckTypedAnswer, where an empty
// answer to an empty text is wrong.
TEST_F(AnswerCheckGapSentence, ASentenceWithoutGapsIsRight) {
  expected_ = {"", "", ""};
  const TGapVerdict v = Check({"", "", ""});
  EXPECT_TRUE(v.correct);
  EXPECT_FALSE(v.alternativeMatched);
}

// --- Verdict, statistics and comment ---------------------------------------------

TEST(AnswerCheckTexts, VerdictLine) {
  EXPECT_EQ(VerdictText(true, false), "Bardzo dobrze!");
  EXPECT_EQ(VerdictText(true, true),
            "Odpowied\x9F zaakceptowana! Nagranie odtworzysz po klikni\xEA" "ciu na ikonk\xEA.");
  // Once the answer is wrong, the alternative flag no longer changes the text. Gap sentences can
  // produce this combination.
  EXPECT_EQ(VerdictText(false, false), "Poprawnie:");
  EXPECT_EQ(VerdictText(false, true), "Poprawnie:");
}

TEST(AnswerCheckTexts, StatisticsPercentIsTruncatedAndZeroWithoutADivisor) {
  struct Case {
    int correct, wrong, required, items;
    std::array<std::string, 3> labels;
  };
  // The rows agree with a divisor that is the larger of the answers given and required times
  // items. With 2 right, 0 wrong and 3 required, 2 * 100 / 3 gives 66; with 3 right and 1 wrong
  // the four answers outweigh 1 * 3 and give 75. The row of zeros must not divide by zero.
  const std::vector<Case> cases = {
      {2, 0, 3, 1, {" 2", " 0", " 66 %"}},
      {2, 0, 1, 3, {" 2", " 0", " 66 %"}},
      {1, 2, 1, 1, {" 1", " 2", " 33 %"}},
      {3, 1, 1, 3, {" 3", " 1", " 75 %"}},
      {4, 0, 2, 2, {" 4", " 0", " 100 %"}},
      {0, 0, 0, 0, {" 0", " 0", " 0 %"}},
      {0, 5, 1, 10, {" 0", " 5", " 0 %"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LessonStatisticsTexts(c.correct, c.wrong, c.required, c.items), c.labels)
        << c.correct << "/" << c.wrong << "/" << c.required << "/" << c.items;
}

class AnswerCheckComment : public ::testing::Test {
 protected:
  AnswerCheckComment() {
    // The word base is filled by hand from entry 1, the index passed to BuildCommentText below.
    base_.WordCount = 1;
    base_.WordId[1] = 1001;
    base_.WordForeign.Set(1, "to leave");
    base_.WordMeaning.Set(1, "opu\x9C" "ci\xE6");
    base_.WordComment.Set(1, "left, left");
  }
  TWordBase base_;
};

TEST_F(AnswerCheckComment, ByTypeTheCommentTheMeaningAndTheHintLine) {
  struct Case {
    int type;
    std::string text;
    std::string hint;
  };
  const std::string meaning = "opu\x9C" "ci\xE6";
  // Types 1 and 5 put the meaning in the hint line, types 7 to 9 put it before the comment, and
  // type 20 shows neither. The line break is a newline followed by a carriage return, and the
  // order counts because the strings are compared exactly.
  const std::vector<Case> cases = {
      {1, "left, left", meaning},
      {5, "left, left", meaning},
      {7, meaning + "\n\rleft, left", ""},
      {8, meaning + "\n\rleft, left", ""},
      {9, meaning + "\n\rleft, left", ""},
      {2, "left, left", ""},
      {6, "left, left", ""},
      {12, "left, left", ""},
      {19, "left, left", ""},
      {20, "", ""},
  };
  for (const Case& c : cases) {
    // With the flag false, the typed text passed last must not turn up in any of the results.
    const TCommentText comment = BuildCommentText(base_, 1, c.type, false, "typed");
    EXPECT_EQ(comment.text, c.text) << c.type;
    EXPECT_EQ(comment.hintLine, c.hint) << c.type;
  }
}

TEST_F(AnswerCheckComment, AnAcceptedAlternativeIsFollowedByTheForeignTextOrInGapsByTheTyping) {
  EXPECT_EQ(BuildCommentText(base_, 1, 6, true, "depart").text, "to leave<br>left, left");
  // The foreign text goes in front of what the type shows anyway, so in type 8 the meaning still
  // follows it. Only type 12 shows the typing, here in the form of the gap summary.
  EXPECT_EQ(BuildCommentText(base_, 1, 8, true, "x").text, "to leave<br>opu\x9C" "ci\xE6\n\rleft, left");
  EXPECT_EQ(BuildCommentText(base_, 1, 12, true, "Wagen; Heim").text, "Wpisano: Wagen; Heim<br>left, left");
}

}  // namespace
}  // namespace zv
