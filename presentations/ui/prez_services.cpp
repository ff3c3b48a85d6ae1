/*
 * Holds the callbacks through which the exercise windows reach the rest of the program; all but
 * TerminateProgram start empty, so they need a test before a call.
 */
#include "presentations/ui/prez_services.h"

#include <QCoreApplication>

#include "platform/qt/text_codec.h"

namespace zv::prez {

std::function<void(int percent, const std::string& key, int kind, int variant, int done)> RecordResult;
std::function<void()> SaveResults;
std::function<std::span<const TPresentationEntry>()> PresentationEntries;
PresentationWordLookup FindWord;
std::function<std::string(std::string_view name)> WordSearchHeading;
std::function<int()> CourseLanguage;
std::function<void()> TerminateProgram = [] { QCoreApplication::quit(); };

int ForeignCodePage() {
  // With no callback bound the language counts as 1, which gives the Central European page.
  const int language = CourseLanguage ? CourseLanguage() : 1;
  return language == 3 ? kWesternCodePage : kCentralEuropeanCodePage;
}

std::string DefaultExerciseKey(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

}  // namespace zv::prez
