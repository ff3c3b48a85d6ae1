/*
 * Builds the paths of sounds and pictures, tells the user about media problems, and decides how a
 * sound is to be played. The player methods don't play anything themselves: they return a
 * TPlayPlan for the caller to carry out, and OpenFailed takes back the news that a file could not
 * be opened. Between calls the player remembers its current file and wait setting, so that
 * repeating a sample needs no reopening. Missing words and samples are told on each attempt, while
 * feedback sounds, button pictures and failed openings are told once per subject.
 */
#include "presentations/logic/presentation_media.h"

#include <set>

#include "core/logic/problems.h"
#include "platform/file_paths.h"

namespace zv {
namespace {

// Subjects already told, shared by the whole program until ResetMediaProblemReports empties it.
std::set<std::string> g_toldMedia;

// Adds no separators: dir must end in one, and the folder names passed below bring their own
// backslash.
std::string Join(std::string_view dir, std::string_view folder, std::string_view name,
                 std::string_view extension) {
  std::string path(dir);
  path += folder;
  path += name;
  path += extension;
  return path;
}

}  // namespace

std::string PresentationWordPath(std::string_view dataDir, std::string_view wave) {
  return Join(dataDir, "bsslow_prez\\", wave, ".wav");
}

std::string FeedbackSoundPath(std::string_view dataDir, std::string_view name) {
  return Join(dataDir, "Wav_prez\\", name, ".wav");
}

std::string SummaryPicturePath(std::string_view programDir) {
  return Join(programDir, "gfx_prez\\", "statystyka", ".bmp");
}

std::string HelpSidePicturePath(std::string_view programDir) {
  return Join(programDir, "Gfx_prez\\", "pod_pasek", ".bmp");
}

std::string MissingWordMessage(std::string_view path) {
  return "Nie ma pliku: " + DisplayPath(path);
}

std::string MissingSampleMessage(std::string_view path) {
  return "Brak sampla:" + DisplayPath(path) + "??? - Sprawdzic";
}

std::string MissingFeedbackMessage(std::string_view path) {
  return "Nie ma pliku dźwięku: " + DisplayPath(path) + ". Program działa dalej bez tego dźwięku.";
}

bool ReportMediaProblemOnce(std::string_view subject, std::string_view message) {
  // Second is false when the subject was already in the set. Only the subject counts, so a
  // different message about the same subject stays silent too.
  if (!g_toldMedia.insert(std::string(subject)).second) return false;
  TellUser(message);
  return true;
}

void ReportStripProblems(const std::vector<std::string>& errors) {
  // The "strip:" prefix keeps these subjects apart from the file paths used as subjects elsewhere.
  for (const std::string& error : errors)
    ReportMediaProblemOnce("strip:" + error, "Brak obrazka przycisku: " + error +
                                                 ". Program działa dalej bez niego.");
}

void ResetMediaProblemReports() { g_toldMedia.clear(); }

// Callers set wait_ and check that the file exists beforehand. The file becomes current before
// anyone has opened it; OpenFailed withdraws it if that fails.
TPlayPlan TPresentationPlayer::Open(std::string path) {
  TPlayPlan plan;
  plan.Play = true;
  plan.Reopen = true;
  plan.Wait = wait_;
  plan.File = std::move(path);
  currentFile_ = plan.File;
  return plan;
}

TPlayPlan TPresentationPlayer::PlayWord(std::string_view dataDir, std::string_view wave, bool wait) {
  // Kept in the player because PlayFeedback has no wait argument and uses the value left here. A
  // word is reopened even when it is already the current file.
  wait_ = wait;
  std::string path = PresentationWordPath(dataDir, wave);
  if (!FileExists(path)) {
    TellUser(MissingWordMessage(path));
    return {};
  }
  return Open(std::move(path));
}

TPlayPlan TPresentationPlayer::PlayFeedback(std::string_view dataDir, std::string_view name) {
  std::string path = FeedbackSoundPath(dataDir, name);
  if (!FileExists(path)) {
    // Uses the displayed path as subject, as OpenFailed does, so a file is told once whichever of
    // the two problems comes first.
    ReportMediaProblemOnce(DisplayPath(path), MissingFeedbackMessage(path));
    return {};
  }
  return Open(std::move(path));
}

TPlayPlan TPresentationPlayer::PlaySample(std::string_view path, bool wait) {
  // An empty path means there is nothing to play and gives no message.
  if (path.empty()) return {};
  if (!FileExists(path)) {
    TellUser(MissingSampleMessage(path));
    return {};
  }
  // Set only after the file was found, so a missing sample changes neither wait_ nor the current
  // file.
  wait_ = wait;
  // The paths are compared exactly. Playing the same path twice in a row goes through Open the
  // first time and skips it the second, leaving Reopen at its default.
  if (currentFile_ != path) return Open(std::string(path));
  TPlayPlan plan;
  plan.Play = true;
  plan.Wait = wait_;
  plan.File = currentFile_;
  return plan;
}

// Forgets the file only if it is still the current one, so a failure reported late can't discard a
// file chosen since.
void TPresentationPlayer::OpenFailed(std::string_view file, std::string_view reason) {
  // The player holds no file it could open: the next sample is opened afresh.
  if (currentFile_ == file) currentFile_.clear();
  ReportMediaProblemOnce(DisplayPath(file), "Nie można odtworzyć pliku " + DisplayPath(file) + " (" +
                                                std::string(reason) +
                                                "). Program działa dalej bez tego dźwięku.");
}

bool MessageWindowClosesOnKey(TWindowKey key, bool okVisible) {
  switch (key) {
    case TWindowKey::Escape: return true;
    case TWindowKey::Enter: return okVisible;
    case TWindowKey::Other: return false;
  }
  // Reached only by a value that is none of the named keys; such a key leaves the window open.
  return false;
}

// The percentage is taken as given and not worked out from the counts: 7, 3 and 70 become "7", "3"
// and "70 %".
TSummaryValues MakeSummary(int correct, int wrong, int percent, bool backVisible) {
  TSummaryValues v;
  v.Stat1 = std::to_string(correct);
  v.Stat2 = std::to_string(wrong);
  v.Stat3 = std::to_string(percent) + " %";
  v.BackVisible = backVisible;
  return v;
}

}  // namespace zv
