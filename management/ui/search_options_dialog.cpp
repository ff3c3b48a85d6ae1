#include "management/ui/search_options_dialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/ui/accent_edit.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm23* Form23 = nullptr;

std::string SearchForeignCaption(int courseLanguage) {
  switch (courseLanguage) {
    case 1: return "Szukaj w\x9Cr\xF3" "d &angielskich";
    case 2: return "Szukaj w\x9Cr\xF3" "d &niemieckich";
    case 3: return "Szukaj w\x9Cr\xF3" "d &francuskich";
    case 4: return "Szukaj w\x9Cr\xF3" "d hiszpa\xF1skich";
    case 5: return "Szukaj w\x9Cr\xF3" "d w\xB3oskich";
    case 6: return "Szukaj w\x9Cr\xF3" "d rosyjskich";
    default: return "Szukaj w\x9Cr\xF3" "d ...";
  }
}

std::string SearchFontCaption(int courseLanguage) {
  switch (courseLanguage) {
    case 1: return "Czcionka &angielska";
    case 2: return "Czcionka &niemieckich";
    case 3: return "Czcionka francuska";
    case 4: return "Czcionka hiszpa\xF1ska";
    case 5: return "Czcionka w\xB3oska";
    case 6: return "Czcionka rosyjska";
    default: return "Zmie\xF1 czcionk\xEA";
  }
}

std::string DictionarySearchForeignCaption(int courseLanguage) {
  switch (courseLanguage) {
    case 2: return "Szukaj w\x9Cr\xF3" "d &niemieckich";
    case 3: return "Szukaj w\x9Cr\xF3" "d &francuskich";
    case 6: return "Szukaj w\x9Cr\xF3" "d &rosyjskich";
    default: return "Szukaj w\x9Cr\xF3" "d &angielskich";
  }
}

std::string DictionarySearchFontCaption(int courseLanguage) {
  return courseLanguage == 6 ? "rosyjska czcionka" : "francuska czcionka";
}

namespace {

// A check box of 13 pixels without text, with its label beside it; a click
// on the label toggles the box.
class ToggleLabel : public QLabel {
 public:
  ToggleLabel(QWidget* parent, QCheckBox* box) : QLabel(parent), box_(box) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent*) override { box_->toggle(); }

 private:
  QCheckBox* box_;
};

QLabel* AddOption(QWidget* parent, QCheckBox*& box, int y, const QString& caption) {
  box = new QCheckBox(parent);
  box->setGeometry(20, y, 16, 16);
  box->setFocusPolicy(Qt::NoFocus);
  auto* label = new ToggleLabel(parent, box);
  label->setGeometry(42, y - 2, 290, 20);
  label->setFont(PixelFont(13));
  SetTextColour(label, kTextColour);
  label->setText(caption);
  return label;
}

// The "&" of a caption marks its accelerator; the label shows the letter
// underlined.
QString WithAccelerator(const std::string& caption) {
  QString text = FromPolish(caption);
  const int at = text.indexOf(QLatin1Char('&'));
  if (at < 0 || at + 1 >= text.size()) return text;
  return text.left(at) + QStringLiteral("<u>") + text.mid(at + 1, 1) + QStringLiteral("</u>") + text.mid(at + 2);
}

}  // namespace

TForm23::TForm23(QWidget* parent) : ZForm(parent) {
  SetClientSize(341, 200);
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(20, 36, 300, 24);
  Edit1->setMaxLength(100);
  Edit1->setFrame(false);
  Edit1->setFont(PixelFont(15));
  InstallAccentKeys(Edit1);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { B_OK->setVisible(!Edit1->text().isEmpty()); });
  Label1 = AddOption(this, CH_Jak_cale, 72, WithAccelerator("&Tylko ca\xB3" "e wyrazy"));
  Label2 = AddOption(this, CH_Jak_duze, 92, WithAccelerator("&Rozr\xF3\xBFniaj du\xBF" "e i ma\xB3" "e litery"));
  Label3 = AddOption(this, CH_Jak_ang, 112, QString());
  Label4 = AddOption(this, CH_Jak_pol, 132, WithAccelerator("Szukaj w\x9Cr\xF3" "d &polskich"));
  Label5 = AddOption(this, CheckBox1, 152, QString());
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Edit1->setProperty("zvCodePage", TypingCodePage()); });
  B_OK = AddButton(2, 236, 164, [this] { B_OKClick(); });
  B_Zamknij = AddButton(18, 315, 4, [this] { B_ZamknijClick(); });
  CenterOnScreen();
}

