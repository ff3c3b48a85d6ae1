/*
 * Turns a request for a sound into work on one shared player. A free function checks that the
 * holder window exists, its method gets a plan from Player, and Carry opens and starts
 * MediaPlayer1 as the plan says. The player's Notify signal then takes the end of the playback to
 * the presentation window, if there is one.
 */
#include "presentations/ui/media_form.h"

#include "core/logic/program_paths.h"
#include "platform/qt/media_player.h"
#include "presentations/ui/presentation_window.h"

namespace zv::prez {

TForm5* Form5 = nullptr;

namespace {

TStripFiles PresentationStripFiles() {
  TStripFiles files;
  files.Folder.clear();  // the names carry their folder and extension
  files.Extension.clear();
  files.Report = [](const std::vector<std::string>& errors) { ReportStripProblems(errors); };
  return files;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : zv::TForm5(kPresentationButtonStrips, PresentationStripFiles(), parent) {
  connect(MediaPlayer1, &MediaPlayer::Notify, this, [this](bool success) { PlaybackEnded(success); });
}

void TForm5::Carry(const TPlayPlan& plan) {
  if (!plan.Play) return;
  // A plan that asks for no reopening still reopens when the player holds no open file, so Play is
  // reached only with a file open.
  if (plan.Reopen || !MediaPlayer1->IsOpen()) {
    MediaPlayer1->Close();
    MediaPlayer1->SetFileName(plan.File);
    if (!MediaPlayer1->Open()) {
      Player.OpenFailed(plan.File, "nie jest to plik dźwięku, który program umie odtworzyć");
      return;
    }
  }
  MediaPlayer1->Play(plan.Wait);
}

void TForm5::PlayWord(const std::string& wave, bool wait) {
  Carry(Player.PlayWord(Paths.ProgramDir, wave, wait));
}

void TForm5::PlayFeedback(const std::string& name) { Carry(Player.PlayFeedback(Paths.ProgramDir, name)); }

void TForm5::PlaySample(const std::string& path, bool wait) { Carry(Player.PlaySample(path, wait)); }

void TForm5::PlaybackEnded(bool success) {
  if (Prezentacje_Form) Prezentacje_Form->PlaybackEnded(success);
}

void PlayWord(const std::string& wave, bool wait) {
  if (Form5) Form5->PlayWord(wave, wait);
}

void PlayFeedback(const std::string& name) {
  if (Form5) Form5->PlayFeedback(name);
}

void PlaySample(const std::string& path, bool wait) {
  if (Form5) Form5->PlaySample(path, wait);
}

}  // namespace zv::prez
