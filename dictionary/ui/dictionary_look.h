// Dikteron's look: its five button strips (the holder window's list, in this
// order) and its pictures.
#pragma once

namespace zv::dikteron {

inline constexpr const char* kDictionaryStripNames[5] = {"minim", "zamknij_rog", "ok2", "minim", "nowy_user"};
inline constexpr int kCloseStrip = 1;
inline constexpr int kOkStrip = 2;
inline constexpr int kMinimiseStrip = 3;
inline constexpr int kNewUserStrip = 4;

inline constexpr const char* kDictionaryBackground = "but_slow\\slownik_t.bmp";
inline constexpr const char* kSearchPicture = "but_slow\\szukaj.bmp";
inline constexpr const char* kAllWordsPicture = "but_slow\\wszystkie.bmp";
inline constexpr const char* kToLearningPicture = "but_slow\\do_nauki.bmp";
inline constexpr const char* kUserChoicePicture = "but_slow\\uzytkownik.bmp";

}  // namespace zv::dikteron
