/*
 * Converts between calendar dates, text and day numbers by way of one integer count of days from
 * 1970-01-01, which kEpochOffset shifts to the day 0 used here. Encoding checks the date before it
 * counts, and parsed text ends in the same check. Decoding drops the time of day first. The
 * current time comes from g_clock when one is set, else from the system's local time.
 */
#include "platform/dates.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/time.h>

namespace zv {
namespace {

std::function<DayNumber()> g_clock;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long DaysFromCivil(long y, unsigned m, unsigned d) {
  // Years are counted from March, so that a leap day comes last in its year. For 1970-01-01 y
  // becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

CivilDate CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing, which keeps yoe within 0..399. On the last day of an
  // era, doe 146096, it gives (146096 - 100 + 4 - 1) / 365 = 399, where a plain division gives
  // 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return CivilDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Day 0 of the day numbers counted from 1970-01-01.
// A constant, so that dates encoded during static initialisation elsewhere
// are right too.
constexpr long kEpochOffset = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<DayNumber> EncodeDate(int year, int month, int day) {
  // The month is checked before DaysInMonth is called, which indexes its table with m - 1.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return std::nullopt;
  return static_cast<DayNumber>(DaysFromCivil(year, month, day) - kEpochOffset);
}

CivilDate DecodeDate(DayNumber date) {
  // Rounds down rather than towards zero, so that a time before day 0 stays on its own day: -0.25
  // belongs to 1899-12-29.
  return CivilFromDays(static_cast<long>(std::floor(date)) + kEpochOffset);
}

std::string DateToText(DayNumber date) {
  const CivilDate c = DecodeDate(date);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

std::optional<DayNumber> TextToDate(std::string_view text) {
  int parts[3];
  size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // A minus sign is accepted here, so "2024--5-01" yields month -5, which EncodeDate then turns
    // down.
    auto [ptr, ec] = std::from_chars(first, last, parts[i]);
    if (ec != std::errc() || ptr == first) return std::nullopt;
    pos = static_cast<size_t>(ptr - text.data());
    if (i < 2) {
      if (pos >= text.size() || text[pos] != '-') return std::nullopt;
      ++pos;
    }
  }
  if (pos != text.size()) return std::nullopt;
  return EncodeDate(parts[0], parts[1], parts[2]);
}

DayNumber SystemNow() {
  timeval tv;
  ::gettimeofday(&tv, nullptr);
  const time_t secs = tv.tv_sec;
  tm local;
  ::localtime_r(&secs, &local);
  const DayNumber day = static_cast<DayNumber>(
      DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                    static_cast<unsigned>(local.tm_mday)) - kEpochOffset);
  // The fraction follows the wall clock: 18:00 is 64800 seconds, so 0.75 of a day.
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         tv.tv_usec / 1e6;
  return day + seconds / 86400.0;
}

DayNumber Now() { return g_clock ? g_clock() : SystemNow(); }

DayNumber Today() { return std::floor(Now()); }

void SetClock(std::function<DayNumber()> clock) { g_clock = std::move(clock); }

}  // namespace zv
