/*
 * Moves the user's comments and kind marks between their file and the word base, one entry a line
 * as id, comment and mark, each closed by "=". Loading looks each id up in the word base, so the
 * base has to be loaded first. A line that cannot be understood marks the file to be kept as it
 * is, so that a later save does not drop what was not read.
 */
#include "core/logic/user_comments.h"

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

constexpr const char* kNotAllCommentsRead =
    "nie wszystkie komentarze dało się odczytać przy otwieraniu bazy, zapis utraciłby pozostałe.";

}  // namespace

void LoadUserComments() {
  TWordBase& wb = WordBase;
  const std::string file = UserCommentsFile();
  FileBuffer bytes;
  if (ReadDataFile(file, bytes) != ReadResult::Read) return;
  LineCursor lines(bytes.View());
  std::string_view raw;
  // At most one line more than the base has words is read into it; the loop at the end looks
  // through the rest.
  const int limit = wb.WordCount + 1;
  int number = 0;
  while (number < limit && lines.Next(raw)) {
    ++number;
    const std::string_view line = TrimView(raw);
    if (line.size() < 4) continue;
    const std::string_view idText = TrimView(FirstFieldView(line));
    if (idText.empty()) continue;
    int id = 0;
    if (!TryToInt(idText, id)) {
      ReportBadLine(file, number, "kod słówka nie jest liczbą");
      KeepFileAsItIs(file, kNotAllCommentsRead);
      continue;
    }
    const int slot = IndexOfId(id);
    if (slot == -1) continue;  // an entry no longer in the base
    const size_t firstEq = line.find('=');
    std::string_view comment;
    int mark = 0;
    if (line.find('=', firstEq + 1) != std::string_view::npos) {
      comment = TrimView(FieldView(line, 2));
      // A missing third field reads as empty text and so as mark 0: "12=abc=" sets the comment
      // "abc" without a kind.
      if (!TryToInt(FieldView(line, 3), mark)) {
        ReportBadLine(file, number, "znacznik rodzaju nie jest liczbą");
        KeepFileAsItIs(file, kNotAllCommentsRead);
        continue;
      }
    } else {
      // No closing "=": the comment ends one character before the line does.
      const size_t from = firstEq + 1;
      if (line.size() > from + 1) comment = TrimView(line.substr(from, line.size() - from - 1));
    }
    wb.WordUserComment.Set(slot, comment);
    wb.WordKindOverride[slot] = 0;
    // Only 1 and 3 replace the entry's kind; another number is read without complaint but leaves
    // the override at 0.
    if (mark == 1 || mark == 3) {
      wb.WordKindOverride[slot] = mark;
      wb.WordKind[slot] = mark;
    }
  }
  while (lines.Next(raw))
    if (LineNamesAnEntry(raw)) KeepFileAsItIs(file, kNotAllCommentsRead);
  wb.CommentsModified = false;
}

bool SaveUserComments() {
  TWordBase& wb = WordBase;
  const std::string file = UserCommentsFile();
  AtomicFileWriter out(file);
  for (int slot = 1; slot <= wb.WordCount; ++slot) {
    if (wb.WordId[slot] == 0) continue;  // deleted entry
    if (wb.WordUserComment[slot].empty() && wb.WordKindOverride[slot] <= 0) continue;
    // A "=" inside the comment would end its field early, so it is written as "#": id 12 with
    // "a=b" and mark 3 becomes "12=a#b=3=".
    out.WriteLine(std::to_string(wb.WordId[slot]) + "=" +
                  SwapSeparators(wb.WordUserComment[slot], 1) + "=" +
                  std::to_string(wb.WordKindOverride[slot]) + "=");
  }
  // On failure CommentsModified stays as it was, so the changes are not taken for saved.
  if (!SaveFileOrReport(file, out.Data())) return false;
  wb.CommentsModified = false;
  return true;
}

std::string UserCommentsFile() { return UserBaseFileName("kom.txt"); }

bool UserCommentsUnwritten() { return FileUnwritten(UserCommentsFile()); }

}  // namespace zv
