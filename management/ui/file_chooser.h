// The file chooser: a place (the file system's root, the home folder, the
// recordings medium), a folder tree and the files of the chosen folder, under
// a title that says what is being chosen. In wave mode only wave files are
// listed (whatever the letter case of their names) and the chosen one can be
// played.
//
// Keys: the keyboard starts in the tree; Tab goes through the places, the
// tree, the files and the buttons (Space or Enter clicks a button). In the
// tree the files follow the highlight, and Enter opens the folder as a click
// does (unfolded); in the files Enter chooses the highlighted one as a double
// click does. Esc closes without choosing.
//
// Where the keyboard is shows plainly: the places, the tree and the files are
// framed in dark blue, with their highlighted row, and pale while the
// keyboard is elsewhere; a button is framed.
#pragma once

#include <QString>
#include <string>

#include "core/ui/zform.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

namespace zv {

class TTransparentButton;

// The file chosen last, kept for the whole run (native path); the program
// directory when the chooser is made.
extern std::string LastChosenFile;

class TForm34 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm34(QWidget* parent = nullptr);

  // The caller sets -2 for wave files or -1 for any file; the chooser sets 1
  // when the user confirms a choice.
  int Tag = -1;

  QLabel* L_Tytul;  // what is being chosen: the caller sets it
  QComboBox* DriveComboBox1;
  QTreeView* DirectoryListBox1;
  QListWidget* FileListBox1;
  TTransparentButton* k_graj;
  TTransparentButton* K_OK;
  TTransparentButton* B_Zamknij;
  QLabel* Label1;  // the chosen path (hidden)

  // The folder shown and the file selected (native paths; empty when none).
  std::string CurrentFolder() const;
  std::string SelectedFile() const;
  // Opens the folder of the path and selects the file when it is one.
  void Point(const std::string& nativePath);

  void K_OKClick();
  void k_grajClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // How a folder comes to be opened.
  enum class Opening {
    Pointed,      // by the program (a path, a place): the tree makes it
                  // current, unfolds it and keeps it in sight
    Chosen,       // a click or Enter on it in the tree: made current, unfolded
    Highlighted,  // the tree's highlight moved onto it by keys
  };
  // Shows the folder's files, and the place it lies in.
  void OpenFolder(const QString& folder, Opening how = Opening::Pointed);
  // A file was clicked or highlighted by keys: in wave mode it can be played.
  void FileClicked();
  // Scrolls the tree to the open folder once the events in hand are done.
  void RevealFolder();
  // The files of the open folder that the mode lists, sorted by name.
  void ListFiles();

  QFileSystemModel* folders_;
  QString folder_;  // the open folder; empty before the first
  bool revealing_ = false;     // the tree keeps folder_ in sight
  bool revealQueued_ = false;
};

extern TForm34* Form34;
// The file chooser, made at its first use.
TForm34* FileChooser();

}  // namespace zv
