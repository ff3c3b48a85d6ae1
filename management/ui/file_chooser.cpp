#include "management/ui/file_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QTreeView>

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

TForm34::TForm34(QWidget* parent) : ZForm(parent) {
  SetClientSize(540, 240);
  setStyleSheet(QStringLiteral("TForm34 { background: #eef4f6; border: 1px solid #145a73; }"));
  LastChosenFile = Paths.ProgramDir;

  // The places a file may come from: Linux has no drives.
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setGeometry(10, 10, 250, 24);
  DriveComboBox1->setFocusPolicy(Qt::NoFocus);
  DriveComboBox1->addItem(QStringLiteral("/"), QDir::rootPath());
  DriveComboBox1->addItem(QDir::homePath(), QDir::homePath());
  const QString media = QString::fromStdString(MediaRoot());
  if (QFileInfo(media).isDir()) DriveComboBox1->addItem(media, media);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // The models start watching and reading folders once the window first
  // opens a folder (when it is shown), not while the program starts.
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setGeometry(10, 40, 250, 190);
  DirectoryListBox1->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) DirectoryListBox1->hideColumn(column);
  DirectoryListBox1->header()->hide();

  files_ = new QFileSystemModel(this);
  // Without QDir::CaseSensitive the name filter ignores letter case, so
  // "NAGRANIE.WAV" is listed with "*.wav".
  files_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
  files_->setNameFilterDisables(false);
  FileListBox1 = new QListView(this);
  FileListBox1->setGeometry(270, 40, 260, 150);
  FileListBox1->setModel(files_);

  k_graj = AddButton(12, 270, 202, [this] { k_grajClick(); });
  k_graj->setToolTip(QStringLiteral("Odtwórz nagranie"));
  K_OK = AddButton(2, 430, 200, [this] { K_OKClick(); });
  B_Zamknij = AddButton(18, 514, 4, [this] { close(); });
  Label1 = new QLabel(this);
  Label1->hide();

  connect(DriveComboBox1, &QComboBox::activated, this, [this](int index) {
    OpenFolder(DriveComboBox1->itemData(index).toString());
  });
  connect(DirectoryListBox1, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    OpenFolder(folders_->filePath(index));
  });
  connect(FileListBox1, &QListView::clicked, this, [this] { k_graj->setVisible(Tag == -2); });
  connect(FileListBox1, &QListView::doubleClicked, this, [this] { K_OKClick(); });
  CenterOnScreen();
}

void TForm34::OpenFolder(const QString& folder) {
  if (folders_->rootPath().isEmpty()) folders_->setRootPath(QDir::rootPath());
  const QModelIndex index = folders_->index(folder);
  DirectoryListBox1->setCurrentIndex(index);
  DirectoryListBox1->scrollTo(index);
  DirectoryListBox1->expand(index);
  FileListBox1->setRootIndex(files_->setRootPath(folder));
  FileListBox1->clearSelection();
  k_graj->hide();
}

std::string TForm34::CurrentFolder() const { return files_->rootPath().toStdString(); }

std::string TForm34::SelectedFile() const {
  const QModelIndex index = FileListBox1->currentIndex();
  if (!index.isValid() || !FileListBox1->selectionModel()->isSelected(index)) return std::string();
  return files_->filePath(index).toStdString();
}

void TForm34::Point(const std::string& nativePath) {
  const QFileInfo info(QString::fromStdString(nativePath));
  if (info.isDir()) {
    OpenFolder(info.absoluteFilePath());
    return;
  }
  OpenFolder(info.absolutePath());
  const QModelIndex file = files_->index(info.absoluteFilePath());
  if (file.isValid()) FileListBox1->setCurrentIndex(file);
}

void TForm34::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    if (files_->rootPath().isEmpty()) OpenFolder(QString::fromStdString(ResolvePath(Paths.ProgramDir)));
    files_->setNameFilters(Tag == -2 ? QStringList{QStringLiteral("*.wav")} : QStringList{QStringLiteral("*")});
    if (!LastChosenFile.empty() && LastChosenFile.front() != '\\') Point(LastChosenFile);
    k_graj->hide();
  }
  ZForm::showEvent(event);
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
  return false;
}

}  // namespace zv
