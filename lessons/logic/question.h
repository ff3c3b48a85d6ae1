// What the lesson screen shows for one practice item in one exercise type:
// the caption, the layout, the question text, the instruction and hint line,
// the answer it is judged against, the options of a choice question and the
// recordings played with the question and after the answer. Also the lesson
// backgrounds and the repetition line. Texts are Windows-1250 bytes.
#pragma once

#include <array>
#include <string>

namespace zv {

struct TWordBase;
struct TRepetitionRecord;
struct TChoiceState;
struct TBackgrounds;
class RandomSource;

// How a question is answered.
enum class TAnswerKind {
  None,        // a type without a question
  Choice,      // an option, by click or its number
  Typed,       // the typing box
  Gaps,        // the gap boxes of the gap sentence
  SelfAssess,  // revealed, then "known" or "still to learn"
  Pronounce,   // recorded and compared, then "known" or "still to learn"
};

struct TQuestion {
  std::string Caption;
  bool WordLayout = true;  // false: the listening layout
  std::string Text;        // the question text (empty: none)
  bool Highlight = false;  // "<" ... ">" shown blue
  int TextLanguage = 1;    // 1 Polish, else the course language
  std::string Instruction;
  std::string Hint;        // the hint line (empty: none)
  std::string ExpectedAnswer;
  TAnswerKind Answer = TAnswerKind::None;
  int OptionCount = 0;     // 3 or 4 shown for a choice question
  int CorrectOption = 0;   // 1..4
  std::array<std::string, 5> Options{};  // places 1..4
  int OptionLanguage = 1;
  std::string QuestionSound;
  std::string AnswerSound;
  bool PlayQuestionSound = false;  // played as the question is shown
  std::string CommentPanelText;
  bool GapSentence = false;  // Text is a gap sentence for the gap boxes
};

// The question of the entry in the exercise type (1..19).
TQuestion BuildQuestion(const TWordBase& base, int word, int type, int courseLanguage,
                        TChoiceState& choices, RandomSource& random);

// What the screen shows once the question is answered (or, for a
// self-assessment, revealed): the question area may change to the foreign
// text, and the answer label shows the expected answer or another text.
struct TAnswerShown {
  bool changeText = false;     // the question area shows `text`
  std::string text;
  bool highlight = false;
  int language = 1;
  bool switchToWordLayout = false;
  std::string answerLabel;     // L_Poprawna
  bool showTranslationLink = false;  // "Pokaż tłumaczenie" of a sentence
};
// revealing: RevealAnswer of a self-assessment; otherwise the answer of a
// check. expected is the question's expected answer as it stands.
TAnswerShown AnswerShown(const TWordBase& base, int word, int type, int courseLanguage,
                         const std::string& expected, bool revealing);

// " rzeczownik ", " przymiotnik ", " czasownik ", " przysłówek " by class
// 1, 2, 3, 6; the empty text for the others.
std::string WordClassName(int wordClass);

// Whether a typed answer equals the expected text once both are spaced alike.
bool TypedAnswerMatches(const std::string& expected, const std::string& typed);

// "P: " + repeat count + " (" + yyyy-mm-dd of the last repetition + ")" for
// an entry in learning; the empty text otherwise.
std::string RepetitionInfoText(const TRepetitionRecord& record);

// Chooses the lesson background for the exercise type and marks it used;
// self-assessment lessons (type 16) walk through the "k_" pictures in order.
// The chosen picture's number; 0 when there is none to choose (an empty list,
// or no "k_" picture for type 16): the lesson then shows "c0.bmp".
int PickLessonBackground(TBackgrounds& backgrounds, int type, RandomSource& random);

}  // namespace zv
