/*
 * Keeps the corrections made to words of the open base in a text file, one line per corrected
 * word, keyed by the word's id. Loading needs the word base to be in memory already, because it
 * uses WordCount and turns ids into slots; saving writes the whole file anew from the same tables.
 */
#include "core/logic/corrections.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {
namespace {

std::string CorrectionsFileName() { return Paths.BaseDir + "korekta_dane.txt"; }

constexpr const char* kNotAllCorrectionsRead =
    "nie wszystkie poprawki dało się odczytać przy otwieraniu bazy, zapis utraciłby pozostałe.";

}  // namespace

void LoadCorrections() {
  TWordBase& wb = WordBase;
  const std::string file = CorrectionsFileName();
  std::string bytes;
  if (ReadDataFile(file, bytes) != ReadResult::Read) return;
  const std::vector<std::string> lines = SplitLines(bytes);
  const size_t limit = static_cast<size_t>(wb.WordCount) + 1;
  size_t i = 0;
  for (; i < lines.size() && i < limit; ++i) {
    const std::string line = Trim(lines[i]);
    if (line.size() < 4) continue;
    const std::string idText = Trim(FirstFieldView(line));
    if (idText.empty()) continue;
    int id = 0;
    if (!TryToInt(idText, id)) {
      ReportBadLine(file, static_cast<int>(i) + 1, "kod słówka nie jest liczbą");
      KeepFileAsItIs(file, kNotAllCorrectionsRead);
      continue;
    }
    const int slot = IndexOfId(id);
    if (slot == -1) continue;  // an entry no longer in the base
    const std::string flags = Trim(FieldOf(line, 3));
    wb.CorrectionText.Set(slot, Trim(FieldOf(line, 2)));
    wb.CorrectionHint.Set(slot, Trim(FieldOf(line, 4)));
    wb.CorrectionChanged[slot] = 1;
    // Missing flags count as off: "01" sets only the second of the four.
    for (size_t k = 0; k < 4; ++k)
      wb.CorrectionFlags[slot][k] = k < flags.size() && flags[k] == '1';
  }
  // Lines past the limit are not loaded, so if one of them names an entry the file is marked, as
  // for an unreadable id.
  for (; i < lines.size(); ++i)
    if (LineNamesAnEntry(lines[i])) KeepFileAsItIs(file, kNotAllCorrectionsRead);
}

bool SaveCorrections() {
  TWordBase& wb = WordBase;
  const std::string file = CorrectionsFileName();
  AtomicFileWriter out(file);
  for (int slot = 1; slot <= wb.WordCount; ++slot) {
    // A slot without an id can't be written, as the id is the key loading looks for.
    if (!wb.CorrectionChanged[slot] || wb.WordId[slot] == 0) continue;
    std::string flags;
    for (bool f : wb.CorrectionFlags[slot]) flags += f ? '1' : '0';
    // Matches the fields loading reads, as in "12 = dom = 0100 =hint="; the blanks are trimmed off
    // there.
    out.WriteLine(std::to_string(wb.WordId[slot]) + " = " + wb.CorrectionText[slot] + " = " +
                  flags + " =" + wb.CorrectionHint[slot] + "=");
  }
  return SaveFileOrReport(file, out.Data());
}

}  // namespace zv
