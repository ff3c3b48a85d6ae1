#include "core/logic/display_text.h"

#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "platform/random_source.h"

namespace zv {

TBackgrounds Backgrounds;

TBackgrounds::TBackgrounds()
    : BackgroundFile(kMaxBackgrounds + 1), BackgroundUsed(kMaxBackgrounds + 1, 0) {}

namespace {

// The spacing rule for one separator: the pieces between its occurrences are
// trimmed and joined again with the separator followed by one blank. For the
// blank itself two blanks are searched and one blank joins, which makes every
// run of blanks one blank.
std::string SpaceAround(std::string_view text, char separator) {
  const std::string_view searched = separator == ' ' ? std::string_view("  ")
                                                     : std::string_view(&separator, 1);
  const std::string_view mark = separator == ' ' ? std::string_view() : searched;
  std::string result;
  size_t from = 0;
  for (size_t at = text.find(searched); at != std::string_view::npos;
       at = text.find(searched, from)) {
    result.append(TrimView(text.substr(from, at - from)));
    result.append(mark);
    // Blanks at its start go with the final trim.
    while (!result.empty() && static_cast<unsigned char>(result.back()) <= ' ') result.pop_back();
    result.push_back(' ');
    from = at + searched.size();
  }
  result.append(TrimView(text.substr(from)));
  return Trim(result);
}

// StripMarks of the text in lower case, into out. Most sentences have no run
// of blanks and no blank at either end; they need no spacing rule.
void StripMarksLowerInto(std::string_view text, std::string& out) {
  out.clear();
  for (char c : text) {
    if (c == '<' || c == '>') continue;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  const bool plain = !out.empty() && static_cast<unsigned char>(out.front()) > ' ' &&
                     static_cast<unsigned char>(out.back()) > ' ' &&
                     out.find("  ") == std::string::npos;
  if (!plain) out = SpaceAround(out, ' ');
}

}  // namespace

std::string StripMarks(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text)
    if (c != '<' && c != '>') plain.push_back(c);
  return SpaceAround(plain, ' ');
}

std::string MarksToItalic(std::string_view text) {
  const std::string_view trimmed = TrimView(text);
  std::string out;
  out.reserve(trimmed.size() + 8);
  for (char c : trimmed) {
    if (c == '<')
      out.push_back('^');
    else if (c == '>')
      out.append("</i>");
    else
      out.push_back(c);
  }
  return out;
}

std::string HideMarked(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  bool copying = true;
  for (char c : text) {
    if (c == '<') {
      copying = false;
    } else if (c == '>') {
      if (copying) out.push_back('>');
      out.append(" <...> ");
      copying = true;
    } else if (copying) {
      out.push_back(c);
    }
  }
  return out;
}

std::string SpaceAroundPunctuation(std::string_view text) {
  std::string out = Trim(text);
  for (char separator : {' ', ',', ';', '.', '!', ':', '-'}) out = SpaceAround(out, separator);
  return out;
}

void BuildSentenceSearchText(TWordBase& base) {
  std::string text;
  for (int slot = base.WordSectionCount + 1; slot <= base.WordCount; ++slot) {
    StripMarksLowerInto(base.WordForeign[slot], text);
    base.WordSearchText.Set(slot, text);
  }
}

void BuildSentenceSearchText() { BuildSentenceSearchText(WordBase); }

std::string GetGroupName(const TGroups& groups, int number) {
  for (int k = 1; k <= groups.GroupCount; ++k)
    if (groups.GroupNumber[k] == number) return groups.GroupName[k];
  return {};
}

std::string GetGroupName(int number) { return GetGroupName(Groups, number); }

std::string WordGroupLabel(int slot, int mode) {
  if (slot < 1 || slot > WordBase.WordCount) return {};
  if (mode == kGroupLabelMode) return GetGroupName(WordBase.WordGroup[slot]);
  return {};
}

int RequiredAnswers() {
  int required = 1;
  if (UserSettings.RequiredAnswersIndex == 1) required = 2;
  if (UserSettings.RequiredAnswersIndex == 2) required = 4;
  if (NewMaterialPractice || !UserSettings.RepetitionIntensityOne) return required;
  return 1;
}

std::string GetWordSoundPath(const TWordBase& base, int slot) {
  if (slot < 1 || slot >= static_cast<int>(base.WordSound.size())) return {};
  const std::string_view field = TrimView(base.WordSound[slot]);
  switch (base.WordOrigin[slot]) {
    case 1:
      if (field.empty()) return {};
      return Paths.BaseDir + "wav\\" + std::string(field);
    case 3:
      if (field.empty()) return {};
      return Paths.BaseDir + "wav_3\\" + std::string(field) + ".wav";
    default: {
      int number = 0;
      // The loader refuses such fields; one set by other means has no recording.
      if (!TryToInt(field, number)) return {};
      return NumberedSoundPath(number);
    }
  }
}

std::string NumberedSoundPath(int number) {
  if (number <= 0) return {};
  const std::string s = ZeroPad(5, number);
  return Paths.SoundDir + "D_" + s.substr(0, 2) + "\\dd_" + s.substr(0, 3) + "\\" + s + ".wav";
}

std::string GetWordSoundPath(int slot) { return GetWordSoundPath(WordBase, slot); }

void LoadBackgrounds(TBackgrounds& backgrounds) {
  backgrounds.BackgroundCount = 0;
  auto take = [&backgrounds](const std::string& dir, std::string_view pattern) {
    for (const std::string& name : ListFiles(dir, pattern)) {
      if (backgrounds.BackgroundCount >= kMaxBackgrounds) return;
      const int k = ++backgrounds.BackgroundCount;
      backgrounds.BackgroundFile[k] = dir + name;
      backgrounds.BackgroundUsed[k] = 0;
    }
  };
  const std::string programDir = Paths.ProgramDir + "cw_tla_s\\";
  take(programDir, "*.jpg");
  take(programDir, "*.bmp");
  // Without a recordings drive the path would name the program directory's
  // folder a second time.
  if (!Paths.CdDrive.empty()) take(Paths.CdDrive + "cw_tla_s\\", "*.bmp");
  // The program's random source is seeded from the clock when it starts.
  backgrounds.BackgroundStart =
      backgrounds.BackgroundCount > 0 ? 1 + Random().Next(backgrounds.BackgroundCount) : 1;
}

void LoadBackgrounds() { LoadBackgrounds(Backgrounds); }

}  // namespace zv
