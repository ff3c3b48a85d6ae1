#include "core/logic/base_parameters.h"

#include <vector>

#include "core/logic/groups.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/replacement_pairs.h"
#include "core/logic/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TBaseParameters BaseParams;

std::string LanguageLetter(int courseLanguage) {
  switch (courseLanguage) {
    case 1: return "a";
    case 2: return "n";
    case 3: return "f";
    case 4: return "h";
    case 5: return "w";
    case 6: return "r";
    default: return {};
  }
}

int CharsetOfIndex(int index) {
  switch (index) {
    case 1: return 0;    // ANSI
    case 2: return 204;  // Russian
    default: return 238; // East European
  }
}

namespace {

// Hands out the lines of the file in order; past its end the text of the line
// read before is given again, unless the caller has cleared it.
class ParameterLines {
 public:
  explicit ParameterLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  const std::string& Next() {
    ++number_;
    if (next_ < lines_.size()) text_ = lines_[next_++];
    return text_;
  }
  void ClearText() { text_.clear(); }
  int Number() const { return number_; }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  int number_ = 0;
  std::string text_;
};

// A number of the file; a line that is no number is told once per file and
// read as 0, so the base still opens and the parameters window can mend it.
int NumberOf(const std::string& file, ParameterLines& lines) {
  const std::string& text = lines.Next();
  int value = 0;
  if (!TryToInt(text, value)) {
    ReportBadLine(file, lines.Number(), "to nie jest liczba, przyjęto 0");
    value = 0;
  }
  return value;
}

bool SwitchOf(const std::string& file, ParameterLines& lines) { return NumberOf(file, lines) == 1; }

// The drive of the recordings medium and the root of the numbered recordings.
void DeriveSoundDir() {
  const std::string dir = Trim(BaseParams.RecordingsCdDir);
  std::string& drive = Paths.CdDrive;
  // Without a known drive nothing is put in front: a lone "\" would name the
  // root of the file system.
  if (!drive.empty() && drive.back() != '\\' && (dir.empty() || dir.front() != '\\')) drive += '\\';
  std::string sound = BaseParams.AddCdDriveLetter ? drive + dir : dir;
  if (!sound.empty() && sound.back() != '\\') sound += '\\';
  Paths.SoundDir = sound;
}

}  // namespace

bool LoadBaseParameters() {
  const std::string file = Paths.BaseDir + kBaseParametersFile;
  std::string bytes;
  switch (ReadDataFile(file, bytes, "Bazy nie można otworzyć.")) {
    case ReadResult::Missing:
      TellUser("Brak plików systemowych programu (parametry bazy) !");
      return false;
    case ReadResult::Unreadable: return false;
    case ReadResult::Read: break;
  }
  ParameterLines lines(SplitLines(bytes));
  TBaseParameters& p = BaseParams;

  p.BaseTitle = lines.Next();
  p.CourseLanguage = NumberOf(file, lines);
  if (p.CourseLanguage == 0) p.CourseLanguage = 1;
  p.PluralExercises = SwitchOf(file, lines);
  p.BaseSubtitle = Trim(lines.Next());
  p.CaseSensitive = SwitchOf(file, lines);
  p.UserCreatedBase = SwitchOf(file, lines);
  p.DictionaryCaption = Trim(lines.Next());
  lines.Next();  // the base code: the directory name is what counts
  p.RecordingsCdDir = Trim(lines.Next()) + " ";
  // A file that ends before the author line gives an empty author, and the
  // lines after it repeat that empty text.
  lines.ClearText();
  p.BaseAuthor = Trim(lines.Next());
  p.BaseNote = Trim(lines.Next());
  p.TranslationLanguage = NumberOf(file, lines);
  if (p.TranslationLanguage == 0) p.TranslationLanguage = 6;
  p.SentenceModeEnabled = SwitchOf(file, lines);
  p.NewIdFirst = NumberOf(file, lines);
  p.NewIdLast = NumberOf(file, lines);
  if (static_cast<long long>(p.NewIdFirst) + 10 >= p.NewIdLast)
    TellUser("Proszę sprawdzić ograniczenie kodów nowych słówek!");
  p.CharsetIndex = NumberOf(file, lines);
  p.ForeignCharset = CharsetOfIndex(p.CharsetIndex);
  p.KeptLine17 = NumberOf(file, lines);
  p.TranslationCharset = 238;
  p.ForeignFontName = "Arial";
  p.AddCdDriveLetter = SwitchOf(file, lines);
  DeriveSoundDir();

  LoadGroups();
  LoadReplacementPairs();
  return true;
}

bool SaveBaseParameters() {
  const std::string dir = Paths.ProgramDir + "db\\" + Paths.BaseCode;
  const std::string file = dir + "\\" + kBaseParametersFile;
  const TBaseParameters& p = BaseParams;
  const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };

  AtomicFileWriter out(file);
  out.WriteLine(p.BaseTitle);
  out.WriteLine(std::to_string(p.CourseLanguage));
  out.WriteLine(flag(p.PluralExercises));
  out.WriteLine(p.BaseSubtitle);
  out.WriteLine(flag(p.CaseSensitive));
  out.WriteLine(flag(p.UserCreatedBase));
  out.WriteLine(p.DictionaryCaption);
  out.WriteLine(Paths.BaseCode);
  out.WriteLine(p.RecordingsCdDir);
  out.WriteLine(p.BaseAuthor);
  out.WriteLine(p.BaseNote);
  out.WriteLine(std::to_string(p.TranslationLanguage));
  out.WriteLine(flag(p.SentenceModeEnabled));
  out.WriteLine(std::to_string(p.NewIdFirst));
  out.WriteLine(std::to_string(p.NewIdLast));
  out.WriteLine(std::to_string(p.CharsetIndex));
  out.WriteLine(std::to_string(p.KeptLine17));
  out.WriteLine(flag(p.AddCdDriveLetter));

  MakeDirectories(dir);
  return SaveFileOrReport(file, out.Data());
}

}  // namespace zv
