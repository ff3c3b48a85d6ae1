/*
 * Asks whether to leave and keeps the answer in ExitConfirmed, which either button sets before it
 * closes the window.
 */
#include "core/ui/exit_confirmation.h"

#include <QKeyEvent>

#include "core/logic/program_paths.h"
#include "core/ui/transparent_button.h"

namespace zv {

bool ExitConfirmed = false;
TForm24* Form24 = nullptr;

TForm24::TForm24(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 100);
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\koniec.bmp");
  B_OK = AddButton(2, 55, 64, [this] {
    ExitConfirmed = true;
    close();
  });
  B_Zamknij = AddButton(3, 155, 64, [this] {
    ExitConfirmed = false;
    close();
  });
  CenterOnScreen();
}

bool TForm24::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape takes the path of a click on B_Zamknij, so the answer is set to false before the
    // window closes.
    B_Zamknij->OnClick();
    return true;
  }
  // Enter does nothing here: leaving takes a click.
  return IsEnterKey(event);
}

}  // namespace zv
