// The colours of the default look, in one place so that every strip and
// background draws from the same family: deep teal-blue for ordinary buttons,
// a green teal for confirming ones, a brick red for cancelling and closing.
#pragma once

#include <QColor>

namespace zv::look {

// The transparent colour of every button strip: the strip list leaves pixels of
// the bottom-left pixel's colour unpainted.
inline const QColor kKeyColour{0xFF, 0x00, 0xFF};

// The colours of one button family, normal and highlighted.
struct ButtonTone {
  QColor top;        // gradient, top edge
  QColor bottom;     // gradient, bottom edge
  QColor border;     // 1 px outline of the normal frame
  QColor hiTop;      // highlighted frame: lighter gradient
  QColor hiBottom;
  QColor hiBorder;   // highlighted frame: 2 px bright outline
};

enum class Tone { Primary, Accept, Cancel };

inline ButtonTone toneColours(Tone tone) {
  switch (tone) {
    case Tone::Accept:
      return {QColor(0x27, 0x95, 0x72), QColor(0x15, 0x66, 0x4c), QColor(0x0b, 0x42, 0x30),
              QColor(0x42, 0xbf, 0x93), QColor(0x22, 0x8a, 0x6a), QColor(0xe6, 0xff, 0xf4)};
    case Tone::Cancel:
      return {QColor(0xb8, 0x4a, 0x40), QColor(0x88, 0x2f, 0x28), QColor(0x5a, 0x1c, 0x17),
              QColor(0xdb, 0x6a, 0x5e), QColor(0xab, 0x40, 0x37), QColor(0xff, 0xec, 0xe8)};
    case Tone::Primary:
      break;
  }
  return {QColor(0x1f, 0x7a, 0x99), QColor(0x11, 0x52, 0x6d), QColor(0x09, 0x37, 0x4b),
          QColor(0x3b, 0xa8, 0xca), QColor(0x1f, 0x7f, 0x9f), QColor(0xe6, 0xfa, 0xff)};
}

// Label and icon ink on buttons.
inline const QColor kInk{0xff, 0xff, 0xff};
inline const QColor kInkShadow{0x00, 0x00, 0x00, 0x5a};

// Window backgrounds.
inline const QColor kPanelTop{0xf7, 0xfa, 0xfc};
inline const QColor kPanelBottom{0xdc, 0xe8, 0xef};
inline const QColor kPanelFrame{0x14, 0x5a, 0x73};
inline const QColor kPanelText{0x12, 0x2b, 0x38};
inline const QColor kHeaderLeft{0x0c, 0x45, 0x5c};
inline const QColor kHeaderRight{0x1b, 0x74, 0x92};
inline const QColor kAccent{0xf2, 0xb3, 0x3d};
inline const QColor kPanelHint{0x4c, 0x67, 0x74};   // small hints on a light panel
inline const QColor kCardBorder{0xb4, 0xcb, 0xd6};  // thin edge of a white card or edit well

}  // namespace zv::look
