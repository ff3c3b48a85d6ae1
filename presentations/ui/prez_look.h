// Prezentacje's look: the numbers of its button strips (the holder window's
// list, presentation_media.h kPresentationButtonStrips) and the pictures its
// windows name.
#pragma once

namespace zv::prez {

inline constexpr int kNextStrip = 0;            // Nastep
inline constexpr int kPlayStrip = 1;            // play
inline constexpr int kStartStrip = 2;           // Start
inline constexpr int kWordSearchHelpStrip = 3;  // btn_help_pseudo
inline constexpr int kCancelStrip = 4;          // Anuluj
inline constexpr int kBackStrip = 5;            // cw_back
inline constexpr int kOkStrip = 6;              // Ok
inline constexpr int kOkChoiceStrip = 7;        // ok_wybor
inline constexpr int kCloseStrip = 8;           // zamknij_rog
inline constexpr int kNewUserStrip = 9;         // nowy_user
inline constexpr int kMenuExercisesStrip = 10;  // menu_cwiczenia
inline constexpr int kMenuResultsStrip = 11;    // menu_wyniki
inline constexpr int kReadAllStrip = 12;        // prez_graj
inline constexpr int kAgainStrip = 13;          // prez_jeszcze
inline constexpr int kNextWordStrip = 14;       // prez_nast
inline constexpr int kHelpBackStrip = 15;       // podr_back2
inline constexpr int kHelpPrintStrip = 16;      // podr_druk2
inline constexpr int kHelpContentsStrip = 17;   // podr_spis2
inline constexpr int kLifebuoyStrip = 18;       // kolo_ratunkowe

// The message window's picture (440 by 120), below the program directory.
inline constexpr const char* kMessagePicture = "gfx_prez\\komunikat.bmp";

}  // namespace zv::prez
