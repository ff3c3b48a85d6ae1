// The options of the lesson's choice questions: four foreign words (types 1
// and 4) or four Polish meanings (type 2), of which three are wrong options
// taken from entries near the one on screen; and the options of the
// sentence-choice question (type 10), stored with the sentence. Texts are
// compared exactly, as bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;
class RandomSource;

// Entries a pool takes in at most; it holds at most as many texts.
inline constexpr int kMaxDistractors = 3999;

struct TChoiceState {
  // Candidate wrong options (each text once, none empty), in the order they
  // were found among the first kMaxDistractors entries visited.
  std::vector<std::string> DistractorPool;
  // The four options of a choice question, places 1..4 (element 0 unused);
  // a place that could not be filled is empty (the window hides it).
  std::array<std::string, 5> ChoiceOptions;
  // The options of the sentence-choice question, places 1..4 shown; place 5
  // may hold a surplus wrong option (element 0 unused).
  std::array<std::string, 7> SentenceOptions;
};

extern TChoiceState Choices;

// The pool for the entry on screen: kind 1 and 4 foreign words, kind 2
// meanings; any other kind leaves it empty. Widens from the entry's class (and
// group) to the whole base when the neighbourhood is too small. The sizes
// that decide it count every entry a step visits, the entry on screen, entries
// of one text and entries found again by a wider step included; the pool
// keeps each text once and the empty text never.
void BuildDistractorPool(TChoiceState& state, const TWordBase& base, int currentWord, int kind);

// Puts the correct text at a random place 1..4 and fills the other places
// with different texts of the pool (or, when the pool holds fewer than four,
// of random entries: foreign words for the tag "ang", else meanings). A place
// gets a bounded number of draws and stays empty when none gives a new text.
// The place of the correct answer.
int BuildChoiceOptions(TChoiceState& state, const TWordBase& base, std::string_view tag,
                       const std::string& correct, RandomSource& random);
int BuildOptionsFromWholeBase(TChoiceState& state, const TWordBase& base, std::string_view tag,
                              const std::string& correct, RandomSource& random);

// The sentence options: up to three wrong options (separated by "/") and the
// correct one at a random place 1..3; "..." gets a blank on each side. The
// place of the correct answer.
int BuildSentenceChoiceOptions(TChoiceState& state, std::string_view wrong, const std::string& correct,
                               RandomSource& random);

}  // namespace zv
