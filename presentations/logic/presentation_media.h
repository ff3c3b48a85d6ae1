// Prezentacje's media form and small common windows without their widgets:
// where the word recordings, the feedback sounds, the button strips and the
// window pictures are, what the one media player does for each of the three
// sound routines, what the message window and the result summary do on a
// click or a key, and what the help window shows.
//
// Every sound of the program goes through one player, so the player's state
// (its current file and wait flag) is kept here and each routine returns a
// plan that the holder window carries out: close the player and open the file
// first (Reopen), then play (Play), waiting for the end when Wait is set.
//
// Problems are told through TellUser (core/logic/problems.h), which the
// program binds to its plain message box. A missing word recording or sample
// is told each time it is asked for, as the learner clicked for it; a missing
// feedback sound or button strip is told once per run (it would otherwise
// come back with every answer or every window) and the program goes on
// without it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// ---------------------------------------------------------------- files

// The feedback sounds: a right and a wrong answer.
inline constexpr const char* kFeedbackOk = "Ok";
inline constexpr const char* kFeedbackNo = "No";

// The 19 button strips, two frames each, relative to the program directory.
// The index is the strip number the image buttons of every window draw.
inline constexpr int kPresentationStripCount = 19;
inline constexpr int kPresentationStripFrames = 2;
inline constexpr std::array<const char*, kPresentationStripCount> kPresentationButtonStrips = {
    "but_prez\\Nastep.bmp",          "but_prez\\play.bmp",
    "but_prez\\Start.bmp",           "but_prez\\btn_help_pseudo.bmp",
    "but_prez\\Anuluj.bmp",          "but_prez\\cw_back.bmp",
    "but_prez\\Ok.bmp",              "but_prez\\ok_wybor.bmp",
    "but_prez\\zamknij_rog.bmp",     "but_prez\\nowy_user.bmp",
    "but_prez\\menu_cwiczenia.bmp",  "but_prez\\menu_wyniki.bmp",
    "but_prez\\prez_graj.bmp",       "but_prez\\prez_jeszcze.bmp",
    "but_prez\\prez_nast.bmp",       "but_prez\\podr_back2.bmp",
    "but_prez\\podr_druk2.bmp",      "but_prez\\podr_spis2.bmp",
    "but_prez\\kolo_ratunkowe.bmp",
};

// dataDir (and programDir) end in a separator; the results are program paths
// (ResolvePath finds them whatever their letter case).
std::string PresentationWordPath(std::string_view dataDir, std::string_view wave);  // "bsslow_prez\<wave>.wav"
std::string FeedbackSoundPath(std::string_view dataDir, std::string_view name);     // "Wav_prez\<name>.wav"
std::string SummaryPicturePath(std::string_view programDir);      // "gfx_prez\statystyka.bmp"
std::string HelpSidePicturePath(std::string_view programDir);     // "Gfx_prez\pod_pasek.bmp"

// The help window opens only from the main menu, always at this page, not
// modally; the hints of its print, back and contents buttons stay off.
inline constexpr const char* kPresentationHelpPage = "index.html";
inline constexpr bool kPresentationHelpHints = false;

// ---------------------------------------------------------------- messages

// "Nie ma pliku: " + the path as this system names it.
std::string MissingWordMessage(std::string_view path);
// "Brak sampla:" + path + "??? - Sprawdzic".
std::string MissingSampleMessage(std::string_view path);
// What is told once for a feedback sound that is not there.
std::string MissingFeedbackMessage(std::string_view path);

// Tells the user the message the first time the subject (a file, or a strip
// list's error text) is named in this run; later calls for the same subject
// are silent. Subjects are compared as given: the sound routines name a file
// by its path on this system (DisplayPath). True when the message was told
// now.
bool ReportMediaProblemOnce(std::string_view subject, std::string_view message);
// Each distinct problem of the button strip list (TMyImageList::Errors), once
// per run.
void ReportStripProblems(const std::vector<std::string>& errors);
// Forgets what was told (tests).
void ResetMediaProblemReports();

// ---------------------------------------------------------------- the player

struct TPlayPlan {
  bool Play = false;    // start playing File
  bool Reopen = false;  // close the player, give it File and open it first
  bool Wait = false;    // hold until the sound has ended
  std::string File;     // program path
};

class TPresentationPlayer {
 public:
  // PlayWord(wave, wait): the wait flag is set; an existing recording is
  // reopened and played; a missing one is told (MissingWordMessage) and
  // nothing plays.
  TPlayPlan PlayWord(std::string_view dataDir, std::string_view wave, bool wait = false);
  // PlayFeedback(name): reopened and played with the wait flag as it stands.
  // A missing sound is told once per run and nothing plays.
  TPlayPlan PlayFeedback(std::string_view dataDir, std::string_view name);
  // PlaySample(path, wait): nothing for an empty path; a missing file is told
  // (MissingSampleMessage) and nothing plays; the player is reopened only
  // when path differs from its current file, so the same sample is replayed
  // without closing the device; the wait flag is set, then it plays.
  TPlayPlan PlaySample(std::string_view path, bool wait);

  // The player could not open a file that is there: told once per run.
  void OpenFailed(std::string_view file, std::string_view reason);

  const std::string& CurrentFile() const { return currentFile_; }
  bool WaitFlag() const { return wait_; }

 private:
  TPlayPlan Open(std::string path);
  std::string currentFile_;
  bool wait_ = false;
};

// ---------------------------------------------------------------- windows

enum class TWindowKey { Enter, Escape, Other };

// The message window (TForm20): a click on its button, its picture or its
// text closes it, and so does Esc; Enter closes it only while the button is
// visible.
bool MessageWindowClosesOnKey(TWindowKey key, bool okVisible);

// The four values of the result summary (TForm25) and whether its back
// button shows.
struct TSummaryValues {
  std::string Stat1;  // l_Stat1: correct answers
  std::string Stat2;  // L_Stat2: wrong answers
  std::string Stat3;  // L_Stat3: score + " %"
  std::string Stat4;  // L_stat4: cleared by every caller
  bool BackVisible = false;
};
TSummaryValues MakeSummary(int correct, int wrong, int percent, bool backVisible = false);

// The summary window's result. Tag is 1 after its OK button and 0 after its
// back button; Enter and Esc close it without changing Tag, so a Tag lasts
// from one showing to the next. It starts at 0.
struct TSummaryWindowState {
  int Tag = 0;
  void OkClicked() { Tag = 1; }
  void BackClicked() { Tag = 0; }
  // Enter and Esc close the window; no other key does anything.
  static bool ClosesOnKey(TWindowKey key) { return key != TWindowKey::Other; }
};

// Moving a window by a handle: the press remembers the pointer (in the
// handle's pixels); each move with the button held shifts the window by the
// pointer's offset from that place.
struct TWindowDrag {
  bool Active = false;
  int PressX = 0, PressY = 0;
  void Press(int x, int y) { Active = true; PressX = x; PressY = y; }
  // The window's new top left for a pointer at (x, y); the old one when no
  // move is on.
  std::array<int, 2> Move(int windowLeft, int windowTop, int x, int y) const {
    if (!Active) return {windowLeft, windowTop};
    return {windowLeft + x - PressX, windowTop + y - PressY};
  }
  void Release() { Active = false; }
};

}  // namespace zv
