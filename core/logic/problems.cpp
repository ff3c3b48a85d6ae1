#include "core/logic/problems.h"

#include <map>

#include "platform/atomic_file.h"

namespace zv {
namespace {

std::function<void(const std::string&)> g_handler;
std::vector<std::string> g_kept;
std::map<std::string, int> g_skipped;

}  // namespace

void TellUser(std::string_view message) {
  if (g_handler) g_handler(std::string(message));
  else g_kept.emplace_back(message);
}

void ReportBadLine(const std::string& file, int lineNumber, std::string_view reason) {
  if (g_skipped[file]++ > 0) return;
  TellUser("Nie można odczytać linii " + std::to_string(lineNumber) + " pliku " + file + " (" +
           std::string(reason) + "). Linia została pominięta.");
}

void ReportSaveFailure(const std::string& file, std::string_view reason) {
  TellUser("Nie zapisano pliku " + file + ": " + std::string(reason));
}

bool SaveFileOrReport(const std::string& file, std::string_view bytes) {
  std::string error;
  if (WriteFileAtomic(file, bytes, &error)) return true;
  ReportSaveFailure(file, "błąd zapisu (" + error + ").");
  return false;
}

void ResetBadLineReports() { g_skipped.clear(); }

int SkippedLines(const std::string& file) {
  auto it = g_skipped.find(file);
  return it == g_skipped.end() ? 0 : it->second;
}

void SetTellUserHandler(std::function<void(const std::string&)> handler) {
  g_handler = std::move(handler);
}

std::vector<std::string> TakeMessages() {
  std::vector<std::string> out;
  out.swap(g_kept);
  return out;
}

}  // namespace zv
