// The hidden holder window: owns the 32 button strips every image button of
// a program draws from, and the one media player all sounds are played on.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ui/image_strips.h"

namespace zv {

class MediaPlayer;

// The strip files below the program directory, in index order.
inline constexpr const char* kButtonStripNames[32] = {
    "glosnik2",     "wybierz",       "ok2",          "anuluj2",        "umiem",
    "nie_umiem",    "sprawdz",       "ok_duzy",      "ok2",            "podr_back2",
    "podr_druk2",   "nowy_user",     "glos_maly",    "op_gora",        "op_dol",
    "m_slow_powt",  "m_slow_cwicz",  "m_slow_wyniki", "zamknij_rog",   "cw_back",
    "ok_wybor",     "ok2",           "podr_spis2",   "zmien",          "nauka2",
    "nowe_slowko",  "cwicz_user",    "wybierz_nowe", "wybierz_slowka", "wybierz_zdania",
    "wylacz_filtr", "statystyka",
};

// Where a program keeps its strips and how it tells those that could not be
// loaded.
struct TStripFiles {
  std::string Folder = "but_s\\";   // before each name
  std::string Extension = ".bmp";    // after it
  // Gets the problems of the strips that could not be loaded (each strip's
  // file may come more than once); none: one warning box names each file once.
  std::function<void(const std::vector<std::string>& errors)> Report;
};

class TForm5 : public QWidget {
  Q_OBJECT
 public:
  // Loads the strips "but_s\<name>.bmp" of the list, in its order (Lernavo's
  // 32 by default; the dictionary has its own five).
  explicit TForm5(std::span<const char* const> stripNames = kButtonStripNames, QWidget* parent = nullptr);
  // The same from another folder (the presentations program's "but_prez\").
  TForm5(std::span<const char* const> stripNames, const TStripFiles& files, QWidget* parent = nullptr);
  ~TForm5() override;

  TMyImageList MyImageList1;
  MediaPlayer* MediaPlayer1;
};

extern TForm5* Form5;

// The shared media player; nullptr before the holder window exists.
MediaPlayer* SharedMediaPlayer();

}  // namespace zv
