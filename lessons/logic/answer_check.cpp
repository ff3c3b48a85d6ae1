#include "lessons/logic/answer_check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/logic/display_text.h"
#include "core/logic/replacement_pairs.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

namespace {

void AddAlternative(std::vector<std::string>& alternatives, std::string alternative) {
  if (static_cast<int>(alternatives.size()) < kMaxAlternatives) alternatives.push_back(std::move(alternative));
}

// Spacing alike only removes bytes up to the blank and puts blanks in: the
// other bytes stay as they are, in their order. Texts that differ in them
// cannot become equal, and most texts compared differ in them.
bool SameVisibleBytes(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (true) {
    while (i < a.size() && static_cast<unsigned char>(a[i]) <= ' ') ++i;
    while (j < b.size() && static_cast<unsigned char>(b[j]) <= ' ') ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (a[i] != b[j]) return false;
    ++i;
    ++j;
  }
}

// Whether the answer (already spaced alike) equals the text once that is
// spaced alike.
bool SameSpaced(std::string_view text, const std::string& answer) {
  return SameVisibleBytes(text, answer) && SpaceAroundPunctuation(text) == answer;
}

// How an answer was matched: not at all, by the expected text or one of its
// variants, or by an accepted alternative.
enum class TMatch { None, Expected, Alternative };

TMatch MatchAnswer(const std::string& answer, std::string_view expected,
                   const std::vector<std::string>& alternatives, bool alternativesAccepted,
                   const TReplacementPairs& pairs) {
  if (answer.empty()) return TMatch::None;
  if (SameSpaced(expected, answer)) return TMatch::Expected;
  for (const std::string& variant : BuildEquivalenceVariants(expected, pairs))
    if (SameSpaced(variant, answer)) return TMatch::Expected;
  if (alternativesAccepted)
    for (const std::string& alternative : alternatives)
      if (SameSpaced(alternative, answer)) return TMatch::Alternative;
  return TMatch::None;
}

}  // namespace

