/*
 * Routes messages to a handler or a waiting list, and guards the reading and writing of data
 * files. Reading drops a file's old kept mark and sets a new one on failure; loaders add marks for
 * content they could not take. Saving checks the kept mark first, then writes, and sets or clears
 * the unwritten mark by the result. The maps and sets share one key, the path from DisplayPath,
 * and ResetFileReports empties them all for a new base.
 */
#include "core/logic/problems.h"

#include <map>
#include <set>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {
namespace {

struct KeptFile {
  std::string reason;
  bool told = false;  // the user knows that it is not saved
};

std::function<void(const std::string&)> g_handler;
// Messages waiting for TakeMessages; the kept files themselves are in g_keptFiles.
std::vector<std::string> g_kept;
// By the file's path on this system, so that every spelling of a name meets.
std::map<std::string, int> g_skipped;
std::map<std::string, KeptFile> g_keptFiles;
// Separate from KeptFile::told, because each ReadDataFile erases the kept entry; this set still
// knows that the file was named.
std::set<std::string> g_toldUnreadable;
std::set<std::string> g_unwritten;

}  // namespace

void TellUser(std::string_view message) {
  if (g_handler) g_handler(std::string(message));
  else g_kept.emplace_back(message);
}

std::string DisplayPath(std::string_view file) { return ResolvePath(file); }

namespace {

// `unit` and `skipped`: "linii" and "Linia została pominięta", or the same of
// a record.
void ReportSkipped(const std::string& file, const char* unit, int number, std::string_view reason,
                   const char* skipped) {
  const std::string path = DisplayPath(file);
  // Counts every call but tells only the first: three bad lines give one message and a count of 3.
  if (g_skipped[path]++ > 0) return;
  TellUser(std::string("Nie można odczytać ") + unit + " " + std::to_string(number) + " pliku " + path +
           " (" + std::string(reason) + "). " + skipped + ".");
}

}  // namespace

void ReportBadLine(const std::string& file, int lineNumber, std::string_view reason) {
  ReportSkipped(file, "linii", lineNumber, reason, "Linia została pominięta");
}

void ReportBadRecord(const std::string& file, int recordNumber, std::string_view reason) {
  ReportSkipped(file, "rekordu", recordNumber, reason, "Rekord został pominięty");
}

void ReportSaveFailure(const std::string& file, std::string_view reason) {
  TellUser("Nie zapisano pliku " + DisplayPath(file) + ": " + std::string(reason));
}

namespace {

template <class Buffer>
ReadResult ReadData(const std::string& file, Buffer& bytes, std::string_view note) {
  // Released before reading, so a good read makes the file savable again; a failed one marks it
  // again below.
  ReleaseFile(file);
  std::string error;
  switch (ReadWholeFile(file, bytes, &error)) {
    case ReadStatus::Read: return ReadResult::Read;
    case ReadStatus::Missing: return ReadResult::Missing;
    case ReadStatus::Failed: break;
  }
  const std::string path = DisplayPath(file);
  // told is set because the message about the file is given here, so later refused saves stay
  // silent.
  KeepFileAsItIs(file, "nie dało się go odczytać (" + error + ").", true);
  if (g_toldUnreadable.insert(path).second) {
    std::string message = "Nie można odczytać pliku " + path + " (" + error +
                          "). Plik pozostanie bez zmian do końca pracy programu.";
    if (!note.empty()) message += " " + std::string(note);
    TellUser(message);
  }
  return ReadResult::Unreadable;
}

}  // namespace

ReadResult ReadDataFile(const std::string& file, std::string& bytes, std::string_view note) {
  return ReadData(file, bytes, note);
}

ReadResult ReadDataFile(const std::string& file, FileBuffer& bytes, std::string_view note) {
  return ReadData(file, bytes, note);
}

void KeepFileAsItIs(const std::string& file, std::string_view reason, bool told) {
  KeptFile& kept = g_keptFiles[DisplayPath(file)];
  // The first reason stays, and told does not go back to false while the entry exists.
  if (kept.reason.empty()) kept.reason = reason;
  kept.told = kept.told || told;
}

// Nearly always no file is kept: then no path needs to be looked up.
bool FileKeptAsItIs(const std::string& file) {
  return !g_keptFiles.empty() && g_keptFiles.count(DisplayPath(file)) > 0;
}

void ReleaseFile(const std::string& file) {
  if (!g_keptFiles.empty()) g_keptFiles.erase(DisplayPath(file));
}

bool SaveFileOrReport(const std::string& file, std::string_view bytes, SaveMode mode) {
  auto kept = g_keptFiles.empty() ? g_keptFiles.end() : g_keptFiles.find(DisplayPath(file));
  if (kept != g_keptFiles.end()) {
    if (!kept->second.told) {
      // Set before the message, so a save made from within the handler is refused without telling
      // twice.
      kept->second.told = true;
      ReportSaveFailure(file, kept->second.reason + " Plik pozostał bez zmian.");
    }
    return false;
  }
  std::string error;
  const bool saved = mode == SaveMode::IfChanged ? WriteFileAtomicIfChanged(file, bytes, &error)
                                                 : WriteFileAtomic(file, bytes, &error);
  if (saved) {
    if (!g_unwritten.empty()) g_unwritten.erase(DisplayPath(file));
    return true;
  }
  // The table is now newer than the file; the mark stays until a write succeeds or the reports are
  // reset.
  g_unwritten.insert(DisplayPath(file));
  ReportSaveFailure(file, "błąd zapisu (" + error + ").");
  return false;
}

bool FileUnwritten(const std::string& file) {
  return !g_unwritten.empty() && g_unwritten.count(DisplayPath(file)) > 0;
}

void ResetFileReports() {
  // Messages waiting in g_kept and the bound handler are left alone.
  g_skipped.clear();
  g_keptFiles.clear();
  g_toldUnreadable.clear();
  g_unwritten.clear();
}

int SkippedLines(const std::string& file) {
  auto it = g_skipped.find(DisplayPath(file));
  return it == g_skipped.end() ? 0 : it->second;
}

std::function<void(const std::string&)> SetTellUserHandler(std::function<void(const std::string&)> handler) {
  // After the swap the parameter holds the previous handler, which is what is returned.
  std::swap(g_handler, handler);
  return handler;
}

std::vector<std::string> TakeMessages() {
  std::vector<std::string> out;
  out.swap(g_kept);
  return out;
}

}  // namespace zv
