/*
 * Splits epoch milliseconds into local calendar parts, shifting tm's years since 1900 and
 * zero-based months to ordinary numbers.
 */
#include "engine/host/clock.h"

#include <ctime>

namespace quorin::engine {

Date local_date(Millis wall) {
  const std::time_t seconds = wall / 1000;
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace quorin::engine
