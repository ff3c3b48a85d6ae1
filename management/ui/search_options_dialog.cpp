/*
 * Asks for a search text and its options, working directly on the caller's TSearchRequest. Ask
 * lends the request for the time of ShowModal, showEvent copies it into the controls, and
 * B_OKClick writes the answer back. Closing in another way empties SearchText, which is how the
 * caller learns of a cancel. The font box decides the code page in which the text is read and
 * returned. SetCaptions hands out the Alt letters that PreviewKey later looks up.
 */
#include "management/ui/search_options_dialog.h"

#include <QCheckBox>
#include <algorithm>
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

namespace {

// The literals are split after some hex escapes because an escape takes in every hex digit that
// follows: unsplit, "\xB3" and the "e" after it would be read as one number. Before a letter such
// as "s" no split is needed.
const char* const kWholeWordsCaption = "&Tylko ca\xB3" "e wyrazy";
const char* const kCaseCaption = "&Rozr\xF3\xBFniaj du\xBF" "e i ma\xB3" "e litery";
const char* const kPolishCaption = "Szukaj w\x9Cr\xF3" "d &polskich";

}  // namespace

// The "&" marks the letter offered as an Alt key. Captions without one, as for courses 4 to 6,
// leave their box without an Alt key.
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

// Only courses 2, 3 and 6 have their own text here; every other number gets the English one.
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

// The option rows, one under the other above the dialog's footer (which
// begins 158 pixels from the top).
constexpr int kFirstOptionTop = 68;
constexpr int kOptionStep = 17;

// Makes the box and its label for one row and stores the box through the reference. Row 4, the
// last one used, has its box at 68 + 4 * 17 = 136 and its label from 135 to 152, just above the
// footer at 158. The box takes no focus, so a click on it leaves the keyboard in the edit field.
QLabel* AddOption(QWidget* parent, QCheckBox*& box, int row) {
  const int y = kFirstOptionTop + row * kOptionStep;
  box = new QCheckBox(parent);
  box->setGeometry(20, y, 16, 16);
  box->setFocusPolicy(Qt::NoFocus);
  auto* label = new ToggleLabel(parent, box);
  label->setGeometry(42, y - 1, 290, kOptionStep);
  label->setFont(PixelFont(13));
  SetTextColour(label, kTextColour);
  return label;
}

// The letter after the "&" of a caption, as an Alt key (A to Z); 0 for none.
char AcceleratorOf(const std::string& caption) {
  const size_t at = caption.find('&');
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  // Letters are compared in upper case, so "&polskich" gives P. Anything outside A to Z gives 0,
  // since PreviewKey handles only those keys.
  const char c = static_cast<char>(UpperAscii(caption.substr(at + 1, 1))[0]);
  return c >= 'A' && c <= 'Z' ? c : 0;
}

// The caption as the label shows it: the "&" left out, and the letter after
// it underlined when it is the label's accelerator.
QString CaptionText(const std::string& caption, bool underlined) {
  const QString text = FromPolish(caption);
  const int at = text.indexOf(QLatin1Char('&'));
  if (at < 0 || at + 1 >= text.size()) return text;
  const QString letter = text.mid(at + 1, 1);
  // The underlined form is rich text, which QLabel recognises by its tags: "&polskich" becomes
  // "<u>p</u>olskich". The text after the letter resumes at at + 2, past both the "&" and the
  // letter.
  return text.left(at) + (underlined ? QStringLiteral("<u>") + letter + QStringLiteral("</u>") : letter) +
         text.mid(at + 2);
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
  // B_OK is created further down, so the text must not change before the constructor gets there.
  connect(Edit1, &QLineEdit::textChanged, this, [this] { B_OK->setVisible(!Edit1->text().isEmpty()); });
  Label1 = AddOption(this, CH_Jak_cale, 0);
  Label2 = AddOption(this, CH_Jak_duze, 1);
  Label3 = AddOption(this, CH_Jak_ang, 2);
  Label4 = AddOption(this, CH_Jak_pol, 3);
  Label5 = AddOption(this, CheckBox1, 4);
  SetCaptions(SearchForeignCaption(courseLanguage_), SearchFontCaption(courseLanguage_));
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Edit1->setProperty("zvCodePage", TypingCodePage()); });
  B_OK = AddButton(2, 236, 164, [this] { B_OKClick(); });
  B_Zamknij = AddButton(18, 315, 4, [this] { B_ZamknijClick(); });
  CenterOnScreen();
}

// The box counts even while it is hidden. For courses below 3 the user cannot see it, but outside
// the dictionary look showEvent ticks it, so the foreign character set applies.
int TForm23::TypingCodePage() const {
  return CheckBox1->isChecked() ? CodePageOfCharset(foreignCharset_) : kCentralEuropeanCodePage;
}

