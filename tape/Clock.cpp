// SPDX-License-Identifier: MIT
#include "Clock.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace quorvel::tape {
namespace {

// Writes an instant as local and UTC text, and reads a date typed by the user back into UTC text.
// StampOf formats both forms through DateTime, with every field zero-padded to a fixed width.
// SinceUtc goes the other way: it reads fields with Digits, converts them by the zone given, and
// ends in the same UtcText, so its result has the form of a stamp's Utc.
void AppendNumber(std::string& out, long value, int width) {
  std::array<char, 8> digits{};
  // Fills from the right, so 7 at width 2 gives "07"; width may not exceed the 8 places of the
  // buffer.
  for (int i = width - 1; i >= 0; --i, value /= 10) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  }
  out.append(digits.data(), static_cast<std::size_t>(width));
}

// 2024-05-01T14:03:22, the date and time of `t`.
std::string DateTime(const std::tm& t) {
  std::string out;
  AppendNumber(out, t.tm_year + 1900L, 4);
  out.push_back('-');
  AppendNumber(out, t.tm_mon + 1L, 2);
  out.push_back('-');
  AppendNumber(out, t.tm_mday, 2);
  out.push_back('T');
  AppendNumber(out, t.tm_hour, 2);
  out.push_back(':');
  AppendNumber(out, t.tm_min, 2);
  out.push_back(':');
  AppendNumber(out, t.tm_sec, 2);
  return out;
}

std::string UtcText(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  return DateTime(utc) + "Z";
}

// Digits at `at` of `text`, exactly `width` of them.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
  if (text.size() < at + width) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

Stamp StampOf(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  std::string text = DateTime(local);
  const long offset = local.tm_gmtoff;
  // The sign is split off first because / and % on a negative value would spoil the digits: -12600
  // seconds gives 210 minutes, then "-03:30".
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  text.push_back(offset < 0 ? '-' : '+');
  AppendNumber(text, minutes / 60, 2);
  text.push_back(':');
  AppendNumber(text, minutes % 60, 2);
  return {text, UtcText(when)};
}

Stamp StampNow() {
  return StampOf(std::time(nullptr));
}

std::string SinceUtc(const std::string& text) {
  const std::string_view s = text;
  std::tm t{};
  const auto year = Digits(s, 0, 4);
  const auto month = Digits(s, 5, 2);
  const auto day = Digits(s, 8, 2);
  // A day that was read proves at least 10 characters, so s[4], s[7] and substr(10) are in range.
  if (!year || !month || !day || s[4] != '-' || s[7] != '-') return {};
  t.tm_year = *year - 1900;
  t.tm_mon = *month - 1;
  t.tm_mday = *day;
  std::string_view zone = s.substr(10);
  if (!zone.empty()) {
    const auto hour = Digits(s, 11, 2);
    const auto minute = Digits(s, 14, 2);
    if (s[10] != 'T' || !hour || !minute || s[13] != ':') return {};
    t.tm_hour = *hour;
    t.tm_min = *minute;
    zone = s.substr(16);
    if (!zone.empty() && zone.front() == ':') {
      const auto second = Digits(s, 17, 2);
      if (!second) return {};
      t.tm_sec = *second;
      zone = s.substr(19);
    }
  }
  // Checked here because mktime and timegm would carry month 13 into the next year instead of
  // failing.
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
      t.tm_sec > 60) {
    return {};
  }
  std::time_t when = 0;
  if (zone.empty()) {
    // Lets mktime work out daylight saving; the zero from t{} would claim standard time.
    t.tm_isdst = -1;
    when = std::mktime(&t);
  } else if (zone == "Z") {
    when = timegm(&t);
  } else {
    const auto hours = Digits(zone, 1, 2);
    const auto minutes = Digits(zone, 4, 2);
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !hours ||
        !minutes) {
      return {};
    }
    const long offset = (*hours * 60L + *minutes) * 60L;
    // Local time east of UTC is ahead, so its offset is subtracted: 14:03+02:00 becomes 12:03Z.
    when = timegm(&t) - (zone[0] == '+' ? offset : -offset);
  }
  return when == static_cast<std::time_t>(-1) ? std::string() : UtcText(when);
}

}  // namespace quorvel::tape
