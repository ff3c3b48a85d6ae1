#include "management/ui/file_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "core/logic/program_paths.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"

namespace zv {

TForm34* Form34 = nullptr;

TForm34* FileChooser() {
  if (!Form34) Form34 = new TForm34();
  return Form34;
}
std::string LastChosenFile;

namespace {

constexpr int kPathRole = Qt::UserRole;

// How a control of the chooser (a list, the places) looks with the keyboard
// in it and elsewhere: a frame and a highlighted row in the title's dark
// blue, or both pale. The frame keeps its width, so the rows do not move.
// `type` is the control's class, which the look is for alone (not the lists
// inside it, as the places' drop-down one).
QString FocusLook(const char* type, bool hasKeyboard) {
  return QStringLiteral("%1 { background: white; border: 2px solid %2;"
                        " selection-background-color: %3; selection-color: %4; }")
      .arg(QLatin1String(type),
           hasKeyboard ? QStringLiteral("#145a73") : QStringLiteral("#b3c7d0"),
           hasKeyboard ? QStringLiteral("#145a73") : QStringLiteral("#cfdee5"),
           hasKeyboard ? QStringLiteral("white") : QStringLiteral("#122b38"));
}

// A control of the chooser that shows whether the keyboard is in it.
template <typename Control>
class FocusFramed : public Control {
 public:
  explicit FocusFramed(QWidget* parent) : Control(parent) { ShowKeyboard(false); }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    ShowKeyboard(true);
    Control::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    if (!KeyboardInside()) ShowKeyboard(false);
    Control::focusOutEvent(event);
  }

 private:
  // Whether the keyboard is in the control or in a window of its own (the
  // places' drop-down list, while it is open).
  bool KeyboardInside() const {
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
      if (w == this) return true;
    return false;
  }

  void ShowKeyboard(bool has) { this->setStyleSheet(FocusLook(Control::staticMetaObject.className(), has)); }
};

// A list of the chooser: it shows whether the keyboard is in it, and its
// keys tell when they moved its current row (the highlight): the arrows, the
// page keys, Home, End, a typed name.
template <typename View>
class ChooserList : public FocusFramed<View> {
 public:
  using FocusFramed<View>::FocusFramed;
  std::function<void(const QModelIndex&)> OnKeyMove;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QPersistentModelIndex before = this->currentIndex();
    View::keyPressEvent(event);
    const QModelIndex now = this->currentIndex();
    if (now.isValid() && now != before && OnKeyMove) OnKeyMove(now);
  }
};

// Whether the folder lies in the place (the place itself included).
bool InPlace(const QString& folder, const QString& place) {
  if (place == QDir::rootPath()) return true;
  return folder == place || folder.startsWith(place.endsWith(QLatin1Char('/')) ? place : place + QLatin1Char('/'));
}

}  // namespace

TForm34::TForm34(QWidget* parent) : ZForm(parent) {
  SetClientSize(540, 240);
  setStyleSheet(QStringLiteral("TForm34 { background: #eef4f6; border: 1px solid #145a73; }"));
  LastChosenFile = Paths.ProgramDir;

  L_Tytul = new QLabel(this);
  L_Tytul->setGeometry(0, 0, 540, 28);
  L_Tytul->setFont(PixelFont(14, true));
  L_Tytul->setStyleSheet(QStringLiteral("QLabel { background: #145a73; color: white; padding-left: 10px; }"));

  // The places a file may come from: Linux has no drives.
  DriveComboBox1 = new FocusFramed<QComboBox>(this);
  DriveComboBox1->setGeometry(10, 36, 250, 24);
  DriveComboBox1->addItem(QStringLiteral("/"), QDir::rootPath());
  DriveComboBox1->addItem(QDir::homePath(), QDir::homePath());
  const QString media = QDir::cleanPath(QString::fromStdString(MediaRoot()));
  if (QFileInfo(media).isDir()) DriveComboBox1->addItem(media, media);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // The model starts watching and reading folders once the window first
  // opens a folder (when it is shown), not while the program starts.
  auto* tree = new ChooserList<QTreeView>(this);
  DirectoryListBox1 = tree;
  DirectoryListBox1->setGeometry(10, 64, 250, 168);
  DirectoryListBox1->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) DirectoryListBox1->hideColumn(column);
  DirectoryListBox1->header()->hide();

  auto* files = new ChooserList<QListWidget>(this);
  FileListBox1 = files;
  FileListBox1->setGeometry(270, 36, 260, 158);

  k_graj = AddButton(12, 270, 202, [this] { k_grajClick(); });
  k_graj->setToolTip(QStringLiteral("Odtwórz nagranie"));
  K_OK = AddButton(2, 430, 200, [this] { K_OKClick(); });
  B_Zamknij = AddButton(18, 514, 4, [this] { close(); });
  B_Zamknij->raise();
  // Tab goes from the places to the tree, the files and the buttons, in the
  // order they were made; the keyboard starts in the tree (showEvent).
  for (TTransparentButton* button : {k_graj, K_OK, B_Zamknij}) button->setFocusPolicy(Qt::TabFocus);
  Label1 = new QLabel(this);
  Label1->hide();

  connect(DriveComboBox1, &QComboBox::activated, this, [this](int index) {
    OpenFolder(DriveComboBox1->itemData(index).toString());
  });
  // The folders are read in the background, and each batch read may move the
  // rows: until the user takes the tree in hand, it keeps the open folder in
  // sight.
  connect(folders_, &QFileSystemModel::rowsInserted, this, [this] { RevealFolder(); });
  connect(folders_, &QFileSystemModel::layoutChanged, this, [this] { RevealFolder(); });
  connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] { RevealFolder(); });
  connect(DirectoryListBox1, &QTreeView::pressed, this, [this] { revealing_ = false; });
  connect(DirectoryListBox1, &QTreeView::collapsed, this, [this] { revealing_ = false; });
  connect(DirectoryListBox1->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { revealing_ = false; });
  connect(DirectoryListBox1, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    OpenFolder(folders_->filePath(index), Opening::Chosen);
  });
  // The highlight moved by keys shows its folder's files, as a click would,
  // without unfolding each folder passed (Enter unfolds, PreviewKey).
  tree->OnKeyMove = [this](const QModelIndex& index) {
    OpenFolder(folders_->filePath(index), Opening::Highlighted);
  };
  connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileClicked(); });
  files->OnKeyMove = [this](const QModelIndex&) { FileClicked(); };
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { K_OKClick(); });
  CenterOnScreen();
}

