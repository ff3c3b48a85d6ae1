// Laying out the lesson's long texts: the question text painted word by word
// with wrapping and highlighted parts ("<" ... ">"), the gap sentence with an
// edit box over each gap, and the comment panel's marked-up text. Everything
// here works on bytes and on a text measure the window gives (the width in
// pixels of a piece in the box's font), so the windows only paint the pieces
// where the layout put them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The width in pixels of a piece of text (bytes) in the box's font.
using TTextMeasure = std::function<int(std::string_view)>;

// Words of a question or gap sentence: blanks separate words; each of "%",
// ",", "<", ">", "@" and "^" is a token of its own; blank tokens are dropped.
std::vector<std::string> TokenizeQuestionText(std::string_view text);
std::vector<std::string> TokenizeGapSentence(std::string_view text);

// A piece of text placed in a box.
struct TPlacedText {
  std::string text;  // as drawn: the word and its blank, when it keeps one
  int x = 0;
  int y = 0;
  bool highlighted = false;  // drawn blue

  bool operator==(const TPlacedText&) const = default;
};

// Lines the question text takes in a box of this width (at least 1). The box
// width is the whole box's; the last 4 pixels are kept free.
int MeasureQuestionLines(const std::vector<std::string>& tokens, bool highlight, int boxWidth,
                         const TTextMeasure& measure);
// The top of the question box: by the line count in the word layout (93, 85,
// 68, 55), 145 in the listening layout.
int QuestionBoxTop(int lineCount, bool wordLayout);
// The pieces of the question text as they are painted, lines lineHeight
// apart. With highlight, "<" and ">" are not painted and the pieces between
// them are highlighted; without it they are painted like words.
std::vector<TPlacedText> LayoutQuestionText(const std::vector<std::string>& tokens, bool highlight,
                                            int boxWidth, int lineHeight, const TTextMeasure& measure);

// The gap sentence: the painted pieces, an edit box (95 pixels wide) at each
// of the first three gaps, and the text of each gap. Gaps after the third are
// painted as text. The box width is the whole box's (8 pixels are kept free);
// lineStep is the gap box's height + 1.
inline constexpr int kMaxGaps = 3;
inline constexpr int kGapBoxWidth = 95;
struct TGapLayout {
  std::vector<TPlacedText> pieces;
  // Top-left corner of each gap's box within the sentence box (y is the
  // line's top; the window puts the box 3 pixels higher).
  std::vector<std::array<int, 2>> boxes;
  // The text of gaps 1..3: its tokens, each followed by its separator (so
  // mostly with a trailing blank). Empty for a gap not there or never closed;
  // the window shows the boxes whose text is not empty.
  std::array<std::string, kMaxGaps> expected;
};
TGapLayout LayoutGapSentence(const std::vector<std::string>& tokens, int boxWidth, int lineStep,
                             const TTextMeasure& measure);

// The comment panel's tokens: words, and the markers "<br>", "@", "<i>",
// "</i>", "<b>", "</b>", "<charset>", "<polski>" (matched in any case, given
// in lower case). A "<" or ">" that starts no marker is text. A blank right
// after a token gives an empty token.
std::vector<std::string> TokenizeCommentText(std::string_view text);

// The font of a piece of the comment panel.
struct TPanelFont {
  bool bold = false;
  bool italic = false;
  bool foreign = false;  // the course language's character set, else Polish

  bool operator==(const TPanelFont&) const = default;
};
using TPanelMeasure = std::function<int(std::string_view, const TPanelFont&)>;

struct TPanelPiece {
  std::string text;  // the word followed by one blank
  int x = 0;
  int y = 0;
  TPanelFont font;

  bool operator==(const TPanelPiece&) const = default;
};
struct TPanelLayout {
  std::vector<TPanelPiece> pieces;
  int endY = 0;  // y after the last token
};
inline constexpr int kPanelLineHeight = 19;
// The comment panel scrolled to firstLine (0 = top): lines 19 pixels apart
// starting at y 1, words wrapped at the box width.
TPanelLayout LayoutCommentPanel(const std::vector<std::string>& tokens, int firstLine, int boxWidth,
                                const TPanelMeasure& measure);
// After laying out from the top: whether the text is taller than the box, and
// the highest first line the panel may scroll to.
bool PanelNeedsScrolling(const TPanelLayout& fromTop, int boxHeight);
int PanelLastLine(const TPanelLayout& fromTop, int boxHeight);

}  // namespace zv
