#include "core/logic/word_base.h"

namespace zv {

TWordBase WordBase;

TWordBase::TWordBase() {
  const size_t n = kMaxEntries + 1;
  for (auto* v : {&WordForeign, &WordMeaning, &WordPlural, &WordSynonyms, &WordComment, &WordSound,
                  &WordQaSound, &WordHint, &WordSecondTranslation, &WordSentenceTranslation,
                  &WordChoiceOptions, &WordSearchText, &WordUserComment, &CorrectionText,
                  &CorrectionHint})
    v->resize(n);
  for (auto* v : {&WordKind, &WordQsFlag, &WordLevel, &WordClass, &WordId, &WordGroup,
                  &WordKindOverride})
    v->resize(n);
  for (auto* v : {&WordOrigin, &WordUsedInGame, &CorrectionChanged}) v->resize(n);
  CorrectionFlags.resize(n);
}

void TWordBase::Clear() {
  *this = TWordBase();
}

int IndexOfId(int id) { return WordBase.Ids.IndexOfId(id); }

}  // namespace zv
