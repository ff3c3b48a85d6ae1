// The bonus break slots of a base: up to seven header files "b1.txt" ..
// "b7.txt" in the base directory, each naming a break (a sentence card, a
// picture from one of two picture sets, or the matching game) and, for cards
// and pictures, the data file its items come from.
//
// Read once when the base is opened; the lesson's bonus scheduler and the
// break windows only read the tables afterwards.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/logic/user_settings.h"

namespace zv {

inline constexpr int kMaxBonusSentences = 200;
inline constexpr int kMaxBonusPictures = 300;

// Kinds of a slot, as the header's second line names them.
enum TBonusKind : unsigned char {
  kBonusNone = 0,
  kBonusSentence = 1,   // "sent1"
  kBonusPictures1 = 2,  // "zd1"
  kBonusPictures2 = 3,  // "zd2"
  kBonusMatching = 4,   // "koj"
};

struct TBonusSlots {
  TBonusSlots();  // sizes the tables

  // Per slot, 1..kBonusSlots (element 0 unused).
  std::array<unsigned char, kBonusSlots + 1> BonusSlotLoaded{};  // the header file exists
  std::array<std::string, kBonusSlots + 1> BonusSlotTitle;       // line 1: listed under it
  std::array<unsigned char, kBonusSlots + 1> BonusSlotKind{};    // line 2, a TBonusKind
  std::array<std::string, kBonusSlots + 1> BonusSlotFile;        // line 3: data file in BaseDir
  std::array<int, kBonusSlots + 1> BonusInterval{};              // line 4: questions between breaks, >= 1
  std::array<int, kBonusSlots + 1> BonusItemCount{};             // items of the slot (0 for the game)

  // Sentence cards (slots of kind 1 share the table: it holds the cards of
  // the last such slot read), 1-based.
  int BonusSentenceCount = 0;
  std::vector<std::string> BonusSentenceText;
  std::vector<std::string> BonusSentenceSound;  // recording name, in BaseDir "bssent\d_roz.cdr\"
  std::vector<std::string> BonusSentenceTranslation;
  std::vector<std::string> BonusSentenceNote;

  // The two picture sets, 1-based; keys without surrounding blanks.
  int BonusPictures1Count = 0;
  std::vector<std::string> BonusPictures1Key;
  std::vector<std::string> BonusPictures1Caption;
  int BonusPictures2Count = 0;
  std::vector<std::string> BonusPictures2Key;
  std::vector<std::string> BonusPictures2Caption;
};

extern TBonusSlots BonusSlots;

// The header file of slot n: "b" + n + ".txt" (n one digit, 1 to 7).
std::string BonusFile(int slot);

// Reads the seven headers from Paths.BaseDir and, for each slot found, the
// data file of its kind. Every slot and table starts empty. A missing header
// or data file leaves the slot unloaded or its table empty, without a message;
// an interval that is no number is reported and taken as 1.
void LoadBonusSlots();
void LoadBonusSlots(TBonusSlots& slots);

// Reads one header (slot 1..7) afresh: title, kind (a kind word not known
// leaves the slot without a kind), data file name and interval (0 or less
// becomes 1). A header shorter than four lines repeats its last line.
void LoadBonusHeader(TBonusSlots& slots, int slot);
void LoadBonusHeader(int slot);

// Fill one table from a data file of Paths.BaseDir: one card per line
// (text "=" recording "=" translation "=" note "="), or one picture per line
// (key "=" ... "=" ... "=" caption "="). Lines shorter than 6 characters are
// skipped; reading stops at the table's capacity.
void LoadBonusSentences(TBonusSlots& slots, const std::string& name);
void LoadBonusPictures1(TBonusSlots& slots, const std::string& name);
void LoadBonusPictures2(TBonusSlots& slots, const std::string& name);
void LoadBonusSentences(const std::string& name);
void LoadBonusPictures1(const std::string& name);
void LoadBonusPictures2(const std::string& name);

}  // namespace zv
