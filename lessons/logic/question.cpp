/*
 * Turns an entry and an exercise type into what the lesson screen asks, and later into what it
 * shows once the answer is given. BuildQuestion starts from a default TQuestion and one switch
 * over the type fills in the fields that differ; AnswerShown then takes the expected text back
 * from the caller and decides how the question area and the answer label change. The two switches
 * belong together: what a type hides or asks in the first is what it uncovers in the second, so a
 * change to a type usually concerns both. Entry columns are only read, while the background list
 * keeps its marks and last pick from one call to the next.
 */
#include "lessons/logic/question.h"

#include <algorithm>

#include "core/logic/display_text.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "lessons/logic/choice_options.h"
#include "platform/dates.h"
#include "platform/random_source.h"

namespace zv {

namespace {

constexpr const char* kCaptionPrefix = "Zavrotel 5.0 - ";

std::string Trimmed(std::string_view text) { return std::string(TrimView(text)); }

// The sentence with its gaps as " ... ", and the gap texts joined by " ... ".
void SplitGaps(const std::string& s, std::string& text, std::string& expected) {
  // The closing mark is searched from the opening one onwards, so a stray ">" earlier in the
  // sentence is ignored. Without a complete pair the sentence stays as it is and nothing is
  // expected.
  const size_t p1 = s.find('<');
  const size_t q1 = p1 == std::string::npos ? std::string::npos : s.find('>', p1);
  if (q1 == std::string::npos) {
    text = s;
    expected.clear();
    return;
  }
  const size_t p2 = s.find('<', p1 + 1);
  const size_t q2 = p2 == std::string::npos ? std::string::npos : s.find('>', p2);
  // Two gaps count only when the second opens after the first has closed; otherwise the sentence
  // is handled as having one. "I <have> a <dog>." gives the text "I ... a ... ." and the expected
  // "have ... dog". A third gap would stay in the text with its marks.
  if (p2 != std::string::npos && q2 != std::string::npos && p2 > q1) {
    text = Trimmed(s.substr(0, p1)) + " ... " + Trimmed(s.substr(q1 + 1, p2 - q1 - 1)) + " ... " +
           Trimmed(s.substr(q2 + 1));
    expected = Trimmed(s.substr(p1 + 1, q1 - p1 - 1)) + " ... " + Trimmed(s.substr(p2 + 1, q2 - p2 - 1));
    return;
  }
  text = Trimmed(s.substr(0, p1)) + " ... " + Trimmed(s.substr(q1 + 1));
  expected = Trimmed(s.substr(p1 + 1, q1 - p1 - 1));
}

bool HasBlank(std::string_view text) { return text.find(' ') != std::string_view::npos; }

}  // namespace

// The blanks around each name are part of the result: the type 3 hint puts the name straight after
// a comma and relies on the leading one, while types 16 and 17 trim it for use in brackets.
std::string WordClassName(int wordClass) {
  switch (wordClass) {
    case 1: return " rzeczownik ";
    case 2: return " przymiotnik ";
    case 3: return " czasownik ";
    case 6: return " przys\xB3\xF3wek ";
    default: return std::string();
  }
}

// Slots count from 1, so a word outside 1..WordCount gives the default question, whose Answer is
// None. A type the switch does not know ends the same way, so callers can test Answer for both
// cases.
TQuestion BuildQuestion(const TWordBase& base, int word, int type, int courseLanguage,
                        TChoiceState& choices, RandomSource& random) {
  TQuestion q;
  if (word < 1 || word > base.WordCount) return q;
  const size_t w = static_cast<size_t>(word);
  const ColumnText foreign = base.WordForeign[w];
  const ColumnText meaning = base.WordMeaning[w];
  const ColumnText hint = base.WordHint[w];
  const ColumnText translation = base.WordSentenceTranslation[w];
  const int cls = base.WordClass[w];
  const std::string sound = GetWordSoundPath(base, word);
  const int cl = courseLanguage;
  auto caption = [&q](const std::string& text) { q.Caption = kCaptionPrefix + text; };
  // Offers the recording with the question and after the answer. The play flag is set only when
  // there is a path, so an entry without a recording does not start an empty sound.
  auto soundWithQuestion = [&](bool play) {
    q.QuestionSound = sound;
    q.AnswerSound = sound;
    q.PlayQuestionSound = play && !sound.empty();
  };
  // Leaves QuestionSound empty. It serves the types that ask for the foreign text or a part of it,
  // where hearing the recording beforehand would give the answer away.
  auto soundAfterAnswer = [&] { q.AnswerSound = sound; };
  // Sets up a choice among four options. The pool has to be built before the options, because both
  // calls work on the same choices state; the texts are then copied into the question, places
  // 1..4, so it does not depend on that state later.
  auto choice = [&](int poolKind, const char* tag, const std::string& correct) {
    q.Answer = TAnswerKind::Choice;
    q.OptionCount = 4;
    BuildDistractorPool(choices, base, word, poolKind);
    q.CorrectOption = BuildChoiceOptions(choices, base, tag, correct, random);
    for (int i = 1; i <= 4; ++i) q.Options[static_cast<size_t>(i)] = choices.ChoiceOptions[static_cast<size_t>(i)];
  };
  const std::string className = WordClassName(cls);

  switch (type) {
    case 1:
      q.Caption = "Zavrotel - Rozpoznawanie ze s\xB3uchu";
      // The listening types leave Text empty, since printing the word would answer the question;
      // AnswerShown or the expected answer brings the text later.
      q.WordLayout = false;
      q.TextLanguage = cl;
      // The literal is split because a hex escape takes in every hex digit that follows: joined,
      // the "e" would become part of \xB3. The split in the type 11 instruction is there for the
      // same reason, so keep both when editing.
      q.Instruction = "Co us\xB3ysza\xB3" "e\x9C?";
      q.ExpectedAnswer = foreign;
      choice(1, "ang", foreign);
      q.OptionLanguage = cl;
      soundWithQuestion(true);
      break;
    case 2:
      caption("Rozumienie tekstu");
      q.Text = foreign;
      q.Highlight = true;
      q.TextLanguage = cl;
      q.Instruction = "Co oznacza?";
      q.ExpectedAnswer = meaning;
      choice(2, "pol", meaning);
      soundWithQuestion(true);
      break;
    case 3: {
      caption("Rozumienie ze s\xB3uchu");
      q.WordLayout = false;
      q.TextLanguage = cl;
      q.Instruction = "Co oznacza? ";
      q.ExpectedAnswer = meaning;
      q.Answer = TAnswerKind::SelfAssess;
      // The entry's own hint is used only for course language 1; other languages get just the word
      // class. With neither, Hint stays empty and no hint line is shown.
      const std::string given = cl == 1 ? Trimmed(hint) : std::string();
      if (!given.empty())
        q.Hint = "Podpowied\x9F: " + given + "," + className;
      else if (!className.empty())
        q.Hint = "Podpowied\x9F: " + className;
      soundWithQuestion(true);
      break;
    }
    case 4:
      caption("Wyb\xF3r t\xB3umaczenia");
      q.Text = meaning;
      q.Highlight = true;
      q.Instruction = "Wybierz t\xB3umaczenie:";
      q.ExpectedAnswer = foreign;
      choice(4, "ang", foreign);
      q.OptionLanguage = cl;
      soundAfterAnswer();
      break;
    case 5:
      caption("Dyktando");
      q.WordLayout = false;
      q.Instruction = "Wpisz us\xB3ysz" "ane s\xB3owa:";
      q.ExpectedAnswer = foreign;
      q.Answer = TAnswerKind::Typed;
      q.OptionLanguage = cl;
      if (!hint.empty()) q.Hint = "Podpowied\x9F: " + hint;
      soundWithQuestion(true);
      break;
    case 6:
      caption("Wpisywanie t\xB3umaczenia");
      q.Text = meaning;
      q.Highlight = true;
      q.Instruction = "Wpisz t\xB3umaczenie:";
      q.ExpectedAnswer = foreign;
      q.Answer = TAnswerKind::Typed;
      q.OptionLanguage = cl;
      // Unlike dictation, which gives the hint in every course language, typing a translation
      // gives it only in language 2.
      if (cl == 2 && !hint.empty()) q.Hint = "Podpowied\x9F: " + hint;
      soundAfterAnswer();
      break;
    case 7: {
      caption("Wyb\xF3r rodzajnika");
      // The article is taken to be the first three characters: "der Hund" gives the text " Hund"
      // and the expected answer "der". The size test is needed because substr throws when it
      // starts beyond the end of a shorter text.
      q.Text = foreign.size() > 3 ? foreign.substr(3) : std::string();
      q.TextLanguage = cl;
      q.Instruction = "Jaki rodzajnik?";
      q.ExpectedAnswer = LowerAscii(foreign.substr(0, std::min<size_t>(3, foreign.size())));
      q.Answer = TAnswerKind::Choice;
      q.OptionCount = 3;
      q.Options = {"", "der", "die", "das", ""};
      // Whatever is neither "der" nor "die" selects place 3, so this type relies on entries that
      // begin with an article. The places must match the order of Options above.
      q.CorrectOption = q.ExpectedAnswer == "der" ? 1 : q.ExpectedAnswer == "die" ? 2 : 3;
      q.OptionLanguage = cl;
      q.CommentPanelText = meaning + "<BR>" + base.WordComment[w];
      soundAfterAnswer();
      break;
    }
    case 8:
      caption("Wpisywanie liczby mnogiej");
      q.Text = foreign;
      q.TextLanguage = cl;
      q.Instruction = "Wpisz liczb\xEA mnog\xB9 rzeczownika:";
      q.ExpectedAnswer = base.WordPlural[w];
      q.Answer = TAnswerKind::Typed;
      q.OptionLanguage = cl;
      q.CommentPanelText = meaning + "<br>" + base.WordComment[w];
      // The recording is available with the question but does not start by itself.
      soundWithQuestion(false);
      break;
    case 9:
      caption("Nauka wymowy");
      q.Text = StripMarks(foreign);
      q.TextLanguage = cl;
      // The blank is tested first, so a text without one gets the single-word instruction even in
      // class 5; only longer texts are told apart as a sentence or as words.
      q.Instruction = !HasBlank(foreign) ? "Nagraj us\xB3ysz" "ane s\xB3owo."
                      : cls == 5         ? "Nagraj us\xB3ysz" "ane zdanie."
                                         : "Nagraj us\xB3ysz" "ane s\xB3owa.";
      q.ExpectedAnswer = StripMarks(foreign);
      q.Answer = TAnswerKind::Pronounce;
      q.OptionLanguage = cl;
      q.CommentPanelText = cls == 5 ? base.WordComment[w] : meaning + "<BR>" + base.WordComment[w];
      soundWithQuestion(true);
      break;
    case 10: {
      caption("Zdanie - wyb\xF3r");
      SplitGaps(foreign, q.Text, q.ExpectedAnswer);
      q.TextLanguage = cl;
      q.Instruction = "Wybierz:";
      q.Answer = TAnswerKind::Choice;
      // The options come from the entry's own choice column, not from a pool of other entries, so
      // the expected gap text must be split off before this call.
      q.CorrectOption = BuildSentenceChoiceOptions(choices, base.WordChoiceOptions[w], q.ExpectedAnswer, random);
      for (int i = 1; i <= 4; ++i) q.Options[static_cast<size_t>(i)] = choices.SentenceOptions[static_cast<size_t>(i)];
      // An empty fourth place means the entry supplies only three options to show.
      q.OptionCount = q.Options[4].empty() ? 3 : 4;
      q.OptionLanguage = cl;
      soundAfterAnswer();
      break;
    }
    case 11:
      caption("Zdania - rozumienie");
      q.Text = foreign;
      q.Highlight = true;
      q.TextLanguage = cl;
      q.Instruction = "Co oznacza wyr\xF3\xBFnione wyra\xBF" "enie?";
      q.ExpectedAnswer = meaning;
      q.Answer = TAnswerKind::SelfAssess;
      soundWithQuestion(true);
      break;
    case 12:
      caption("Zdania - wpisywanie");
      q.WordLayout = false;
      q.TextLanguage = cl;
      q.GapSentence = true;
      // Above course language 2 the meaning moves into the instruction and the comment panel;
      // otherwise it follows the sentence in brackets. The "<" and ">" stay in Text and in
      // ExpectedAnswer, as they mark where the gap boxes go.
      if (cl > 2) {
        q.Instruction = "Uzupe\xB3nij zdanie, podpowied\x9F: " + meaning;
        q.Text = foreign;
        q.CommentPanelText = meaning;
      } else {
        q.Instruction = "Uzupe\xB3nij zdanie: ";
        q.Text = foreign + " (" + meaning + ")";
      }
      q.ExpectedAnswer = foreign;
      q.Answer = TAnswerKind::Gaps;
      q.OptionLanguage = cl;
      soundAfterAnswer();
      break;
    case 13:
      caption("Zdania - t\xB3umaczenie");
      q.Text = StripMarks(foreign);
      q.TextLanguage = cl;
      q.Instruction = "Przet\xB3umacz...";
      q.ExpectedAnswer = translation;
      q.Answer = TAnswerKind::SelfAssess;
      soundWithQuestion(true);
      break;
    case 14:
      caption("Zdania - t\xB3umaczenie pl->en");
      q.Text = translation;
      q.Instruction = "Przet\xB3umacz...";
      q.ExpectedAnswer = StripMarks(foreign);
      q.Answer = TAnswerKind::SelfAssess;
      q.OptionLanguage = cl;
      soundAfterAnswer();
      break;
    case 15:
      caption("Zdania - rozumienie ze s\xB3uchu");
      q.WordLayout = false;
      q.TextLanguage = cl;
      q.Instruction = "Pos\xB3uchaj i przet\xB3umacz...";
      q.ExpectedAnswer = translation;
      q.Answer = TAnswerKind::SelfAssess;
      q.OptionLanguage = 0;
      soundWithQuestion(true);
      break;
    // Both types ask the same question; they part in AnswerShown, where only 16 treats a marked
    // sentence specially.
    case 16:
    case 17: {
      caption("\xC6wiczenie samoocena");
      q.Text = foreign;
      q.Highlight = true;
      q.TextLanguage = cl;
      const std::string name = Trimmed(className);
      q.Instruction = name.empty() ? "Podaj t\xB3umaczenie." : "Podaj t\xB3umaczenie (" + name + ").";
      q.ExpectedAnswer = meaning;
      q.Answer = TAnswerKind::SelfAssess;
      soundWithQuestion(true);
      break;
    }
    case 18:
      caption("\xC6wiczenie Pytanie-Odpowied\x9F");
      q.Highlight = true;
      q.TextLanguage = cl;
      q.Answer = TAnswerKind::SelfAssess;
      // A marked sentence is a gap to fill: the marked part is hidden, the full sentence is
      // expected and the recording waits for the answer. An unmarked one is to be translated, so
      // its recording can play at once.
      if (foreign.find('<') != std::string::npos) {
        q.Text = HideMarked(foreign) + (cl < 3 ? " (" + meaning + ")" : std::string());
        q.Instruction = cl < 3 ? "Uzupe\xB3nij." : "Uzupe\xB3nij, podpowied\x9F: " + meaning;
        q.ExpectedAnswer = foreign;
        q.AnswerSound = sound;
      } else {
        q.Text = StripMarks(foreign);
        q.Instruction = "Przet\xB3umacz...";
        q.ExpectedAnswer = translation;
        soundWithQuestion(true);
      }
      break;
    case 19:
      caption("\xC6wiczenie Pytanie-Odpowied\x9F");
      q.Text = meaning;
      q.Highlight = true;
      q.Instruction = "Podaj t\xB3umaczenie:";
      q.ExpectedAnswer = foreign;
      q.Answer = TAnswerKind::SelfAssess;
      q.OptionLanguage = cl;
      soundAfterAnswer();
      break;
    default:
      break;
  }
  return q;
}

// The label starts as the expected answer, and that is also the result for a word out of range.
// The cases below override it only where the question area takes over showing the answer.
TAnswerShown AnswerShown(const TWordBase& base, int word, int type, int courseLanguage,
                         const std::string& expected, bool revealing) {
  TAnswerShown shown;
  shown.answerLabel = expected;
  if (word < 1 || word > base.WordCount) return shown;
  const size_t w = static_cast<size_t>(word);
  const ColumnText foreign = base.WordForeign[w];
  const int cl = courseLanguage;
  auto text = [&shown](std::string t, bool highlight, int language) {
    shown.changeText = true;
    shown.text = std::move(t);
    shown.highlight = highlight;
    shown.language = language;
  };
  const bool markedSentence = base.WordKind[w] == 2 && foreign.find('<') != std::string::npos;
  switch (type) {
    case 3:
    case 9:
      text(foreign, false, cl);
      break;
    case 10:
      if (!revealing) {
        // The whole sentence, gaps filled, appears in the question area, so the label is emptied
        // rather than repeating it. Type 12 does the same.
        shown.answerLabel.clear();
        text(foreign + " (" + base.WordMeaning[w] + ")", true, cl);
      }
      break;
    case 11:
      if (revealing) {
        shown.switchToWordLayout = true;
        text(foreign, true, cl);
      }
      break;
    case 12:
      if (!revealing) {
        shown.answerLabel.clear();
        text(cl < 3 ? foreign + " (" + base.WordMeaning[w] + ")" : foreign, true, cl);
      }
      break;
    case 13:
    case 14:
      // Only the layout changes here: the question text stays and the translation appears in the
      // label.
      if (revealing) shown.switchToWordLayout = true;
      break;
    case 15:
      shown.switchToWordLayout = true;
      text(StripMarks(foreign), true, cl);
      break;
    case 16:
    case 18:
      // The sentence appears with its marked part visible. In type 18 the expected answer was that
      // same sentence, so the label gives the meaning instead; in type 16 the meaning was already
      // expected.
      if (markedSentence) {
        text(foreign, true, cl);
        shown.answerLabel = base.WordMeaning[w];
      }
      break;
    default:
      break;
  }
  // Types 13 to 15 already show the translation as question or answer, so a link to it is left out
  // there.
  shown.showTranslationLink = type != 13 && type != 14 && type != 15 && base.WordKind[w] == 2 &&
                              !base.WordSentenceTranslation[w].empty();
  return shown;
}

// Both sides pass through the same spacing step, so "yes,no" and "yes , no" are meant to compare
// alike; after it the texts must be equal byte for byte.
bool TypedAnswerMatches(const std::string& expected, const std::string& typed) {
  return SpaceAroundPunctuation(expected) == SpaceAroundPunctuation(typed);
}

std::string RepetitionInfoText(const TRepetitionRecord& record) {
  if (record.RepeatCount <= 0) return std::string();
  return "P: " + std::to_string(record.RepeatCount) + " (" + DateToText(record.LastDate) + ")";
}

int PickLessonBackground(TBackgrounds& b, int type, RandomSource& random) {
  if (b.BackgroundCount < 1) return 0;
  // Pictures are numbered from 1, so the last usable number is one below the size of the file
  // list, even when BackgroundCount claims more.
  const int count = std::min<int>(b.BackgroundCount, static_cast<int>(b.BackgroundFile.size()) - 1);
  auto isSelfAssessment = [&b](int i) {
    return b.BackgroundFile[static_cast<size_t>(i)].find("k_") != std::string::npos;
  };
  auto used = [&b](int i) { return b.BackgroundUsed[static_cast<size_t>(i)] != 0; };
  int chosen = 0;
  if (type == 16) {
    // The walk goes on after the last picture chosen for any type, not just for type 16, and does
    // not wrap round by itself. With "k_" pictures 3, 5 and 7 and a start of 5, it takes 7 if
    // unused; the next call finds nothing after 7 and falls through to the restart.
    for (int i = b.BackgroundStart + 1; i <= count && chosen == 0; ++i)
      if (isSelfAssessment(i) && !used(i)) chosen = i;
    if (chosen == 0) {
      // Restarts at the first "k_" picture. The loop runs on after choosing, because the used
      // marks of the other "k_" pictures must be cleared too; marks of ordinary pictures are kept.
      for (int i = 1; i <= count; ++i) {
        if (!isSelfAssessment(i)) continue;
        if (chosen == 0) chosen = i;
        b.BackgroundUsed[static_cast<size_t>(i)] = 0;
      }
    }
    if (chosen == 0) return 0;  // no "k_" picture at all
  } else {
    // At most count random draws, which bounds the search when few pictures are left. Bad luck can
    // miss an unused one; then every mark is cleared, "k_" pictures included, and one more draw is
    // taken as it comes, possibly the previous picture again.
    for (int tries = 0; tries < count && chosen == 0; ++tries) {
      const int i = random.Next(count) + 1;
      if (!used(i)) chosen = i;
    }
    if (chosen == 0) {
      for (int i = 1; i <= count; ++i) b.BackgroundUsed[static_cast<size_t>(i)] = 0;
      chosen = random.Next(count) + 1;
    }
  }
  // Both are stored for the next call: the start for the type 16 walk, the mark against early
  // repeats. It must follow the clearing above, or the chosen picture would lose its mark.
  b.BackgroundStart = chosen;
  b.BackgroundUsed[static_cast<size_t>(chosen)] = 1;
  return chosen;
}

}  // namespace zv
