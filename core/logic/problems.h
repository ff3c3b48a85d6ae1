// What the data units have to tell the user, and the files they must leave
// alone.
//
// Messages: messages of the units' own (a missing parameter file, a repaired
// settings line), lines of a file that could not be read, saves that failed.
// The windows bind a handler that shows each message; without one (tests,
// tools) the messages are kept for TakeMessages. Messages are UTF-8; a file is
// named by its path on this system (DisplayPath).
//
// Kept files: a table that does not hold everything its file holds (a line
// was skipped, the capacity was reached, or the file could not be read at
// all) must never be written over that file, or the rest would be lost. The
// loader keeps the file (KeepFileAsItIs, or ReadDataFile does it for a file it
// cannot read), and every save goes through SaveFileOrReport, which refuses a
// kept file for the rest of the run. Reading the file again starts afresh.
//
// Unwritten files, the other way round: a table holds what its file lacks,
// because the file's last save failed (FileUnwritten).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_paths.h"

namespace zv {

void TellUser(std::string_view message);

// The file as the user is told it: the path on this system, with "/" only.
std::string DisplayPath(std::string_view file);

// A line of a file that was skipped because it could not be read (a bad
// number, a line too short for its columns). Each file is named once per
// opening of the base: the first bad line of it is told, later ones are only
// counted.
void ReportBadLine(const std::string& file, int lineNumber, std::string_view reason);
// The same for a record of a file of fixed-size records (counted from 1).
void ReportBadRecord(const std::string& file, int recordNumber, std::string_view reason);

// A save that was refused or failed.
void ReportSaveFailure(const std::string& file, std::string_view reason);

enum class ReadResult { Read, Missing, Unreadable };

// Reads a file of the program's data whole; what the file held before is no
// longer kept (see ReleaseFile). A file that is not there is Missing, and
// nothing is told. A file that is there but cannot be read is Unreadable: the
// user is told, once per opening of the base, the file and the reason (and
// the note, when given, what that means for the run), and the file is kept
// from every save, without a further message.
ReadResult ReadDataFile(const std::string& file, std::string& bytes, std::string_view note = {});
ReadResult ReadDataFile(const std::string& file, FileBuffer& bytes, std::string_view note = {});

// The table read from the file does not hold all of it: no save may replace
// the file from now on. The first refused save tells the user the reason,
// unless told is set (the user was told already what it means).
void KeepFileAsItIs(const std::string& file, std::string_view reason, bool told = false);
bool FileKeptAsItIs(const std::string& file);
// The table of the file was replaced by a whole one (a copy restored, the file
// read again): it may be saved again.
void ReleaseFile(const std::string& file);

enum class SaveMode {
  Always,
  IfChanged,  // a file that already holds exactly these bytes is left untouched
};
// Writes the bytes as the file through the atomic writer. Refused when the
// file is kept; when the writing fails, the file stays as it was, the user is
// told why and the file is marked as not yet written (below). True when
// saved.
bool SaveFileOrReport(const std::string& file, std::string_view bytes,
                      SaveMode mode = SaveMode::Always);

// Unwritten files: a save whose writing failed leaves the file as it was,
// while the table it was made from holds what the file lacks. SaveFileOrReport
// marks such a file as not yet written until a writing of it succeeds. Its
// owner writes it again at its next store and at the end of the run, and does
// not read the file back over the newer table meanwhile. A refused save (a
// kept file) marks nothing: a kept file is never written from its table.
bool FileUnwritten(const std::string& file);

// A new base is being opened: forgets which files were named, which are kept
// and which are not yet written.
void ResetFileReports();
// Lines (records) skipped in a file since the last reset.
int SkippedLines(const std::string& file);

// Binds the handler; returns the one it replaces (empty when none was bound),
// so that a window may take the messages for a while and give them back.
std::function<void(const std::string& message)> SetTellUserHandler(
    std::function<void(const std::string& message)> handler);
// The messages given since the last call, when no handler is bound.
std::vector<std::string> TakeMessages();

}  // namespace zv
