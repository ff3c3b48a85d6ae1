// Small operations on entries that the lesson and management windows share:
// preparing foreign texts with their "<" ">" mark-up for display, comparison
// and search; naming an entry's group; the number of right answers a practice
// item needs; the path of an entry's recording; and the list of the lesson
// background pictures.
//
// Texts are bytes; letter case is folded for A-Z only, as everywhere in the
// programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;
struct TGroups;

// The text without any "<" and ">", runs of blanks made one blank, trimmed.
std::string StripMarks(std::string_view text);

// The trimmed text with every "<" replaced by "^" and every ">" by "</i>",
// the mark-up of the example-sentence viewer.
std::string MarksToItalic(std::string_view text);

// The text with every marked part (from "<" to ">") replaced by " <...> ".
std::string HideMarked(std::string_view text);

// The form typed answers are compared in: trimmed, runs of blanks made one
// blank, and each of "," ";" "." "!" ":" "-" with no blank before it and one
// blank after it (none at the end).
std::string SpaceAroundPunctuation(std::string_view text);

// WordSearchText of every sentence entry (the slots above WordSectionCount):
// the foreign text in lower case (A-Z folded, as every search of the programs
// folds) without its marks.
void BuildSentenceSearchText(TWordBase& base);
void BuildSentenceSearchText();

// The name of the first group with the number; the empty text when none has it.
std::string GetGroupName(const TGroups& groups, int number);
std::string GetGroupName(int number);

// The label the lesson shows for an entry: with mode 30 (key F2) the name of
// its group. The empty text for any other mode and for a slot outside
// 1..WordCount.
inline constexpr int kGroupLabelMode = 30;
std::string WordGroupLabel(int slot, int mode);

// Right answers a practice item needs in each exercise type: 1, 2 or 4 as the
// settings choose; only 1 in a practice of due repetitions when the setting
// "intensity one" is on.
int RequiredAnswers();

// The path of the entry's recording, or the empty text when it has none:
// user entries (origin 1) in BaseDir "wav\", origin 3 in BaseDir "wav_3\"
// (stored name + ".wav"), all others numbered below SoundDir
// ("D_01\dd_012\01234.wav" for number 1234). A numbered recording field that
// is no number gives the empty text.
std::string GetWordSoundPath(const TWordBase& base, int slot);
std::string GetWordSoundPath(int slot);
// A numbered recording below SoundDir; the empty text for a number below 1.
std::string NumberedSoundPath(int number);

// The lesson background pictures.
inline constexpr int kMaxBackgrounds = 200;

struct TBackgrounds {
  TBackgrounds();  // sizes the arrays
  int BackgroundCount = 0;
  std::vector<std::string> BackgroundFile;    // 1-based: full program path of each picture
  std::vector<unsigned char> BackgroundUsed;  // 1-based: shown in this lesson
  int BackgroundStart = 1;                    // the picture to begin with
};

extern TBackgrounds Backgrounds;

// Lists ProgramDir "cw_tla_s\*.jpg", then ProgramDir "cw_tla_s\*.bmp", then
// the recordings medium's CdDrive "cw_tla_s\*.bmp" (each listing sorted by
// name, letter case ignored), at most 200 pictures, none marked used; picks
// the start at random (1 when there is none).
void LoadBackgrounds(TBackgrounds& backgrounds);
void LoadBackgrounds();

}  // namespace zv