void TForm34::RevealFolder() {
  if (!revealing_ || revealQueued_) return;
  revealQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    revealQueued_ = false;
    if (!revealing_) return;
    // A folder's row may also be read anew, which loses the current row.
    const QModelIndex index = folders_->index(folder_);
    if (DirectoryListBox1->currentIndex() != index) DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index, QAbstractItemView::PositionAtCenter);
  });
}

void TForm34::OpenFolder(const QString& folder, Opening how) {
  folder_ = QDir::cleanPath(folder);
  // The folder model reads folders only below a root path of its own; a model
  // that has none lists nothing but the path to the folder asked for.
  if (folders_->rootPath() != QDir::rootPath()) folders_->setRootPath(QDir::rootPath());
  const QModelIndex index = folders_->index(folder_);
  if (how != Opening::Highlighted) {
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->expand(index);
  }
  revealing_ = how == Opening::Pointed;
  if (revealing_) DirectoryListBox1->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // The place shown is the one the folder lies in (the narrowest).
  int place = 0;
  for (int i = 0; i < DriveComboBox1->count(); ++i) {
    const QString path = DriveComboBox1->itemData(i).toString();
    if (InPlace(folder_, path) && path.size() >= DriveComboBox1->itemData(place).toString().size()) place = i;
  }
  DriveComboBox1->setCurrentIndex(place);
  ListFiles();
  k_graj->hide();
}

void TForm34::ListFiles() {
  FileListBox1->clear();
  if (folder_.isEmpty()) return;
  // Name filters of QDir ignore letter case: "NAGRANIE.WAV" is listed with
  // "*.wav".
  const QDir dir(folder_);
  const QStringList mask = Tag == -2 ? QStringList{QStringLiteral("*.wav")} : QStringList{QStringLiteral("*")};
  for (const QFileInfo& file : dir.entryInfoList(mask, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(file.fileName(), FileListBox1);
    item->setData(kPathRole, file.absoluteFilePath());
  }
}

std::string TForm34::CurrentFolder() const { return folder_.toStdString(); }

std::string TForm34::SelectedFile() const {
  const QListWidgetItem* item = FileListBox1->currentItem();
  if (item == nullptr || !item->isSelected()) return std::string();
  return item->data(kPathRole).toString().toStdString();
}

void TForm34::Point(const std::string& nativePath) {
  const QFileInfo info(QString::fromStdString(nativePath));
  if (info.isDir()) {
    OpenFolder(info.absoluteFilePath());
    return;
  }
  OpenFolder(info.absolutePath());
  for (int row = 0; row < FileListBox1->count(); ++row)
    if (FileListBox1->item(row)->data(kPathRole).toString() == info.absoluteFilePath())
      FileListBox1->setCurrentRow(row);
}

void TForm34::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    if (!LastChosenFile.empty() && LastChosenFile.front() != '\\')
      Point(LastChosenFile);
    else if (folder_.isEmpty())
      OpenFolder(QString::fromStdString(ResolvePath(Paths.ProgramDir)));
    else
      ListFiles();  // the same folder, in this showing's mode
    k_graj->hide();
    DirectoryListBox1->setFocus();
  }
  ZForm::showEvent(event);
}

void TForm34::FileClicked() {
  if (FileListBox1->currentItem()) k_graj->setVisible(Tag == -2);
}

void TForm34::k_grajClick() {
  const std::string file = SelectedFile();
  if (!file.empty()) PlaySound(file, false);
}

void TForm34::K_OKClick() {
  Tag = 1;
  const std::string file = SelectedFile();
  Label1->setText(QString::fromStdString(file));
  LastChosenFile = file;
  close();
}

bool TForm34::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  // Enter on a folder of the tree opens it as a click does; on a file of the
  // list it chooses the file as a double click does. On a button it is the
  // button's.
  if (IsEnterKey(event) && focusWidget() == DirectoryListBox1) {
    const QModelIndex index = DirectoryListBox1->currentIndex();
    if (index.isValid()) OpenFolder(folders_->filePath(index), Opening::Chosen);
    return true;
  }
  if (IsEnterKey(event) && focusWidget() == FileListBox1) {
    if (QListWidgetItem* item = FileListBox1->currentItem()) {
      item->setSelected(true);
      K_OKClick();
    }
    return true;
  }
  return false;
}

}  // namespace zv
