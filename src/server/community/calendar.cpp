/*
 * Turns epoch seconds into the server's local clock fields, then formats them or winds them back
 * to the start of a period.
 */
#include "server/community/calendar.h"

#include <fmt/core.h>

#include <ctime>

namespace quorin::server {
namespace {

std::tm local(std::time_t moment) {
  std::tm parts{};
  localtime_r(&moment, &parts);
  return parts;
}

}  // namespace

std::string time_text(std::int64_t moment) {
  const std::tm parts = local(moment);
  return fmt::format("{:02}:{:02}", parts.tm_hour, parts.tm_min);
}

std::string date_text(std::int64_t moment) {
  const std::tm parts = local(moment);
  // tm_mon counts from 0 and tm_year from 1900.
  return fmt::format("{}.{}.{}", parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900);
}

std::int64_t start_of(protocol::RatingPeriod period, std::int64_t moment) {
  std::tm parts = local(moment);
  parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
  // A month and a year both begin on the 1st: 17 August goes back to 1 August or to 1 January, at
  // 00:00.
  if (period != protocol::RatingPeriod::day) parts.tm_mday = 1;
  if (period == protocol::RatingPeriod::year) parts.tm_mon = 0;
  parts.tm_isdst = -1;  // Summer time may have begun or ended since.
  return std::mktime(&parts);
}

}  // namespace quorin::server
