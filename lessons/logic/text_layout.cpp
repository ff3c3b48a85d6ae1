#include "lessons/logic/text_layout.h"

#include <algorithm>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/text_helpers.h"

namespace zv {

namespace {

// The token at index i, or the empty text past the end.
std::string_view TokenAt(const std::vector<std::string>& tokens, std::size_t i) {
  return i < tokens.size() ? std::string_view(tokens[i]) : std::string_view();
}

bool IsOneOf(std::string_view t, std::initializer_list<std::string_view> set) {
  for (std::string_view s : set)
    if (t == s) return true;
  return false;
}

// Punctuation that is painted right after the word before it (no blank in
// between) and that never starts a line of its own.
bool IsClosingPunctuation(std::string_view t) { return IsOneOf(t, {",", ";", "!", ".", ":"}); }

// Words of a text through a tokenizer of our own, so the windows' shared
// tokenizer keeps its place. Blank tokens are dropped.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  Tokenizer tokenizer;
  tokenizer.StartTokens(text);
  for (std::string token = tokenizer.NextToken(); !token.empty(); token = tokenizer.NextToken()) {
    if (!TrimView(token).empty()) words.push_back(std::move(token));
  }
  return words;
}

// The piece painted for token i of the question text: the token and a blank,
// without the blank when the next tokens ask for it.
//
// The line count and the painting differ slightly here, and each keeps its own
// rule: the count trims before ",", ";", "!", "." and ":"; the painting also
// before a ">" that is followed by "," or ".", so that "<word>," closes up
// when the marks are not painted. A "..." keeps its blank in both.
std::string QuestionPiece(const std::vector<std::string>& tokens, std::size_t i, bool forPainting) {
  const std::string_view t = tokens[i];
  const std::string_view n = TokenAt(tokens, i + 1);
  const std::string_view m = TokenAt(tokens, i + 2);
  std::string piece = std::string(t) + " ";
  bool trim = IsClosingPunctuation(n);
  if (forPainting && n == ">" && (m == "," || m == ".")) trim = true;
  if (trim && t != "...") piece = std::string(TrimView(piece));
  return piece;
}

}  // namespace

std::vector<std::string> TokenizeQuestionText(std::string_view text) { return SplitWords(text); }

std::vector<std::string> TokenizeGapSentence(std::string_view text) { return SplitWords(text); }

// The count walks the tokens as the painting does, with its own rules: only
// the punctuation sticks to the line (a ">" does not), and the wrap test comes
// first for every token, so a "@", "<" or ">" that would not fit still starts
// a line before doing its own work. Then "@" breaks the line, and "<" and ">"
// take no room while highlighting.
int MeasureQuestionLines(const std::vector<std::string>& tokens, bool highlight, int boxWidth,
                         const TTextMeasure& measure) {
  const int usable = boxWidth - 4;
  int lines = 1;
  int x = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const std::string piece = QuestionPiece(tokens, i, false);
    const int width = measure(piece);
    const bool sticks = IsClosingPunctuation(t);
    if (x + width > usable && !sticks) {
      ++lines;
      x = 0;
    }
    if (t == "@") {
      ++lines;
      x = 0;
    } else if (highlight && (t == "<" || t == ">")) {
      // only the colour changes
    } else {
      x += width;
    }
  }
  return lines;
}

int QuestionBoxTop(int lineCount, bool wordLayout) {
  if (!wordLayout) return 145;
  if (lineCount <= 1) return 93;
  if (lineCount == 2) return 85;
  if (lineCount == 3) return 68;
  return 55;
}

// Each piece is the token as painted, with its trailing blank when it has one.
// A ">" never starts a line (it closes the highlighted part it ends), even
// when highlighting is off and it is painted.
std::vector<TPlacedText> LayoutQuestionText(const std::vector<std::string>& tokens, bool highlight,
                                            int boxWidth, int lineHeight, const TTextMeasure& measure) {
  std::vector<TPlacedText> placed;
  const int usable = boxWidth - 4;
  int x = 0;
  int y = 0;
  bool blue = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    std::string piece = QuestionPiece(tokens, i, true);
    const int width = measure(piece);
    const bool sticks = IsClosingPunctuation(t) || t == ">";
    if (x + width > usable && !sticks) {
      y += lineHeight;
      x = 0;
    }
    if (t == "@") {
      y += lineHeight;
      x = 0;
    } else if (highlight && t == "<") {
      blue = true;
    } else if (highlight && t == ">") {
      blue = false;
    } else {
      placed.push_back(TPlacedText{std::move(piece), x, y, blue});
      x += width;
    }
  }
  return placed;
}

