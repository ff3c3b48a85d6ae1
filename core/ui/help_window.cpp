/*
 * Shows help pages in a text browser beside a column of buttons and keeps the way back in
 * history_. ShowHelpWindow stores the wanted page in HelpPage; showEvent then loads it and
 * restarts the history. Links and the contents button first give history_ the new page and the
 * present scroll position, then call LoadFile. The back button takes a step from history_ and
 * loads that. LoadFile alone puts pages into the viewer, and it also settles whether the contents
 * button shows.
 */
#include "core/ui/help_window.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>

#include "core/logic/program_paths.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"

namespace zv {

TForm28* Form28 = nullptr;

namespace {

const char* const kNoPrinter =
    "Nie znaleziono drukarki. Zainstaluj drukarkę w systemie, aby wydrukować stronę pomocy.";

// Splits "file#anchor".
std::pair<std::string, std::string> SplitAnchor(const std::string& file) {
  const size_t hash = file.find('#');
  // Without a "#" the anchor is empty; "a.htm#x" gives "a.htm" and "x".
  if (hash == std::string::npos) return {file, {}};
  return {file.substr(0, hash), file.substr(hash + 1)};
}

}  // namespace

void ShowHelpWindow(const std::string& page) {
  // Set before ShowModal, because showEvent reads it. Without a window only the page is
  // remembered.
  HelpPage = page;
  if (Form28) Form28->ShowModal();
}

TForm28::TForm28(QWidget* parent) : TForm28(THelpWindowLook{}, parent) {}

TForm28::TForm28(const THelpWindowLook& look, QWidget* parent) : ZForm(parent), look_(look) {
  SetClientSize(800, 600);

  HTMLViewer1 = new QTextBrowser(this);
  HTMLViewer1->setGeometry(0, 0, 700, 600);
  HTMLViewer1->setFrameShape(QFrame::NoFrame);
  HTMLViewer1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HTMLViewer1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  HTMLViewer1->setOpenLinks(false);  // links are followed here, for the history
  HTMLViewer1->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  QPalette pal = HTMLViewer1->palette();
  pal.setColor(QPalette::Base, Qt::white);
  HTMLViewer1->setPalette(pal);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(12);
  HTMLViewer1->document()->setDefaultFont(font);
  HTMLViewer1->document()->setDefaultStyleSheet(
      QStringLiteral("pre, code, tt { font-family: 'Courier New'; }"));
  connect(HTMLViewer1, &QTextBrowser::anchorClicked, this, &TForm28::FollowLink);

  img_tlo = new TImage(this);
  img_tlo->setGeometry(700, 0, 100, 600);
  img_tlo->lower();

  K_Wroc = AddButton(look_.BackStrip, 710, 60, [this] { K_WrocClick(); });
  btn_spis = AddButton(look_.ContentsStrip, 710, 124, [this] { btn_spisClick(); });
  K_Drukuj = AddButton(look_.PrintStrip, 710, 188, [this] { K_DrukujClick(); });
  if (look_.Hints) {
    K_Wroc->setToolTip(QString::fromUtf8("Wróć"));
    btn_spis->setToolTip(QString::fromUtf8("Spis treści"));
    K_Drukuj->setToolTip(QStringLiteral("Drukuj"));
  }
  btn_exit = AddButton(look_.CloseStrip, 774, 4, [this] { close(); });
  CenterOnScreen();
}

std::string TForm28::HelpDir() const { return Paths.ProgramDir + "htm_s\\"; }

std::string TForm28::CurrentFile() const {
  const QUrl source = HTMLViewer1->source();
  std::string file = source.toLocalFile().toStdString();
  // Puts the name back into the form that LoadFile takes apart, so a stored name leads to the same
  // anchor again.
  if (source.hasFragment()) file += "#" + source.fragment().toStdString();
  return file;
}

int TForm28::ScrollPosition() const { return HTMLViewer1->verticalScrollBar()->value(); }

void TForm28::LoadFile(const std::string& fileWithAnchor) {
  // The anchor is taken off first and set as the fragment later: fromLocalFile would treat "#" as
  // a part of the file's name.
  const auto [file, anchor] = SplitAnchor(fileWithAnchor);
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(ResolvePath(file)));
  if (!anchor.empty()) url.setFragment(QString::fromStdString(anchor));
  HTMLViewer1->setSource(url);
  // Must follow setSource, since the button's state is judged from the page the viewer now has.
  UpdateContentsButton();
}

void TForm28::UpdateContentsButton() { btn_spis->setVisible(OffersContentsButton(CurrentFile())); }

void TForm28::showEvent(QShowEvent* event) {
  img_tlo->LoadFromFile(look_.SidePicture.empty()
                            ? Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\pod_pasek.bmp"
                            : look_.SidePicture);
  LoadFile(FirstHelpFile(HelpPage, HelpDir()));
  // Reset records what the viewer shows, so the first page must be loaded by now.
  history_.Reset(CurrentFile(), ScrollPosition());
  ZForm::showEvent(event);
}

void TForm28::FollowLink(const QUrl& link) {
  // Relative links are taken against the page shown; a bare "#x" becomes this same file with a
  // fragment.
  const QUrl target = HTMLViewer1->source().resolved(link);
  if (!target.isLocalFile()) {
    // The web and mail go to the desktop's programs; the help stays where it is.
    OpenInBrowser(target);
    return;
  }
  // The step is the address the viewer resolved, so going back shows this page
  // again wherever the link was written from.
  std::string file = target.toLocalFile().toStdString();
  if (target.hasFragment()) file += "#" + target.fragment().toStdString();
  // Before LoadFile, while the scroll bar still tells the position in the page being left.
  history_.Follow(file, ScrollPosition());
  LoadFile(file);
}

void TForm28::btn_spisClick() {
  const std::string contents = HelpDir() + kHelpContentsPage;
  // The history gets the resolved name, as it does for a followed link; LoadFile resolves its own
  // argument.
  history_.Follow(ResolvePath(contents), ScrollPosition());
  LoadFile(contents);
}

void TForm28::K_WrocClick() {
  const auto step = history_.Back();
  // With no step left, the back button leaves the help altogether.
  if (!step) {
    close();
    return;
  }
  LoadFile(step->file);
  // Only after loading, because setSource itself scrolls to the top or to the anchor.
  HTMLViewer1->verticalScrollBar()->setValue(step->position);
}

void TForm28::PrintPage(QPrinter& printer) {
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  HTMLViewer1->document()->print(&printer);
}

void TForm28::K_DrukujClick() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    ShowMessageWindow(QString::fromUtf8(kNoPrinter));
    return;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  PrintPage(printer);
}

}  // namespace zv
