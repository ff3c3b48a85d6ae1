// One lesson of one exercise type over the practice table: the order of the
// items, the counters, which item comes next, how an answer is counted, the
// lesson's result, the lesson menu's actions on the entry on screen, the
// entry's example sentences and comment panel text, and the lesson screen's
// key map. The lesson screen (TForm4) is a view over this.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"

namespace zv {

struct TPracticeTable;
struct TRepetitions;
struct TWordBase;
struct TUserSettings;
struct TLinks;
class RandomSource;

struct TLessonCounters {
  int CorrectCount = 0;
  int WrongCount = 0;
  int ItemsToLearn = 0;  // items with work in the lesson's type at its start
  int ItemsDone = 0;     // items with answers in the lesson's type at its end
  int LessonPercent = 0;
  bool ContinueLesson = false;  // the lesson summary keeps the lesson open
};

extern TLessonCounters LessonCounters;

// --- Order and progress --------------------------------------------------

// Swaps the entries and all 20 cells of items a and b.
void SwapPracticeItems(TPracticeTable& table, int a, int b);
// Swaps a shuffle makes for this many items: 60 % rounded, at least 5, at
// most the item count. (Six tenths of a whole number never end on a half, so
// the halves-to-even rounding of the programs never has to decide.)
int ShuffleSwapCount(int itemCount);
// Shuffles the items 1..PracticeItemCount (more than 4 of them; fewer stay in
// order): swap p = 1..n with a drawn item that is neither p nor the item drawn
// last. A source that keeps giving those items skips that swap after 1000
// draws.
void ShufflePracticeItems(TPracticeTable& table, RandomSource& random);

// Items whose cell of the type has work left / has answers.
int CountItemsToLearn(const TPracticeTable& table, int type);
int CountItemsDone(const TPracticeTable& table, int type);

// The item asked after `current` (0 before the first): the next one round
// the table with work left in the type; 0 when none has any.
int NextPracticePosition(const TPracticeTable& table, int type, int current);

// Counts an answer in the item's cell and in the counters: one attempt more;
// a right answer needs one fewer (Done once none is left). An item or type
// outside the table changes nothing.
void CountAnswer(TPracticeTable& table, int item, int type, bool correct, TLessonCounters& counters);
// A wrong typed answer that the learner accepts as right after all (its
// attempt was counted already).
void AcceptAnswer(TPracticeTable& table, int item, int type, TLessonCounters& counters);

// correct / (required x items to learn + wrong) as a whole percent, halves
// rounded to even; 0 when the divisor is 0.
int LessonPercent(int correct, int wrong, int requiredAnswers, int itemsToLearn);
// Whether a lesson's result is recorded: more than one item answered, or the
// one item of a one-item lesson.
bool ShouldRecordResult(int itemsDone, int itemsToLearn);

// --- The lesson menu -------------------------------------------------------

// What the three actions that end an item need. An item outside
// 1..PracticeItemCount, or one whose entry is outside 1..WordCount or deleted
// (WordId 0), is left alone. "Offered" types are those ExerciseAvailability
// sets for the entry's WordKind (none for a kind outside 1..4); today is taken
// without its time of day. A record the action puts in use raises
// RepetitionCount to its slot, as the scheduler does.
struct TMenuTarget {
  TPracticeTable& table;
  int item;  // CurrentPosition
  TRepetitions& records;
  const TWordBase& base;
  const TUserSettings& settings;
  DayNumber today;
};

// "Do kosza": the item is done in every type offered for its kind, and its
// entry goes to the bin (with a first record when it had hardly any).
void MoveItemToBin(const TMenuTarget& target, TLessonCounters& counters);
// "Zeruj (zapomnij)": the item is done in every offered type without an
// answer counted, and its entry's repetition history is cleared.
void ForgetItem(const TMenuTarget& target);
// "Już umiem!": the item is done in every offered type, and the entry's next
// scheduling gives the known interval.
void MarkItemKnown(const TMenuTarget& target, TLessonCounters& counters);

// The question of "Już umiem!".
std::string KnownQuestionText(int knownInterval);

// A user comment for the edit box ("#" shown as "=") and back ("=" kept as
// "#", marks removed).
std::string CommentForEditing(std::string_view userComment);
std::string CommentFromEditing(std::string_view edited);

// "Zmień na tryb QA": a word becomes a question-and-answer item and back
// (kind and override together), and CommentsModified is set, since the
// override is saved with the user comments. False for a sentence, which keeps
// its kind, and for a slot outside 1..WordCount.
bool SwitchEntryKind(TWordBase& base, int slot);
// The question asked before the switch (Windows-1250).
std::string KindSwitchQuestion(int kind);

// --- Example sentences and the comment panel -------------------------------

inline constexpr int kMaxExamples = 100;
// The entries the links lead to from the entry's Id, in link order, each
// once (an Id held twice counts by its lowest slot), at most 100; none for a
// slot outside 1..WordCount or a deleted entry.
std::vector<int> CollectExampleSentences(const TLinks& links, const TWordBase& base, int slot);
// The example viewer's text of all examples: per example "#S=nnnnn# " when it
// has a recording, "#N=nnnnn# " when it has a translation, its foreign text
// without marks and " @"; then the italic mark-up, trimmed.
std::string ExampleViewerText(const TWordBase& base, const std::vector<int>& examples);

// The comment panel's mark-up for the entry on screen, or the empty text when
// the panel stays hidden. firstExample is 0 when the entry has none.
struct TCommentSource {
  bool answered = false;
  int firstExample = 0;
  bool withTranslation = false;
  bool entryIsSentence = false;  // WordClass 5
  std::string commentPanelText;  // CommentPanelText
  std::string userComment;       // WordUserComment
};
std::string CommentPanelMarkup(const TWordBase& base, const TCommentSource& source);

// --- Keys ------------------------------------------------------------------

// What the lesson screen does; the window carries each action out.
enum class TLessonAction {
  ChooseOption,        // with the option number
  SelfAssessKnown,
  SelfAssessUnknown,
  CloseLesson,
  PlaySound,           // the sound button: the answer's recording when answered, else the question's
  PlayFirstExample,
  Confirm,             // as B_OK
  RevealAnswer,
  ShowHelp,
  ShowGroup,
  AcceptAnswer,
  NextBackground,
  ShowTypedAnswer,
  ToggleId,
  MarkTypes,
  ShowSentenceTranslation,
  ShowExampleTranslation,
  AddComment,
  MoveToBin,
  Forget,
  AlreadyKnown,
};

// What the key map looks at, read afresh before each of its rules.
struct TLessonScreenState {
  bool answered = false;
  bool optionsShown = false;       // L_Odp2 visible
  bool unknownButtonShown = false; // B_Nie_umiesz
  bool knownButtonShown = false;   // B_Umiesz
  bool okShown = false;            // B_OK
  bool checkShown = false;         // B_Sprawdz
  bool acceptShown = false;        // K_Zaakceptuj
  bool exampleSoundShown = false;  // k_graj
  bool sentenceTranslationShown = false;  // k_tlum_zdanie
  bool exampleTranslationShown = false;   // k_tlum
  bool typedAnswerKept = false;    // LastTypedAnswer not empty
  bool marksEnabled = false;       // L_Parametry
  bool binEnabled = false;         // K_Do_kosza
  bool forgetEnabled = false;      // K_zapomnij
  int courseLanguage = 1;
};

enum class TLessonKey { Other, Digit, Escape, Enter, Space, Letter, F1, F2, F3, F4, F5, F6, F8, F9 };
struct TKeyPress {
  TLessonKey key = TLessonKey::Other;
  int digit = 0;       // 0..9 for Digit (main keyboard only)
  char letter = 0;     // 'A'..'Z' for Letter
  bool ctrl = false;   // Ctrl among the held modifiers
  bool onlyCtrl = false;
};

// Runs the key map: its rules are tested in order, each against the state as
// it stands then, and every rule that applies is carried out (one key may do
// several things); a self-assessment by 1 or 2 ends the key press. The option
// passed to perform is the digit for ChooseOption, else 0. Letters count in
// either case.
void RunKeyMap(const TKeyPress& key, const std::function<TLessonScreenState()>& state,
               const std::function<void(TLessonAction action, int option)>& perform);

}  // namespace zv
