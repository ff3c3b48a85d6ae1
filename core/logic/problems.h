// What the data units have to tell the user: messages of their own (a missing
// parameter file, a repaired settings line) and lines of a file that could not
// be read. The windows bind a handler that shows each message in the plain
// message box; without one (tests, tools) the messages are kept for TakeMessages.
//
// Messages are UTF-8; file names and line texts in them are the bytes of the
// program (ASCII in practice).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

void TellUser(std::string_view message);

// A line of a file that was skipped because it could not be read (a bad
// number, a line too short for its columns). Each file is named once per
// opening of the base: the first bad line of it is told, later ones are only
// counted.
void ReportBadLine(const std::string& file, int lineNumber, std::string_view reason);

// A save that was refused or failed.
void ReportSaveFailure(const std::string& file, std::string_view reason);

// Writes the bytes as the file through the atomic writer; when that fails the
// file stays as it was and the user is told why. True when saved.
bool SaveFileOrReport(const std::string& file, std::string_view bytes);

// Forgets which files were already named (a new base is being opened).
void ResetBadLineReports();
// Lines skipped in a file since the last reset.
int SkippedLines(const std::string& file);

void SetTellUserHandler(std::function<void(const std::string& message)> handler);
// The messages given since the last call, when no handler is bound.
std::vector<std::string> TakeMessages();

}  // namespace zv
