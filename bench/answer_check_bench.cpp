// Judging one typed answer as a lesson does it: the entry's accepted
// alternatives built from its synonyms field (five of them), the expected
// text's equivalence variants built from the course language's 30
// replacement pairs, and the answer compared with all of them. The expected
// sentence holds many of the pairs' left sides, so the variants reach their
// limit of 40. Argument 0: a wrong answer (every text compared); 1: an answer
// equal to the last alternative; 2: the expected text itself.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/logic/replacement_pairs.h"
#include "lessons/logic/answer_check.h"

namespace {

using namespace zv;

TReplacementPairs GermanPairs() {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"\xDF", "ss"},   {"ss", "\xDF"},     {"\xE4", "ae"},    {"ae", "\xE4"},    {"\xF6", "oe"},
      {"oe", "\xF6"},   {"\xFC", "ue"},     {"ue", "\xFC"},    {"\xC4", "Ae"},    {"Ae", "\xC4"},
      {"\xD6", "Oe"},   {"Oe", "\xD6"},     {"\xDC", "Ue"},    {"Ue", "\xDC"},    {"dass", "da\xDF"},
      {"da\xDF", "dass"}, {"muss", "mu\xDF"}, {"mu\xDF", "muss"}, {"gibt's", "gibt es"}, {"gibt es", "gibt's"},
      {"geht's", "geht es"}, {"geht es", "geht's"}, {"hab'", "habe"}, {"habe", "hab'"}, {"ins", "in das"},
      {"in das", "ins"}, {"zum", "zu dem"}, {"zu dem", "zum"}, {"beim", "bei dem"}, {"bei dem", "beim"},
  };
  TReplacementPairs table;
  for (const auto& [from, to] : pairs) {
    const auto k = static_cast<size_t>(++table.ReplacementCount);
    table.ReplacementFrom[k] = from;
    table.ReplacementTo[k] = to;
  }
  return table;
}

const std::string kExpected =
    "Ich habe geh\xF6rt, dass er \xFC" "ber die Stra\xDF" "e zum B\xE4" "cker gehen muss, "
    "weil es dort gr\xFCne \xC4pfel gibt.";

void BM_JudgeTypedAnswer(benchmark::State& state) {
  const TReplacementPairs pairs = GermanPairs();
  TAlternativeSource source;
  source.list = "Er ist zum B\xE4" "cker gegangen. / Er geht zum B\xE4" "cker. / Er kauft \xC4pfel. / "
                "Er muss \xC4pfel kaufen. / Ich habe geh\xF6rt, dass er zum B\xE4" "cker geht.";
  source.questionType = 6;
  source.courseLanguage = 2;
  source.wordClass = 5;
  const std::vector<std::string> typed = {
      "Ich habe gehoert, dass er ueber die Strasse zum Baecker gehen muss, weil es dort gruene Aepfel gab.",
      "Ich habe geh\xF6rt ,dass er  zum B\xE4" "cker geht.",
      "Ich habe geh\xF6rt, dass er \xFC" "ber die Stra\xDF" "e zum B\xE4" "cker gehen muss, "
      "weil es dort gr\xFCne \xC4pfel gibt.",
  };
  const std::string& answer = typed[static_cast<size_t>(state.range(0))];
  bool correct = false;
  for (auto _ : state) {
    const std::vector<std::string> alternatives = BuildAcceptedAlternatives(source);
    const TTypedVerdict verdict = CheckTypedAnswer(answer, kExpected, alternatives, 6, pairs);
    correct = verdict.correct;
    benchmark::DoNotOptimize(verdict);
  }
  state.counters["pairs"] = pairs.ReplacementCount;
  state.counters["alternatives"] = static_cast<double>(BuildAcceptedAlternatives(source).size());
  state.counters["variants"] = static_cast<double>(BuildEquivalenceVariants(kExpected, pairs).size());
  state.counters["correct"] = correct ? 1 : 0;
}
BENCHMARK(BM_JudgeTypedAnswer)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The variants alone.
void BM_BuildEquivalenceVariants(benchmark::State& state) {
  const TReplacementPairs pairs = GermanPairs();
  for (auto _ : state) benchmark::DoNotOptimize(BuildEquivalenceVariants(kExpected, pairs));
}
BENCHMARK(BM_BuildEquivalenceVariants)->Unit(benchmark::kMicrosecond);

}  // namespace
