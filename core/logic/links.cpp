/*
 * Fills the global link table from a text file chosen by the course language, so the base
 * directory and the base parameters must be set first.
 */
#include "core/logic/links.h"

#include <string>
#include <string_view>

#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"

namespace zv {

TLinks Links;

TLinks::TLinks() {
  const size_t n = kMaxLinks + 1;
  LinkFrom.resize(n);
  LinkTo.resize(n);
  LinkFlag.resize(n);
}

void LoadLinks() {
  Links.LinkCount = 0;
  const std::string letter = LanguageLetter(BaseParams.CourseLanguage);
  const std::string file =
      Paths.BaseDir + (letter.empty() ? std::string("con.txt") : "con_" + letter + ".txt");
  FileBuffer bytes;
  // Only the count was reset, so without a file the slots keep their old values; LinkCount alone
  // says which are valid.
  if (ReadDataFile(file, bytes) != ReadResult::Read) return;
  LineCursor lines(bytes.View());
  std::string_view raw;
  // number also counts the short lines passed over, so a reported number is the line's place in
  // the file.
  for (int number = 1; Links.LinkCount < kMaxLinks && lines.Next(raw); ++number) {
    const std::string_view line = TrimView(raw);
    if (line.size() < 8) continue;
    int from = 0, to = 0, flag = 0;
    if (!TryToInt(FirstFieldView(line), from) || !TryToInt(FieldView(line, 2), to) ||
        !TryToInt(FieldView(line, 3), flag)) {
      ReportBadLine(file, number, "kod słówka nie jest liczbą");
      continue;
    }
    const int k = ++Links.LinkCount;
    Links.LinkFrom[k] = from;
    Links.LinkTo[k] = to;
    Links.LinkFlag[k] = flag == 1 ? 1 : 0;
  }
}

}  // namespace zv
