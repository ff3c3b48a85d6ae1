#include "core/ui/holder_window.h"

#include <QStringList>

#include "core/ui/message_box.h"
#include "core/ui/zform.h"
#include "platform/qt/media_player.h"

namespace zv {

TForm5* Form5 = nullptr;

MediaPlayer* SharedMediaPlayer() { return Form5 ? Form5->MediaPlayer1 : nullptr; }

TForm5::TForm5(std::span<const char* const> stripNames, QWidget* parent)
    : TForm5(stripNames, TStripFiles{}, parent) {}

TForm5::TForm5(std::span<const char* const> stripNames, const TStripFiles& files, QWidget* parent)
    : QWidget(parent), MediaPlayer1(new MediaPlayer(this)) {
  for (const char* name : stripNames)
    MyImageList1.AddStrip(files.Folder + name + files.Extension, 2, 0, 0);
  SetSharedButtonStrips(&MyImageList1);
  // A strip that could not be loaded keeps its place (its buttons draw nothing);
  // each such file is named once.
  if (MyImageList1.Errors().empty()) return;
  if (files.Report) {
    files.Report(MyImageList1.Errors());
  } else {
    QStringList lines;
    for (const std::string& e : MyImageList1.Errors()) lines << QString::fromStdString(e);
    lines.removeDuplicates();  // a strip may be loaded more than once
    ShowWarningBox(lines.join(QLatin1Char('\n')));
  }
}

TForm5::~TForm5() {
  if (SharedButtonStrips() == &MyImageList1) SetSharedButtonStrips(nullptr);
}

}  // namespace zv
