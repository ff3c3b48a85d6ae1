/*
 * Leads the user through the import in steps: point at a directory, pick a user, confirm.
 * K_PokazClick fills ListBox1 and userNumbers_ together, ListBox1Click reveals the import link
 * once a name is current, and k_importujClick does the import. The controls of later steps stay
 * hidden until their step is reached, and showEvent returns the window to the first step at each
 * opening.
 */
#include "management/ui/import_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>

#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "management/logic/import_earlier.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : ZForm(parent) {
  SetClientSize(330, 236);
  setWindowTitle(QStringLiteral("Import "));
  Label2 = MakeLabel(this, QRect(15, 32, 300, 34), 12, true, true, "#c00000");
  Label2->setText(QString::fromUtf8(kImportWarning));
  Label1 = MakeLabel(this, QRect(15, 70, 300, 18), 13, true);
  K_Pokaz = MakeLink(this, QString::fromUtf8("Wskaż katalog programu Zavrotel 4.0"), QRect(15, 110, 300, 24), 14,
                     true);
  K_Pokaz->setAlignment(Qt::AlignCenter);
  K_Pokaz->OnClick = [this] { K_PokazClick(); };
  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(15, 90, 300, 92);
  ListBox1->setFont(PixelFont(13));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  // Moving through the list by keys changes the row without a click, so both signals lead to the
  // same handler. It only sets the link's visibility, so running twice for one click does no harm.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
  Ch_slowka_tez = new QCheckBox(this);
  Ch_slowka_tez->setGeometry(15, 194, 16, 16);
  Ch_slowka_tez->setChecked(true);
  Label3 = MakeLink(this, QString::fromUtf8(kOwnEntriesCaption), QRect(37, 192, 190, 20), 13, false, kTextColour);
  Label3->OnClick = [this] { Ch_slowka_tez->toggle(); };
  k_importuj = MakeLink(this, QStringLiteral("Importuj"), QRect(236, 200, 80, 24), 14, true);
  k_importuj->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  k_importuj->OnClick = [this] { k_importujClick(); };
  B_Zamknij = AddButton(18, 304, 4, [this] { close(); });
  CenterOnScreen();
}

void TForm3::showEvent(QShowEvent* event) {
  // A spontaneous show event comes from the window system, for instance when a minimised window is
  // restored; resetting then would lose the user's progress.
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\powtorki.bmp");
    PreviousInstallDir.clear();
    PreviousUserDir.clear();
    K_Pokaz->show();
    k_importuj->hide();
    ListBox1->hide();
    ListBox1->clear();
    Ch_slowka_tez->hide();
    Label3->hide();
    Label1->clear();
  }
  ZForm::showEvent(event);
}

std::string TForm3::AskDirectory() {
  QFileDialog dialog(this, QString::fromUtf8(kChooseDirectoryCaption), QDir::homePath());
  dialog.setObjectName(QStringLiteral("PreviousEditionChooser"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // Qt's own dialog shows the Polish labels set below, which a native one may ignore.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Szukaj w:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Katalog:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Pokaż:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Wybierz"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // encodeName turns the path into the bytes the local file system uses, which is the form the
  // std::string paths hold here.
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

void TForm3::K_PokazClick() {
  // No registry here: the user shows where the earlier edition is.
  const std::string chosen = AskDirectory();
  // A cancelled chooser gives an empty path, and the window then stays as it was, ready for
  // another try.
  if (Trim(chosen).empty()) return;
  PreviousInstallDir = PreviousInstallDirOf(chosen);
  ListBox1->clear();
  userNumbers_.clear();
  const TUserList users = ReadPreviousUsers(PreviousInstallDir);
  if (users.UserCount < 1) {
    ShowMessageWindow(QString::fromUtf8(kNoUsersMessage));
    close();
    return;
  }
  for (int i = 0; i < users.UserCount; ++i) {
    ListBox1->addItem(FromPolish(users.UserNames[static_cast<size_t>(i)]));
    // Each name gets its number at the same index: the third name is row 2 and its number is
    // userNumbers_[2]. Adding, skipping or sorting rows in one alone would import another user's
    // records.
    userNumbers_.push_back(users.UserNumbers[static_cast<size_t>(i)]);
  }
  ListBox1->show();
  Label1->setText(QString::fromUtf8(kChooseUserPrompt));
  K_Pokaz->hide();
  Ch_slowka_tez->show();
  Label3->show();
}

void TForm3::ListBox1Click() {
  const QListWidgetItem* item = ListBox1->currentItem();
  // There is no current item after the list is cleared, so the link disappears then too.
  k_importuj->setVisible(item && !item->text().trimmed().isEmpty());
}

void TForm3::k_importujClick() {
  const int row = ListBox1->currentRow();
  // The current row is -1 when nothing is chosen; the check also guards the index into
  // userNumbers_.
  if (row < 0 || row >= static_cast<int>(userNumbers_.size())) return;
  if (!AskYesNo(QString::fromUtf8(kImportQuestion))) return;
  PreviousUserDir = PreviousUserDirOf(PreviousInstallDir, userNumbers_[static_cast<size_t>(row)]);
  // The entries first, so that the repetitions of these entries find them.
  if (Ch_slowka_tez->isChecked()) ImportOldEntriesAndSave(PreviousInstallDir);
  // Any other outcome leaves the window open with its list, so that another user can be chosen.
  if (ImportRepetitions40(PreviousUserDir) == ImportOutcome::Imported) close();
}

}  // namespace zv
