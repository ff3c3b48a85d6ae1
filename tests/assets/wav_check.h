// Reading back the WAV files the build makes (sound effects, spoken
// recordings): the canonical 44-byte header of 16-bit PCM, checked field by
// field, and the samples.
#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wav_check {

// Result of readWav. Look at problem first: when a header check fails, channels, sampleRate and
// bits may already hold what the header said, while samples stays empty.
struct Wav {
  QString problem;  // empty when the file is a canonical PCM WAV
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  QList<qint16> samples;

  // Divides the count of samples by the rate, which is the playing time of a mono file: 11025
  // samples at 22050 Hz give 0.5. A rate of 0, as after a failed open, gives 0 instead of a
  // division by zero.
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
  int peak() const {
    int p = 0;
    // Widened to int before abs, so that -32768 gives 32768, which a qint16 cannot hold.
    for (const qint16 s : samples) p = std::max(p, std::abs(int(s)));
    return p;
  }
  double rms() const {
    double sum = 0;
    // Summed as double: two squares of 32768 already make 2^31, too much for an int.
    for (const qint16 s : samples) sum += double(s) * s;
    return samples.isEmpty() ? 0 : std::sqrt(sum / samples.size());
  }
};

// The bytes go through quint8 because a plain char may be signed and would spread its sign bit
// over the higher bytes. 22 56 00 00 (hex) gives 0x5622, which is 22050. The caller makes sure
// that at + 3 lies inside the array.
inline quint32 le32(const QByteArray& b, int at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}

inline quint16 le16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// Level relative to 32768: 32768 gives 0 and 16384 about -6.02. The lower bound keeps log10 away
// from zero for a silent file.
inline double dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

inline Wav readWav(const QString& path) {
  Wav wav;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    wav.problem = QStringLiteral("cannot open");
    return wav;
  }
  const QByteArray b = file.readAll();
  const qsizetype size = b.size();
  // The header fields below are read at fixed offsets up to byte 43, so a shorter file has to be
  // turned away first.
  if (size < 44) {
    wav.problem = QStringLiteral("shorter than a header");
    return wav;
  }
  wav.channels = le16(b, 22);
  wav.sampleRate = int(le32(b, 24));
  wav.bits = le16(b, 34);
  // The first check that fails names the problem. A mono file of 100 bytes passes with RIFF size
  // 92, data size 56 and block align 2.
  if (b.mid(0, 4) != "RIFF" || b.mid(8, 4) != "WAVE" || b.mid(12, 4) != "fmt " || b.mid(36, 4) != "data")
    wav.problem = QStringLiteral("not a canonical RIFF/WAVE header");
  else if (le32(b, 4) != quint32(size - 8))
    wav.problem = QStringLiteral("RIFF size %1, file %2").arg(le32(b, 4)).arg(size);
  else if (le32(b, 16) != 16 || le16(b, 20) != 1)
    wav.problem = QStringLiteral("format chunk is not 16-byte PCM");
  else if (wav.bits != 16 || le16(b, 32) != wav.channels * 2 || le32(b, 28) != quint32(wav.sampleRate * wav.channels * 2))
    wav.problem = QStringLiteral("block align or byte rate do not fit 16-bit samples");
  else if (le32(b, 40) != quint32(size - 44) || (size - 44) % 2 != 0)
    wav.problem = QStringLiteral("data size %1, file %2").arg(le32(b, 40)).arg(size);
  if (!wav.problem.isEmpty()) return wav;
  for (qsizetype at = 44; at + 1 < size; at += 2) wav.samples << qint16(le16(b, int(at)));
  return wav;
}

}  // namespace wav_check
