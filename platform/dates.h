// Dates as the programs keep them: day numbers counted from 30 December 1899
// (day 0), local time, with the time of day as the fraction. Shown and written
// as "yyyy-mm-dd". "Now" comes from a clock that tests can replace.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

using DayNumber = double;

struct CivilDate {
  int year = 1899;
  int month = 12;
  int day = 30;
};

// Day number of a calendar date (no time of day); dates outside 1..9999 or
// impossible dates give nullopt.
std::optional<DayNumber> EncodeDate(int year, int month, int day);
CivilDate DecodeDate(DayNumber date);

// "yyyy-mm-dd" of the day part; the time of day is dropped.
std::string DateToText(DayNumber date);
// Reads "yyyy-mm-dd" (also with one-digit month and day); nullopt when the
// text is no such date.
std::optional<DayNumber> TextToDate(std::string_view text);

// The current local date and time, and today's date (no fraction).
DayNumber Now();
DayNumber Today();

// Replaces the clock; an empty function restores the system clock.
void SetClock(std::function<DayNumber()> clock);

// The system clock in local time, as a day number.
DayNumber SystemNow();

}  // namespace zv