std::vector<std::string> BuildEquivalenceVariants(std::string_view expected, const TReplacementPairs& pairs) {
  // A variant is the text with the part at `at` replaced by `by` and the
  // part at `laterAt` (after the first) by `laterBy`; a part of length 0 at
  // either end stands for none.
  struct Recipe {
    size_t at, length;
    std::string_view by;
    size_t laterAt, laterLength;
    std::string_view laterBy;
  };
  auto build = [expected](const Recipe& r) {
    std::string v;
    v.reserve(expected.size() + r.by.size() + r.laterBy.size());
    v.append(expected.substr(0, r.at));
    v.append(r.by);
    v.append(expected.substr(r.at + r.length, r.laterAt - r.at - r.length));
    v.append(r.laterBy);
    v.append(expected.substr(r.laterAt + r.laterLength));
    return v;
  };
  // Once the list is full each further variant takes the last place, so of
  // those only the last one made is built.
  std::vector<std::string> variants;
  Recipe last{};
  bool full = false;
  auto add = [&](const Recipe& r) {
    if (static_cast<int>(variants.size()) < kMaxVariants - 1) {
      variants.push_back(build(r));
    } else {
      last = r;
      full = true;
    }
  };

  const int count = std::min(pairs.ReplacementCount, static_cast<int>(pairs.ReplacementFrom.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const std::string& from = pairs.ReplacementFrom[static_cast<size_t>(i)];
    if (from.empty()) continue;
    const size_t p = expected.find(from);
    if (p == std::string_view::npos) continue;
    const std::string_view to = pairs.ReplacementTo[static_cast<size_t>(i)];
    add({p, from.size(), to, expected.size(), 0, {}});
    // The later part is looked for from the second character after the end
    // of the first: an occurrence starting right where the first ends (or
    // overlapping it) is not taken.
    const size_t after = p + from.size() + 1;
    if (after >= expected.size()) continue;
    for (int j = 1; j <= count; ++j) {
      const std::string& fromLater = pairs.ReplacementFrom[static_cast<size_t>(j)];
      if (fromLater.empty()) continue;
      const size_t q = expected.find(fromLater, after);
      if (q == std::string_view::npos) continue;
      const std::string_view toLater = pairs.ReplacementTo[static_cast<size_t>(j)];
      add({0, 0, {}, q, fromLater.size(), toLater});
      add({p, from.size(), to, q, fromLater.size(), toLater});
    }
  }
  if (full) variants.push_back(build(last));
  return variants;
}

std::vector<std::string> BuildAcceptedAlternatives(const TAlternativeSource& source) {
  std::vector<std::string> alternatives;
  const std::string_view list = TrimView(source.list);
  if (!list.empty()) {
    size_t from = 0;
    while (true) {
      const size_t slash = list.find('/', from);
      const std::string_view part =
          TrimView(list.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
      if (!part.empty()) AddAlternative(alternatives, std::string(part));
      if (slash == std::string_view::npos) break;
      from = slash + 1;
    }
  }

  if (source.questionType == 6 && source.courseLanguage == 1 && source.wordClass == 3) {
    // An English verb: the infinitive with and without "to ".
    if (!TrimView(source.foreign).empty()) AddAlternative(alternatives, source.foreign);
    const size_t present = alternatives.size();
    for (size_t k = 0; k < present; ++k) {
      const std::string& alternative = alternatives[k];
      if (LowerAscii(std::string_view(alternative).substr(0, 3)) != "to ")
        AddAlternative(alternatives, "to " + alternative);
    }
  }

  if (source.questionType == 8 && source.courseLanguage == 2 && !TrimView(source.plural).empty())
    AddAlternative(alternatives, "die " + source.plural);  // a German plural with its article

  return alternatives;
}

std::string NormalizeTypedAnswer(std::string_view typed) {
  std::string answer = SpaceAroundPunctuation(typed);
  if (answer.size() > 1 && answer.back() == '\\') {
    answer.pop_back();
    answer = SpaceAroundPunctuation(answer);
  }
  return answer;
}

TTypedVerdict CheckTypedAnswer(std::string_view typed, std::string_view expected,
                               const std::vector<std::string>& alternatives, int questionType,
                               const TReplacementPairs& pairs) {
  TTypedVerdict verdict;
  verdict.lastTypedAnswer = NormalizeTypedAnswer(typed);
  // Dictation asks for the very text heard: its alternatives do not count.
  const TMatch match = MatchAnswer(verdict.lastTypedAnswer, expected, alternatives, questionType != 5, pairs);
  verdict.correct = match != TMatch::None;
  verdict.alternativeMatched = match == TMatch::Alternative;
  return verdict;
}

std::array<std::string, 3> GapAlternativeLists(std::string_view synonyms) {
  std::array<std::string, 3> lists;
  const size_t first = synonyms.find('#');
  if (first == std::string_view::npos) {
    lists[0] = synonyms;
    return lists;
  }
  lists[0] = synonyms.substr(0, first);
  const size_t second = synonyms.find('#', first + 1);
  if (second == std::string_view::npos) {
    lists[1] = synonyms.substr(first + 1);
    return lists;
  }
  lists[1] = synonyms.substr(first + 1, second - first - 1);
  lists[2] = synonyms.substr(second + 1);
  return lists;
}

TGapVerdict CheckGapAnswers(const std::array<std::string, 3>& typed, const std::array<std::string, 3>& expected,
                            std::string_view synonyms, const TAlternativeSource& source,
                            const TReplacementPairs& pairs) {
  TGapVerdict verdict;
  verdict.correct = true;
  const std::array<std::string, 3> lists = GapAlternativeLists(synonyms);
  for (size_t k = 0; k < 3; ++k) {
    // A sentence with fewer gaps leaves the rest without an expected text.
    if (expected[k].empty()) continue;
    TAlternativeSource gapSource = source;
    gapSource.list = lists[k];
    const std::string answer = SpaceAroundPunctuation(Trim(typed[k]));
    const TMatch match = MatchAnswer(answer, expected[k], BuildAcceptedAlternatives(gapSource), true, pairs);
    if (match == TMatch::None) verdict.correct = false;
    if (match == TMatch::Alternative) verdict.alternativeMatched = true;
  }
  verdict.summary = Trim(typed[0]);
  for (size_t k = 1; k < 3; ++k) {
    const std::string_view gap = TrimView(typed[k]);
    if (!gap.empty()) {
      verdict.summary += "; ";
      verdict.summary += gap;
    }
  }
  return verdict;
}

std::string VerdictText(bool correct, bool alternativeMatched) {
  if (!correct) return "Poprawnie:";
  if (alternativeMatched)
    return "Odpowied\x9F zaakceptowana! Nagranie odtworzysz po klikni\xEA" "ciu na ikonk\xEA.";
  return "Bardzo dobrze!";
}

std::array<std::string, 3> LessonStatisticsTexts(int correct, int wrong, int requiredAnswers, int itemsToLearn) {
  const long long divisor = static_cast<long long>(requiredAnswers) * itemsToLearn + wrong;
  const long long percent = divisor == 0 ? 0 : 100LL * correct / divisor;
  auto label = [](long long number, std::string_view after) {
    std::string text(1, ' ');
    text += std::to_string(number);
    text += after;
    return text;
  };
  return {label(correct, ""), label(wrong, ""), label(percent, " %")};
}

TCommentText BuildCommentText(const TWordBase& base, int word, int questionType, bool alternativeMatched,
                              std::string_view lastTypedAnswer) {
  TCommentText comment;
  if (word < 1 || word >= static_cast<int>(base.WordForeign.size())) return comment;
  const size_t w = static_cast<size_t>(word);
  // An answer accepted through an alternative: the form the recording says.
  if (alternativeMatched) {
    if (questionType == 12) {
      comment.text = "Wpisano: ";
      comment.text += lastTypedAnswer;
      comment.text += "<br>";
    } else {
      comment.text = base.WordForeign[w] + "<br>";
    }
  }
  switch (questionType) {
    case 1:
    case 5:
      comment.text += base.WordComment[w];
      comment.hintLine = base.WordMeaning[w];
      break;
    case 7:
    case 8:
    case 9:
      comment.text += base.WordMeaning[w];
      comment.text += "\n\r";
      comment.text += base.WordComment[w];
      break;
    default:
      if (questionType >= 1 && questionType <= 19) comment.text += base.WordComment[w];
      break;
  }
  return comment;
}

}  // namespace zv
