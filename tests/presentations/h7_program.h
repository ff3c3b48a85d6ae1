// A small Prezentacje program directory for the window tests: the fixture
// files of data/h7_program (a presentation, a word-search grid, a crossword)
// copied into a fresh folder, with the pictures, button strips and sounds the
// windows load made here, and the program's windows created over it with
// their results and messages caught.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtMath>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/zform.h"
#include "platform/file_paths.h"
#include "presentations/logic/presentation_media.h"
#include "presentations/ui/crossword_window.h"
#include "presentations/ui/media_form.h"
#include "presentations/ui/presentation_window.h"
#include "presentations/ui/prez_services.h"
#include "presentations/ui/prez_look.h"
#include "presentations/ui/prez_windows.h"
#include "presentations/ui/word_search_window.h"
#include "tests/support/temp_dir.h"

namespace zv::test {

// Appends the low `bytes` bytes of v, lowest first, the order a RIFF header uses. `bytes` runs
// from 1 to 4, since a shift by 32 is undefined for a 32-bit value. With v = 22050 (0x5622) and 2
// bytes it adds 0x22, then 0x56.
inline void PutLe(QByteArray& b, quint32 v, int bytes) {
  for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
}

// A 16-bit mono tone at 22050 Hz.
inline QByteArray ToneWave(int ms) {
  const int rate = 22050;
  QByteArray pcm;
  // Integer division gives the sample count: 60 ms makes 22050 * 60 / 1000 = 1323 samples, 2646
  // bytes. The product must fit an int, so ms may go up to 97391.
  for (int i = 0; i < rate * ms / 1000; ++i)
    PutLe(pcm, quint16(qint16(6000 * qSin(2 * M_PI * 440.0 * i / rate))), 2);
  QByteArray w("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus the samples. A 60 ms tone gives 2682.
  PutLe(w, 36 + pcm.size(), 4);
  w += "WAVEfmt ";
  PutLe(w, 16, 4);
  // Format 1 is plain PCM; the next field is the channel count.
  PutLe(w, 1, 2);
  PutLe(w, 1, 2);
  PutLe(w, rate, 4);
  // Bytes per second, 44100 here; the 2 after it is the bytes of one sample, and it must agree
  // with the 16 bits that follow.
  PutLe(w, rate * 2, 4);
  PutLe(w, 2, 2);
  PutLe(w, 16, 2);
  w += "data";
  PutLe(w, pcm.size(), 4);
  return w + pcm;
}

// One result as the results table is told it.
struct RecordedResult {
  // The fields stand in the order of RecordResult's parameters, because the hook fills them by
  // position.
  int Percent = 0;
  std::string Key;
  int Kind = 0;
  int Variant = 0;
  int Done = 0;
};

// The hooks set here are global and hold `this`, and the current directory belongs to the whole
// process. So one object lives at a time, and it must not move.
class PrezProgram {
 public:
  PrezProgram() {
    std::filesystem::copy(ZV_TEST_DATA "/h7_program", dir.Path(),
                          std::filesystem::copy_options::recursive);
    // 19 strips of two 40 by 24 frames, each its own colour; bottom-left
    // pixel is the key colour.
    for (size_t i = 0; i < kPresentationButtonStrips.size(); ++i)
      Picture(kPresentationButtonStrips[i], 80, 24, QColor::fromHsv(int(i) * 18, 200, 200));
    Picture("but_prez\\ZnakZap.bmp", 16, 16, Qt::yellow);
    Picture("Prezentacje_prez\\kuchnia.bmp", 670, 520, QColor(220, 220, 200));
    Picture("gfx_prez\\Prez_tlo.bmp", 800, 600, QColor(40, 70, 100));
    Picture("gfx_prez\\Prez_pan.bmp", 110, 300, QColor(200, 200, 240));
    Picture("gfx_prez\\Kr_kzyz.bmp", 316, 23, Qt::white);
    for (const char* name : {"gfx_prez\\krzyzowka1.bmp", "gfx_prez\\krzyzowka2.bmp", "gfx_prez\\krzyzowka3.bmp"})
      Picture(name, 800, 600, QColor(210, 225, 240));
    Picture("gfx_prez\\statystyka.bmp", 300, 240, QColor(230, 230, 210));
    Picture("gfx_prez\\komunikat.bmp", 440, 120, QColor(230, 230, 210));
    // Ok.wav and ok.wav are two files where letter case counts, so either spelling finds a sound.
    for (const char* wave : {"bsslow_prez\\table.wav", "bsslow_prez\\chair.wav",
                             "bsslow_prez\\wardrobe.wav", "Wav_prez\\Ok.wav", "Wav_prez\\No.wav",
                             "Wav_prez\\ok.wav"})
      dir.Write(Native(wave), ToneWave(60).toStdString());
    Paths.ProgramDir = dir.Path();
    SetPathBase(dir.Path());
    // The strips are read relative to the current directory, the program's.
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());

    Words = {{"100001", "table", "table", "st\xF3\xB3"},
             {"100002", "chair", "chair", "krzes\xB3o"},
             {"100003", "wardrobe", "wardrobe", "szafa"}};
    Entries = {{1, 1, "kuchnia", "TTTT", "Kuchnia"}};
    // The last word with the key wins, and an unknown key gives null. The pointer leads into
    // Words, so growing that vector invalidates it.
    prez::FindWord = [this](std::string_view key) -> const TPresentationWord* {
      const TPresentationWord* found = nullptr;
      for (const TPresentationWord& w : Words)
        if (w.Key == key) found = &w;
      return found;
    };
    prez::PresentationEntries = [this] { return std::span<const TPresentationEntry>(Entries); };
    prez::RecordResult = [this](int percent, const std::string& key, int kind, int variant, int done) {
      Results.push_back({percent, key, kind, variant, done});
    };
    prez::SaveResults = [this] { ++Saves; };
    prez::WordSearchHeading = [](std::string_view name) {
      return std::string("Zaznacz s\xB3owa z grupy tematycznej: ") + std::string(name);
    };
    prez::CourseLanguage = [] { return 1; };
    prez::TerminateProgram = [this] { ++Terminations; };
    SetTellUserHandler([this](const std::string& m) { Messages << QString::fromStdString(m); });
    SetMessageBoxHook([this](const QString& m) { Messages << m; });
    ResetMediaProblemReports();
  }

  // The windows go first, while the hooks are still set. The members, dir among them, are
  // destroyed only after this body, when the old directory has been restored.
  ~PrezProgram() {
    DestroyWindows();
    prez::FindWord = {};
    prez::PresentationEntries = {};
    prez::RecordResult = {};
    prez::SaveResults = {};
    prez::WordSearchHeading = {};
    prez::CourseLanguage = {};
    SetTellUserHandler({});
    SetMessageBoxHook({});
    std::error_code ec;
    // The error_code form keeps a failure from throwing out of a destructor.
    std::filesystem::current_path(oldDir_, ec);
  }

  // The windows in the program's order of creation.
  void CreateWindows() {
    prez::Prezentacje_Form = new prez::TPrezentacje_Form();
    prez::Form25 = new prez::TForm25();
    prez::Cw3Form = new prez::TCw3Form();
    prez::Pseudo_Form = new prez::TPseudo_Form();
    prez::Form5 = new prez::TForm5();
    // A second pointer to the same window, which prez::Form5 owns.
    zv::Form5 = prez::Form5;
    prez::Form20 = new prez::TForm20();
    prez::Form28 = new prez::TForm28();
    BindButtonStrips();
  }

  // Deletes in reverse order of creation. Each pointer is nulled, so a test may call this itself
  // and the destructor may call it again.
  void DestroyWindows() {
    delete prez::Form28;
    prez::Form28 = nullptr;
    delete prez::Form20;
    prez::Form20 = nullptr;
    zv::Form5 = nullptr;
    delete prez::Form5;
    prez::Form5 = nullptr;
    delete prez::Pseudo_Form;
    prez::Pseudo_Form = nullptr;
    delete prez::Cw3Form;
    prez::Cw3Form = nullptr;
    delete prez::Form25;
    prez::Form25 = nullptr;
    delete prez::Prezentacje_Form;
    prez::Prezentacje_Form = nullptr;
  }

  // A plain picture (the strip's frames side by side) below the folder.
  void Picture(const std::string& programPath, int w, int h, const QColor& colour) const {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(Qt::black);
    // The outline ends at row h - 2, leaving the bottom row for the key pixel: a strip 24 high is
    // framed on rows 0 to 22, and the key lies in row 23.
    p.drawRect(0, 0, w - 1, h - 2);
    p.end();
    image.setPixelColor(0, h - 1, QColor(255, 0, 255));  // key colour
    const std::string path = dir.Path() + Native(programPath);
    // QImage::save does not create folders, so they are made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    image.save(QString::fromStdString(path), "BMP");
  }

  // Program paths use backslashes, which outside Windows are ordinary characters of a file name.
  static std::string Native(std::string path) {
    for (char& c : path)
      if (c == '\\') c = '/';
    return path;
  }

  TempDir dir;
  std::vector<TPresentationWord> Words;
  std::vector<TPresentationEntry> Entries;
  std::vector<RecordedResult> Results;
  int Saves = 0;
  int Terminations = 0;
  QStringList Messages;

 private:
  std::filesystem::path oldDir_;
};

}  // namespace zv::test