void TForm23::Ask(TSearchRequest& request, int courseLanguage, int foreignCharset) {
  // The request is only borrowed and must outlive ShowModal. All these fields are set first
  // because showEvent reads them, and the pointer is dropped afterwards so that a later showing
  // cannot write to a request that is gone.
  request_ = &request;
  courseLanguage_ = courseLanguage;
  foreignCharset_ = foreignCharset;
  confirmed_ = false;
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
    // The box says "distinguish case" while the request says "ignore case", so the value is
    // inverted here and again in TakeOptions.
    CH_Jak_duze->setChecked(!request_->SearchIgnoreCase);
    // A request that searches in neither language would find nothing, so the dialog then opens
    // with both ticked.
    if (!CH_Jak_ang->isChecked() && !CH_Jak_pol->isChecked()) {
      CH_Jak_ang->setChecked(true);
      CH_Jak_pol->setChecked(true);
    }
    // The font row must be shown or hidden before SetCaptions runs, because a hidden label gets no
    // Alt letter.
    CheckBox1->setVisible(courseLanguage_ >= 3);
    Label5->setVisible(courseLanguage_ >= 3);
    if (DictionaryLook) {
      SetCaptions(DictionarySearchForeignCaption(courseLanguage_), DictionarySearchFontCaption(courseLanguage_));
    } else {
      SetCaptions(SearchForeignCaption(courseLanguage_), SearchFontCaption(courseLanguage_));
      CheckBox1->setChecked(true);
    }
    // The font box has its state by now, and TypingCodePage depends on it; reading the text
    // earlier could use the wrong code page.
    Edit1->setText(FromCodePage(request_->SearchText, TypingCodePage()));
    // textChanged is not sent when the new text equals the old one, so the button hidden above has
    // to be set here as well.
    B_OK->setVisible(!Edit1->text().isEmpty());
    Edit1->setFocus();
    Edit1->deselect();
  }
  ZForm::showEvent(event);
}

void TForm23::SetCaptions(const std::string& foreign, const std::string& font) {
  // The foreign texts' caption first: its letter follows the course language
  // (R in the Russian course), and a fixed caption with the same letter gives
  // it up. A hidden label takes no letter.
  const struct {
    QLabel* label;
    QCheckBox* box;
    std::string caption;
  } options[] = {{Label3, CH_Jak_ang, foreign},
                 {Label1, CH_Jak_cale, kWholeWordsCaption},
                 {Label2, CH_Jak_duze, kCaseCaption},
                 {Label4, CH_Jak_pol, kPolishCaption},
                 {Label5, CheckBox1, font}};
  accelerators_ = {};
  size_t taken = 0;
  for (const auto& option : options) {
    const char letter = option.label->isHidden() ? 0 : AcceleratorOf(option.caption);
    // The first caption to ask for a letter keeps it. In the dictionary look of course 6,
    // "&rosyjskich" takes R, so "&Rozr..." is shown without an underline and its box has no Alt
    // key.
    const bool own = letter != 0 && !AcceleratorBox(letter);
    option.label->setText(CaptionText(option.caption, own));
    if (own) accelerators_[taken++] = {letter, option.box};
  }
  fontCaption_ = font;
}

QCheckBox* TForm23::AcceleratorBox(char letter) const {
  // Slots that SetCaptions left empty have no box and are passed over. A null result means the
  // letter is free, which SetCaptions relies on while it is still filling the slots.
  for (const auto& [key, box] : accelerators_)
    if (box && key == letter) return box;
  return nullptr;
}

QString TForm23::UntypableTextMessage() const {
  // The letters belong to the other character set: the font box switches it.
  std::string bytes;
  const bool ticked = CheckBox1->isChecked();
  const int other = ticked ? kCentralEuropeanCodePage : CodePageOfCharset(foreignCharset_);
  // Switching the font box is suggested only when the user can see it, the switch would change the
  // code page and the whole text would then convert. Otherwise the general message is given.
  if (CheckBox1->isVisible() && other != TypingCodePage() && ToCodePage(Edit1->text(), other, bytes)) {
    std::string box = fontCaption_;
    // The "&" is only a marker, so it is removed before the caption is quoted in the message.
    box.erase(std::remove(box.begin(), box.end(), '&'), box.end());
    return QString::fromUtf8(ticked ? "Wpisany tekst ma litery spoza zestawu znaków języka obcego. Aby "
                                      "szukać polskich słów, usuń zaznaczenie pola „%1”."
                                    : "Wpisany tekst ma litery spoza polskiego zestawu znaków. Aby szukać "
                                      "słów języka obcego, zaznacz pole „%1”.")
        .arg(FromPolish(box));
  }
  return UnsupportedCharacterMessage();
}

void TForm23::B_OKClick() {
  if (request_) {
    std::string bytes;
    // A failed conversion returns before anything is written: the request keeps its old values and
    // the window stays open for correction.
    if (!ToCodePage(Edit1->text(), TypingCodePage(), bytes)) {
      // Searched as "?", it would find what the learner did not type.
      ShowMessageWindow(UntypableTextMessage());
      return;
    }
    request_->SearchText = Trim(bytes);
    TakeOptions();
    // Has to be set before close(), or CloseQuery would take the confirmed search for a cancel and
    // empty its text.
    confirmed_ = true;
  }
  close();
}

void TForm23::B_ZamknijClick() { close(); }

bool TForm23::CloseQuery() {
  // Closed other than by B_OK (the close button, Esc, the window manager): a
  // cancel.
  if (request_ && !confirmed_) {
    request_->SearchText.clear();
    // In the dictionary look the option boxes are kept even on a cancel; otherwise the request's
    // options stay as they were.
    if (DictionaryLook) TakeOptions();
  }
  return true;
}

void TForm23::TakeOptions() {
  // Needs a request; both callers check request_ first.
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
    // The button is hidden while the field is empty, so Enter then does nothing, but it still
    // counts as handled.
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  // Alt + the underlined letter toggles its box.
  if ((event->modifiers() & Qt::AltModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
    // Qt numbers the letter keys in sequence, so Key_T gives 'A' + 19 = 'T'. A letter that no box
    // owns falls through and is reported as unhandled.
    if (QCheckBox* box = AcceleratorBox(static_cast<char>('A' + (event->key() - Qt::Key_A)))) {
      box->toggle();
      return true;
    }
  }
  return false;
}

}  // namespace zv