// The walk over the sentence keeps the gap's text in `collected`: every token
// adds itself and its separator, "<" empties it, and the token right after an
// opening "<" empties it again so the mark itself is left out. A gap's text is
// therefore its tokens each followed by its separator, the last one included
// ("the cat " for "< the cat >"); the answer check compares after spacing the
// punctuation, so the trailing blank does no harm. A gap opened and never
// closed keeps an empty text, and the window leaves its box hidden.
//
// Only three boxes exist: from the fourth gap on, "<" is painted as a word,
// and so are the gap's words and its ">" (a ">" outside a gap always is).
TGapLayout LayoutGapSentence(const std::vector<std::string>& tokens, int boxWidth, int lineStep,
                             const TTextMeasure& measure) {
  TGapLayout layout;
  const int usable = boxWidth - 8;
  int x = 0;
  int y = 0;
  bool afterOpening = false;  // the previous token opened a gap
  std::string collected;
  int gap = 0;
  bool inGap = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const std::string_view n = TokenAt(tokens, i + 1);
    const std::string_view m = TokenAt(tokens, i + 2);
    // No blank before a closing mark or an apostrophe written apart.
    const std::string sep = IsOneOf(n, {"'", ",", ";", "."}) ? "" : " ";
    const std::string piece = t + sep;
    int w = inGap ? 0 : measure(piece);
    bool draw = true;
    // A line breaks before a word that does not fit, but not before or just
    // ahead of the sentence's full stop or question mark, nor inside a gap.
    if (x + w > usable && !inGap && t != "." && n != "." && n != "?" && m != "." && m != "?") {
      y += lineStep;
      x = 0;
    }
    if (t == "@") {
      // A line break; at the start of a line there is nothing to break.
      if (x != 0) {
        y += lineStep;
        x = 0;
      }
      continue;
    }
    bool opens = false;
    if (t == "<" && gap < kMaxGaps) {
      ++gap;
      layout.boxes.push_back({x, y});
      w = kGapBoxWidth;
      inGap = true;
      collected.clear();
      draw = false;
      opens = true;
    } else if (t == ">" && inGap) {
      w = 6;  // the closing mark's room
      layout.expected[static_cast<std::size_t>(gap - 1)] = collected;
      inGap = false;
      collected.clear();
      draw = false;
    }
    if (afterOpening) {
      collected.clear();
      draw = false;
    }
    if (inGap) draw = false;
    if (draw) layout.pieces.push_back(TPlacedText{piece, x, y, false});
    x += w;
    afterOpening = opens;
    collected += piece;
  }
  return layout;
}

// Walks the trimmed text byte by byte. "<", ">" and "@" end the word being
// built when a marker starts there; a "<" or ">" that starts none (and so
// every ">") stays in the word as text. A blank ends the token before it, even
// an empty one after a marker or after another blank; a second blank in a row
// becomes part of the next word.
std::vector<std::string> TokenizeCommentText(std::string_view text) {
  static constexpr std::array<std::string_view, 8> kMarkers = {
      "<br>", "@", "<i>", "</i>", "<b>", "</b>", "<charset>", "<polski>"};
  std::vector<std::string> tokens;
  const std::string s = Trim(text);
  std::string current;
  std::size_t p = 0;
  while (p < s.size()) {
    const char c = s[p];
    bool marker = false;
    if (c == '<' || c == '>' || c == '@') {
      const std::string rest = LowerAscii(std::string_view(s).substr(p, 9));
      for (std::string_view mk : kMarkers) {
        if (std::string_view(rest).starts_with(mk)) {
          if (!current.empty()) tokens.push_back(std::move(current));
          current.clear();
          tokens.emplace_back(mk);
          p += mk.size();
          marker = true;
          break;
        }
      }
    }
    if (!marker) {
      current += c;
      ++p;
    }
    if (p < s.size() && s[p] == ' ') {
      tokens.push_back(std::move(current));
      current.clear();
      ++p;
    }
  }
  if (!current.empty()) tokens.push_back(std::move(current));
  return tokens;
}

TPanelLayout LayoutCommentPanel(const std::vector<std::string>& tokens, int firstLine, int boxWidth,
                                const TPanelMeasure& measure) {
  TPanelLayout layout;
  TPanelFont font;
  int x = 1;
  int y = 1 - kPanelLineHeight * firstLine;
  for (const std::string& t : tokens) {
    if (t == "<br>" || t == "@") {
      y += kPanelLineHeight;
      x = 1;
    } else if (t == "<b>") {
      font.bold = true;
    } else if (t == "</b>") {
      font.bold = false;
    } else if (t == "<i>") {
      font.italic = true;
    } else if (t == "</i>") {
      font.italic = false;
    } else if (t == "<charset>") {
      font.foreign = true;
    } else if (t == "<polski>") {
      font.foreign = false;
    } else {
      std::string piece = t + " ";
      const int width = measure(piece, font);
      if (x + width > boxWidth) {
        y += kPanelLineHeight;
        x = 1;
      }
      layout.pieces.push_back(TPanelPiece{std::move(piece), x, y, font});
      x += width;
    }
  }
  layout.endY = y;
  return layout;
}

bool PanelNeedsScrolling(const TPanelLayout& fromTop, int boxHeight) {
  return fromTop.endY >= boxHeight - 1;
}

int PanelLastLine(const TPanelLayout& fromTop, int boxHeight) {
  // The first line at which the last one is seen whole.
  const int hidden = fromTop.endY + kPanelLineHeight - boxHeight;
  return std::max(1, (hidden + kPanelLineHeight - 1) / kPanelLineHeight);
}

}  // namespace zv
