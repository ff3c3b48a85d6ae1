#include "lessons/logic/question.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/logic/display_text.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "lessons/logic/choice_options.h"
#include "platform/random_source.h"

namespace zv {
namespace {

class QuestionTest : public ::testing::Test {
 protected:
  QuestionTest() : base_(std::make_unique<TWordBase>()) {}

  int Add(const std::string& foreign, const std::string& meaning, int wordClass = 1, int kind = 1) {
    const int slot = ++base_->WordCount;
    base_->WordId[slot] = slot;
    base_->WordForeign.Set(slot, foreign);
    base_->WordMeaning.Set(slot, meaning);
    base_->WordClass[slot] = wordClass;
    base_->WordKind[slot] = kind;
    return slot;
  }
  TQuestion Ask(int slot, int type, int language = 1) {
    return BuildQuestion(*base_, slot, type, language, choices_, random_);
  }

  std::unique_ptr<TWordBase> base_;
  TChoiceState choices_;
  RandomSource random_;
};

// The article question takes the noun without its article and offers the
// three articles.
TEST_F(QuestionTest, ArticleQuestion) {
  const int slot = Add("Die Katze", "kot");
  const TQuestion q = Ask(slot, 7, 2);
  EXPECT_EQ(q.Text, " Katze");
  EXPECT_EQ(q.ExpectedAnswer, "die");
  EXPECT_EQ(q.Answer, TAnswerKind::Choice);
  EXPECT_EQ(q.OptionCount, 3);
  EXPECT_EQ(q.CorrectOption, 2);
  EXPECT_EQ(q.Options[1], "der");
  EXPECT_EQ(q.Options[4], "");
}

// The sentence choice shows the sentence with its gaps as " ... " and
// expects the gap texts.
TEST_F(QuestionTest, SentenceChoiceGaps) {
  struct Case {
    const char* foreign;
    const char* text;
    const char* expected;
  } cases[] = {
      {"I <have> a <dog> now.", "I ... a ... now.", "have ... dog"},
      {"She <is> here.", "She ... here.", "is"},
      {"No gap here.", "No gap here.", ""},
      // A second "<" before the first gap closes: one gap.
      {"A <b <c> d.", "A ... d.", "b <c"},
  };
  for (const Case& c : cases) {
    const int slot = Add(c.foreign, "zdanie", 5, 2);
    base_->WordChoiceOptions.Set(slot, "x/y");
    const TQuestion q = Ask(slot, 10);
    EXPECT_EQ(q.Text, c.text) << c.foreign;
    EXPECT_EQ(q.ExpectedAnswer, c.expected) << c.foreign;
    EXPECT_EQ(q.Options[q.CorrectOption], choices_.SentenceOptions[q.CorrectOption]);
  }
}

// Instructions that depend on the entry.
TEST_F(QuestionTest, InstructionsByEntry) {
  EXPECT_EQ(Ask(Add("quickly", "szybko", 6), 16).Instruction, "Podaj t\xB3umaczenie (przys\xB3\xF3wek).");
  EXPECT_EQ(Ask(Add("hello", "cze\x9C\xE6", 4), 16).Instruction, "Podaj t\xB3umaczenie.");
  EXPECT_EQ(Ask(Add("house", "dom", 1), 9).Instruction, "Nagraj us\xB3yszane s\xB3owo.");
  EXPECT_EQ(Ask(Add("give up", "podda\xE6 si\xEA", 3), 9).Instruction, "Nagraj us\xB3yszane s\xB3owa.");
  EXPECT_EQ(Ask(Add("I am here.", "jestem", 5), 9).Instruction, "Nagraj us\xB3yszane zdanie.");
}

// Captions, instructions, hint lines and expected answers of the types that
// differ by entry and language: an English and a German noun with a hint.
TEST_F(QuestionTest, CaptionsInstructionsHintsAndAnswers) {
  const int en = Add("table", "st\xF3\xB3", 1);
  base_->WordHint.Set(en, " furniture ");
  const int de = Add("der Tisch", "st\xF3\xB3", 1);
  base_->WordHint.Set(de, "Möbel");
  base_->WordPlural.Set(de, "Tische");
  struct Case {
    int slot, type, language;
    const char* caption;
    const char* instruction;
    const char* hint;
    const char* expected;
  } cases[] = {
      {en, 3, 1, "Zavrotel 5.0 - Rozumienie ze s\xB3uchu", "Co oznacza? ", "Podpowied\x9F: furniture, rzeczownik ",
       "st\xF3\xB3"},
      {de, 3, 2, "Zavrotel 5.0 - Rozumienie ze s\xB3uchu", "Co oznacza? ", "Podpowied\x9F:  rzeczownik ",
       "st\xF3\xB3"},
      {en, 5, 1, "Zavrotel 5.0 - Dyktando", "Wpisz us\xB3yszane s\xB3owa:", "Podpowied\x9F:  furniture ", "table"},
      {en, 6, 1, "Zavrotel 5.0 - Wpisywanie t\xB3umaczenia", "Wpisz t\xB3umaczenie:", "", "table"},
      {de, 6, 2, "Zavrotel 5.0 - Wpisywanie t\xB3umaczenia", "Wpisz t\xB3umaczenie:", "Podpowied\x9F: Möbel",
       "der Tisch"},
      {de, 7, 2, "Zavrotel 5.0 - Wyb\xF3r rodzajnika", "Jaki rodzajnik?", "", "der"},
      {de, 8, 2, "Zavrotel 5.0 - Wpisywanie liczby mnogiej", "Wpisz liczb\xEA mnog\xB9 rzeczownika:", "", "Tische"},
      {de, 9, 2, "Zavrotel 5.0 - Nauka wymowy", "Nagraj us\xB3yszane s\xB3owa.", "", "der Tisch"},
      {en, 16, 1, "Zavrotel 5.0 - \xC6wiczenie samoocena", "Podaj t\xB3umaczenie (rzeczownik).", "",
       "st\xF3\xB3"},
  };
  for (const Case& c : cases) {
    const TQuestion q = Ask(c.slot, c.type, c.language);
    const std::string where = "type " + std::to_string(c.type) + " language " + std::to_string(c.language);
    EXPECT_EQ(q.Caption, c.caption) << where;
    EXPECT_EQ(q.Instruction, c.instruction) << where;
    EXPECT_EQ(q.Hint, c.hint) << where;
    EXPECT_EQ(q.ExpectedAnswer, c.expected) << where;
  }
  // Recognition by ear has its own caption, given whole.
  EXPECT_EQ(Ask(en, 1).Caption, "Zavrotel - Rozpoznawanie ze s\xB3uchu");
}

// A marked sentence in the question-and-answer type is completed, and no
// recording is played with it; an unmarked one is translated.
TEST_F(QuestionTest, QuestionAndAnswerSentences) {
  const int marked = Add("I <live> here.", "mieszkam", 5, 2);
  const TQuestion m = Ask(marked, 18);
  EXPECT_EQ(m.Text, HideMarked("I <live> here.") + " (mieszkam)");
  EXPECT_EQ(m.Instruction, "Uzupe\xB3nij.");
  EXPECT_FALSE(m.PlayQuestionSound);
  const int plain = Add("I live here.", "mieszkam tu", 5, 2);
  base_->WordSentenceTranslation.Set(plain, "Mieszkam tutaj.");
  const TQuestion p = Ask(plain, 18);
  EXPECT_EQ(p.Instruction, "Przet\xB3umacz...");
  EXPECT_EQ(p.ExpectedAnswer, "Mieszkam tutaj.");
}

// What the answer shows, by type: the foreign text for listening, the whole
// sentence for the sentence choice and gaps, the meaning of a marked
// sentence in self-assessment.
TEST_F(QuestionTest, WhatTheAnswerShows) {
  const int word = Add("house", "dom");
  const TAnswerShown listening = AnswerShown(*base_, word, 3, 1, "dom", true);
  EXPECT_TRUE(listening.changeText);
  EXPECT_EQ(listening.text, "house");
  EXPECT_EQ(listening.answerLabel, "dom");

  const int sentence = Add("I <live> here.", "mieszka\xE6", 5, 2);
  base_->WordSentenceTranslation.Set(sentence, "Mieszkam tu.");
  const TAnswerShown choice = AnswerShown(*base_, sentence, 10, 1, "live", false);
  EXPECT_EQ(choice.text, "I <live> here. (mieszka\xE6)");
  EXPECT_TRUE(choice.highlight);
  EXPECT_EQ(choice.answerLabel, "");
  EXPECT_TRUE(choice.showTranslationLink);
  const TAnswerShown gaps = AnswerShown(*base_, sentence, 12, 3, "", false);
  EXPECT_EQ(gaps.text, "I <live> here.");  // a third language gets no meaning
  const TAnswerShown self = AnswerShown(*base_, sentence, 16, 1, "x", true);
  EXPECT_EQ(self.answerLabel, "mieszka\xE6");
  EXPECT_FALSE(AnswerShown(*base_, sentence, 13, 1, "x", true).showTranslationLink);
  EXPECT_TRUE(AnswerShown(*base_, sentence, 15, 1, "x", false).switchToWordLayout);
}

// Typed answers are compared once spaced alike, and exactly otherwise.
TEST(QuestionAnswers, TypedAnswersAreSpacedAlike) {
  EXPECT_TRUE(TypedAnswerMatches("Hello, world.", "Hello ,  world ."));
  EXPECT_FALSE(TypedAnswerMatches("Hello", "hello"));
}

TEST(QuestionAnswers, RepetitionLine) {
  TRepetitionRecord r;
  EXPECT_EQ(RepetitionInfoText(r), "");
  r.RepeatCount = 3;
  r.LastDate = 45366;  // 2024-03-15
  EXPECT_EQ(RepetitionInfoText(r), "P: 3 (2024-03-15)");
}

// Self-assessment lessons walk through the "k_" backgrounds in list order and
// start again when all were used; other lessons draw an unused one.
TEST(LessonBackgrounds, SelfAssessmentWalksTheKPictures) {
  TBackgrounds b;
  b.BackgroundCount = 4;
  b.BackgroundFile[1] = "cw_tla_s\\k_a.jpg";
  b.BackgroundFile[2] = "cw_tla_s\\t_b.jpg";
  b.BackgroundFile[3] = "cw_tla_s\\k_c.jpg";
  b.BackgroundFile[4] = "cw_tla_s\\t_d.jpg";
  b.BackgroundStart = 1;
  RandomSource random;
  EXPECT_EQ(PickLessonBackground(b, 16, random), 3);
  EXPECT_EQ(PickLessonBackground(b, 16, random), 1);  // all used: the first again
  EXPECT_EQ(PickLessonBackground(b, 16, random), 3);

  // Without any "k_" picture, or without pictures, the lesson shows "c0.bmp".
  TBackgrounds plain;
  plain.BackgroundCount = 1;
  plain.BackgroundFile[1] = "cw_tla_s\\t_b.jpg";
  EXPECT_EQ(PickLessonBackground(plain, 16, random), 0);
  EXPECT_EQ(PickLessonBackground(*std::make_unique<TBackgrounds>(), 6, random), 0);

  TBackgrounds other = b;
  other.BackgroundUsed.assign(other.BackgroundUsed.size(), 0);
  other.BackgroundUsed[2] = 1;
  random.Script({1, 3});  // picture 2 is used: the next draw takes picture 4
  EXPECT_EQ(PickLessonBackground(other, 6, random), 4);
  EXPECT_EQ(other.BackgroundUsed[4], 1);
}

}  // namespace
}  // namespace zv
