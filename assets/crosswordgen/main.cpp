// Writes a crossword file of Prezentacje (one 912-byte record) from its
// readable source, the way the build makes the demo's crosswords:
//
//   zv_crosswordgen SOURCE FILE      reads SOURCE and writes FILE atomically
//   zv_crosswordgen --source FILE    prints the source of FILE's crossword
//
// A source or a file that is refused leaves FILE as it was; the reason goes to
// the standard error and the exit status is 1 (2 for a wrong command line).
#include <iostream>
#include <string>

#include "platform/file_paths.h"
#include "presentations/logic/crossword.h"
#include "presentations/logic/crossword_source.h"

namespace {

int Usage() {
  std::cerr << "Użycie: zv_crosswordgen ŹRÓDŁO PLIK.fc3\n"
               "        zv_crosswordgen --source PLIK.fc3\n";
  return 2;
}

int WriteRecord(const std::string& source, const std::string& file) {
  std::string text, error;
  switch (zv::ReadWholeFile(source, text, &error)) {
    case zv::ReadStatus::Read: break;
    case zv::ReadStatus::Missing:
      std::cerr << "Brak pliku " << source << ".\n";
      return 1;
    case zv::ReadStatus::Failed:
      std::cerr << "Nie można odczytać pliku " << source << " (" << error << ").\n";
      return 1;
  }
  zv::TCrosswordFile crossword;
  const zv::TCrosswordSourceResult parsed = zv::ParseCrosswordSource(text, source, crossword);
  if (!parsed.Ok) {
    std::cerr << parsed.Message << "\n";
    return 1;
  }
  std::string message;
  if (!zv::WriteCrosswordFile(file, crossword, message)) {
    std::cerr << message << "\n";
    return 1;
  }
  return 0;
}

int PrintSource(const std::string& file) {
  zv::TCrosswordFile crossword;
  const zv::TCrosswordLoadResult loaded = zv::ReadCrosswordFile(file, crossword);
  if (loaded.Outcome != zv::CrosswordLoad::Loaded) {
    std::cerr << loaded.Message << "\n";
    return 1;
  }
  std::string text;
  const zv::TCrosswordSourceResult written = zv::CrosswordSourceText(crossword, text);
  if (!written.Ok) {
    std::cerr << file << ": " << written.Message << "\n";
    return 1;
  }
  std::cout << text;
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string first = argv[1];
  if (first == "--source") return PrintSource(argv[2]);
  if (!first.empty() && first[0] == '-') return Usage();
  return WriteRecord(first, argv[2]);
}
