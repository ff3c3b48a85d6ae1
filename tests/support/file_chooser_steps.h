// The file chooser as the user works it in the window tests: what its tree
// and its file list show, and clicks on a folder and on a file.
#pragma once

#include <QFileSystemModel>
#include <QListWidget>
#include <QStringList>
#include <QTreeView>
#include <QtTest>

#include <string>

#include "management/ui/file_chooser.h"

namespace zv::test {

// The names the chooser's file list shows, in its order.
inline QStringList ChooserFiles() {
  QStringList names;
  for (int row = 0; row < Form34->FileListBox1->count(); ++row) names << Form34->FileListBox1->item(row)->text();
  return names;
}

// The sub-folders the chooser's tree shows under a folder, sorted.
inline QStringList ChooserFolders(const std::string& folder) {
  auto* model = static_cast<QFileSystemModel*>(Form34->DirectoryListBox1->model());
  const QModelIndex parent = model->index(QString::fromStdString(folder));
  QStringList names;
  for (int row = 0; row < model->rowCount(parent); ++row) names << model->index(row, 0, parent).data().toString();
  names.sort();
  return names;
}

// The folder of the row the chooser's tree shows `rows` below its highlight
// (0: the highlighted one; negative: above it); empty when there is none.
inline std::string ChooserTreeRow(int rows = 0) {
  QTreeView* tree = Form34->DirectoryListBox1;
  QModelIndex index = tree->currentIndex();
  for (; rows > 0 && index.isValid(); --rows) index = tree->indexBelow(index);
  for (; rows < 0 && index.isValid(); ++rows) index = tree->indexAbove(index);
  return index.isValid() ? static_cast<QFileSystemModel*>(tree->model())->filePath(index).toStdString() : std::string();
}

// The folders of the rows the chooser's tree shows, top to bottom.
inline QStringList ChooserTreeRows() {
  QTreeView* tree = Form34->DirectoryListBox1;
  auto* model = static_cast<QFileSystemModel*>(tree->model());
  QStringList rows;
  for (QModelIndex i = model->index(0, 0, tree->rootIndex()); i.isValid(); i = tree->indexBelow(i))
    rows << model->filePath(i);
  return rows;
}

// Clicks a folder where the chooser's tree shows it.
inline void ClickChooserFolder(const std::string& folder) {
  QTreeView* tree = Form34->DirectoryListBox1;
  const QModelIndex index = static_cast<QFileSystemModel*>(tree->model())->index(QString::fromStdString(folder));
  QVERIFY(index.isValid());
  tree->scrollTo(index);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
}

// Clicks a file of the chooser's list.
inline void ClickChooserFile(const QString& name) {
  const QList<QListWidgetItem*> found = Form34->FileListBox1->findItems(name, Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  QTest::mouseClick(Form34->FileListBox1->viewport(), Qt::LeftButton, {},
                    Form34->FileListBox1->visualItemRect(found.front()).center());
}

}  // namespace zv::test
