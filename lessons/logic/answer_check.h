// Judging the learner's answers: typed answers against the expected text, its
// equivalence variants (from the course language's replacement pairs) and the
// accepted alternatives stored with the entry; the gap sentence's boxes; the
// verdict texts, the statistics line and the comment text shown after an
// answer. Texts are compared exactly (case and every character count), as
// bytes, after the spacing is made alike. Texts made here are Windows-1250.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;
struct TReplacementPairs;

// Variants are at most this many; alternatives at most this many.
inline constexpr int kMaxVariants = 40;
inline constexpr int kMaxAlternatives = 90;

// The expected text with one or two of its parts replaced by the other side
// of a replacement pair: for each pair in order, its left side's first
// occurrence; then, with that one kept and with it replaced too, the first
// occurrence of each pair's left side that begins at least one character
// after its end (an adjacent or overlapping one does not count). Never built
// from a variant. Once 40 are made, each further one takes the 40th place.
std::vector<std::string> BuildEquivalenceVariants(std::string_view expected, const TReplacementPairs& pairs);

// What the alternatives of a question depend on.
struct TAlternativeSource {
  std::string list;        // "/"-separated (WordSynonyms, or one gap's part of it)
  int questionType = 0;
  int courseLanguage = 1;
  int wordClass = 0;
  std::string foreign;     // WordForeign
  std::string plural;      // WordPlural
};
// The accepted alternatives: the parts of the list, trimmed (empty parts
// skipped); English verbs in type 6 add the foreign word (unless empty) and
// "to " before each alternative not already beginning with "to " (any case);
// German plurals in type 8 add "die " + the plural (unless empty). At most 90:
// any further ones are dropped (the added forms, coming last, first).
std::vector<std::string> BuildAcceptedAlternatives(const TAlternativeSource& source);

// The answer as compared: spaced alike, and a "\" at its end (a slip of the
// finger next to Enter) removed before it is trimmed again.
std::string NormalizeTypedAnswer(std::string_view typed);

struct TTypedVerdict {
  bool correct = false;
  bool alternativeMatched = false;
  std::string lastTypedAnswer;  // the answer as compared
};
// A typed answer (types 5, 6, 8): right when it equals the expected text or
// one of its variants, or (except in dictation, type 5) one of the
// alternatives. An empty answer is never right.
TTypedVerdict CheckTypedAnswer(std::string_view typed, std::string_view expected,
                               const std::vector<std::string>& alternatives, int questionType,
                               const TReplacementPairs& pairs);

// The alternatives of gap 1, 2 and 3: the parts of WordSynonyms split at "#"
// (the rest after the second "#" for gap 3).
std::array<std::string, 3> GapAlternativeLists(std::string_view synonyms);

struct TGapVerdict {
  bool correct = false;
  bool alternativeMatched = false;
  std::string summary;  // the answers joined by "; " (empty ones left out after the first)
};
// The gap sentence (type 12): every gap with an expected text must be right
// (its text, a variant, or one of its own alternatives, built from the
// source with the gap's list); a gap without one counts as right, an empty
// box at a gap as wrong. alternativeMatched tells that some gap was accepted
// through an alternative, even when another gap is wrong.
TGapVerdict CheckGapAnswers(const std::array<std::string, 3>& typed, const std::array<std::string, 3>& expected,
                            std::string_view synonyms, const TAlternativeSource& source,
                            const TReplacementPairs& pairs);

// The verdict line: "Bardzo dobrze!", the accepted-alternative text, or
// "Poprawnie:" for a wrong answer.
std::string VerdictText(bool correct, bool alternativeMatched);
inline constexpr const char* kManualAcceptText = "Odpowied\x9F zaakceptowano! ";
inline constexpr const char* kF5HintText = "Klawisz F5 wy\x9Cwietli Twoj\xB9 odpowied\x9F.";

// " " + correct, " " + wrong, " " + the whole percent (truncated) + " %".
std::array<std::string, 3> LessonStatisticsTexts(int correct, int wrong, int requiredAnswers, int itemsToLearn);

// The comment text after an answer (CommentPanelText), and the hint line that
// types 1 and 5 show with it (empty: none).
struct TCommentText {
  std::string text;
  std::string hintLine;
};
TCommentText BuildCommentText(const TWordBase& base, int word, int questionType, bool alternativeMatched,
                              std::string_view lastTypedAnswer);

}  // namespace zv