int TForm23::TypingCodePage() const {
  return CheckBox1->isChecked() ? CodePageOfCharset(foreignCharset_) : kCentralEuropeanCodePage;
}

void TForm23::Ask(TSearchRequest& request, int courseLanguage, int foreignCharset) {
  request_ = &request;
  courseLanguage_ = courseLanguage;
  foreignCharset_ = foreignCharset;
  ShowModal();
  request_ = nullptr;
}

void TForm23::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && request_) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\szuk_tlo.bmp");
    B_OK->hide();
    CH_Jak_cale->setChecked(request_->SearchWholeField);
    CH_Jak_ang->setChecked(request_->SearchInForeign);
    CH_Jak_pol->setChecked(request_->SearchInPolish);
    CH_Jak_duze->setChecked(!request_->SearchIgnoreCase);
    if (!CH_Jak_ang->isChecked() && !CH_Jak_pol->isChecked()) {
      CH_Jak_ang->setChecked(true);
      CH_Jak_pol->setChecked(true);
    }
    CheckBox1->setVisible(courseLanguage_ >= 3);
    Label5->setVisible(courseLanguage_ >= 3);
    if (DictionaryLook) {
      Label3->setText(WithAccelerator(DictionarySearchForeignCaption(courseLanguage_)));
      Label5->setText(WithAccelerator(DictionarySearchFontCaption(courseLanguage_)));
    } else {
      Label3->setText(WithAccelerator(SearchForeignCaption(courseLanguage_)));
      Label5->setText(WithAccelerator(SearchFontCaption(courseLanguage_)));
      CheckBox1->setChecked(true);
    }
    Edit1->setText(FromCodePage(request_->SearchText, TypingCodePage()));
    B_OK->setVisible(!Edit1->text().isEmpty());
    Edit1->setFocus();
    Edit1->deselect();
  }
  ZForm::showEvent(event);
}

void TForm23::B_OKClick() {
  if (request_) {
    std::string bytes;
    if (!ToCodePage(Edit1->text(), TypingCodePage(), bytes)) {
      // Searched as "?", it would find what the learner did not type.
      ShowMessageWindow(UnsupportedCharacterMessage());
      return;
    }
    request_->SearchText = Trim(bytes);
    TakeOptions();
  }
  close();
}

void TForm23::B_ZamknijClick() {
  if (request_) {
    request_->SearchText.clear();
    if (DictionaryLook) TakeOptions();
  }
  close();
}

void TForm23::TakeOptions() {
  request_->SearchWholeField = CH_Jak_cale->isChecked();
  request_->SearchInForeign = CH_Jak_ang->isChecked();
  request_->SearchInPolish = CH_Jak_pol->isChecked();
  request_->SearchIgnoreCase = !CH_Jak_duze->isChecked();
}

bool TForm23::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    B_ZamknijClick();
    return true;
  }
  if (IsEnterKey(event)) {  // never typed into the box
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  // Alt + the marked letter toggles its box.
  if (event->modifiers() & Qt::AltModifier) {
    QCheckBox* box = nullptr;
    switch (event->key()) {
      case Qt::Key_T: box = CH_Jak_cale; break;
      case Qt::Key_R: box = CH_Jak_duze; break;
      case Qt::Key_P: box = CH_Jak_pol; break;
      case Qt::Key_A:
      case Qt::Key_N:
      case Qt::Key_F: box = CH_Jak_ang; break;
      default: break;
    }
    if (box) {
      box->toggle();
      return true;
    }
  }
  return false;
}

}  // namespace zv
