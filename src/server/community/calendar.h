// Dates and times as players read them, in the server's time zone. Moments are seconds since the epoch.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/records.h"

namespace quorin::server {

// "09:05"
std::string time_text(std::int64_t moment);

// "1.2.2026", as the client writes the dates that it makes itself.
std::string date_text(std::int64_t moment);

// When the day, month or year that holds `moment` began.
std::int64_t start_of(protocol::RatingPeriod period, std::int64_t moment);

}  // namespace quorin::server
