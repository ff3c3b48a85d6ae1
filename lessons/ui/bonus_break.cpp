/*
 * Connects the bonus scheduler to the modal break windows, passing ShowBonusBreak as its callback.
 * Each case checks that its window exists before using it.
 */
#include "lessons/ui/bonus_break.h"

#include "core/logic/bonus_slots.h"
#include "core/logic/user_settings.h"
#include "lessons/logic/bonus.h"
#include "lessons/ui/bonus_picture_window.h"
#include "lessons/ui/matching_game_window.h"
#include "lessons/ui/sentence_card_window.h"

namespace zv {

bool ShowBonusBreak(int, int kind) {
  switch (kind) {
    case kBonusSentence:
      if (!Form18 || BonusSlots.BonusSentenceCount < 1) return false;
      Form18->ShowModal();
      return true;
    case kBonusPictures1:
    case kBonusPictures2:
      // The picture is loaded before the window opens, so a failed load returns false without
      // showing an empty screen.
      if (!Form16 || !Form16->LoadBreakPicture()) return false;
      Form16->ShowModal();
      return true;
    case kBonusMatching:
      return Form17 && StartMatchingGame();
    default:
      return false;
  }
}

int RunBonusBreak() { return RunBonusScheduler(UserSettings, BonusSlots, BonusState, ShowBonusBreak); }

}  // namespace zv
