#include "gif_writer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace zv::look {

namespace {

constexpr int kTransparent = 0;  // palette index of transparent pixels
constexpr int kMaxColours = 255;  // opaque colours, at indices 1..255
constexpr int kMinCodeSize = 8;   // 8-bit pixel indices
constexpr int kMaxCode = 4095;    // the largest code of 12 bits

void putWord(QByteArray& out, int value) {
  out.append(char(value & 0xff));
  out.append(char((value >> 8) & 0xff));
}

// Collects variable-length codes, least significant bit first.
class BitWriter {
 public:
  void put(int code, int size) {
    buffer_ |= std::uint32_t(code) << bits_;
    bits_ += size;
    while (bits_ >= 8) {
      bytes_.append(char(buffer_ & 0xff));
      buffer_ >>= 8;
      bits_ -= 8;
    }
  }
  QByteArray finish() {
    if (bits_ > 0) bytes_.append(char(buffer_ & 0xff));
    buffer_ = 0;
    bits_ = 0;
    return bytes_;
  }

 private:
  QByteArray bytes_;
  std::uint32_t buffer_ = 0;
  int bits_ = 0;
};

// The LZW code stream of one frame's indices. The table starts afresh with a
// clear code whenever its 4096 codes are used up; the code width grows as
// the decoder expects it to, one code after the table passes a power of two.
QByteArray compress(const std::vector<std::uint8_t>& indices) {
  const int clear = 1 << kMinCodeSize, end = clear + 1;
  std::unordered_map<std::uint32_t, int> table;  // (prefix code << 8 | index) -> code
  int codeSize = kMinCodeSize + 1, next = end + 1;
  BitWriter out;
  out.put(clear, codeSize);
  int prefix = -1;
  for (const std::uint8_t index : indices) {
    if (prefix < 0) {
      prefix = index;
      continue;
    }
    const std::uint32_t key = std::uint32_t(prefix) << 8 | index;
    if (const auto found = table.find(key); found != table.end()) {
      prefix = found->second;
      continue;
    }
    out.put(prefix, codeSize);
    const int added = next++;
    table.emplace(key, added);
    if (added >= (1 << codeSize)) ++codeSize;
    if (added == kMaxCode) {
      out.put(clear, codeSize);
      table.clear();
      codeSize = kMinCodeSize + 1;
      next = end + 1;
    }
    prefix = index;
  }
  if (prefix >= 0) out.put(prefix, codeSize);
  out.put(end, codeSize);
  return out.finish();
}

// Data sub-blocks of at most 255 bytes, then the empty block.
void putBlocks(QByteArray& out, const QByteArray& data) {
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const qsizetype n = std::min<qsizetype>(255, data.size() - at);
    out.append(char(n));
    out.append(data.constData() + at, n);
  }
  out.append('\0');
}

int distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

bool opaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

// The palette (opaque colours only, index 1 onwards) and each colour's index.
struct Palette {
  std::vector<QRgb> colours;
  std::map<QRgb, int> index;
};

Palette makePalette(std::span<const QImage> frames) {
  std::map<QRgb, int> counts;
  for (const QImage& frame : frames)
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (const QRgb pixel = frame.pixel(x, y); opaque(pixel)) ++counts[qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))];

  std::vector<std::pair<QRgb, int>> byUse(counts.begin(), counts.end());
  std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  Palette palette;
  for (size_t i = 0; i < byUse.size() && i < size_t(kMaxColours); ++i) palette.colours.push_back(byUse[i].first);
  std::sort(palette.colours.begin(), palette.colours.end());
  for (size_t i = 0; i < palette.colours.size(); ++i) palette.index[palette.colours[i]] = int(i) + 1;
  for (const auto& [colour, count] : counts) {
    if (palette.index.count(colour)) continue;
    int best = 0;
    for (size_t i = 1; i < palette.colours.size(); ++i)
      if (distance(colour, palette.colours[i]) < distance(colour, palette.colours[size_t(best)])) best = int(i);
    palette.index[colour] = best + 1;
  }
  return palette;
}

}  // namespace

QByteArray encodeAnimatedGif(std::span<const QImage> input, int delayMs) {
  if (input.empty()) return {};
  std::vector<QImage> frames;
  for (const QImage& frame : input) frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
  const int width = frames.front().width(), height = frames.front().height();
  const Palette palette = makePalette(frames);

  QByteArray out("GIF89a");
  putWord(out, width);
  putWord(out, height);
  out.append(char(0xf7));  // a global table of 256 colours, 8 bits a channel
  out.append(char(kTransparent));  // background: the transparent entry
  out.append('\0');                // square pixels
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i >= 1 && i <= int(palette.colours.size()) ? palette.colours[size_t(i - 1)] : qRgb(255, 255, 255);
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
  // Loop forever.
  out.append("\x21\xff\x0b" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);

  const int delay = (delayMs + 5) / 10;
  for (const QImage& frame : frames) {
    out.append("\x21\xf9\x04", 3);
    out.append(char(2 << 2 | 1));  // restore to background; has a transparent index
    putWord(out, delay);
    out.append(char(kTransparent));
    out.append('\0');

    out.append(char(0x2c));
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, width);
    putWord(out, height);
    out.append('\0');  // no local table, not interlaced

    std::vector<std::uint8_t> indices;
    indices.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const QRgb pixel = x < frame.width() && y < frame.height() ? frame.pixel(x, y) : 0;
        indices.push_back(opaque(pixel) ? std::uint8_t(palette.index.at(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))))
                                        : std::uint8_t(kTransparent));
      }
    out.append(char(kMinCodeSize));
    putBlocks(out, compress(indices));
  }
  out.append(char(0x3b));
  return out;
}

}  // namespace zv::look
