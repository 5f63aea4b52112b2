/*
 * Sends diagnostic text to the device log, or adds it to a file by reading the whole file and
 * writing it back with the new record at its end.
 */
#include "core/console.h"

#include <fmt/core.h>

#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/host/utf8.h"

namespace quorin::core {

void print_r(const engine::Host& host, std::string_view text) {
  host.device.log(engine::printable(text));
}

void write_r(const engine::Host& host, std::string_view text) {
  constexpr const char* file = "defence_market_response";
  const engine::Folder& documents = host.files.documents;
  const engine::Date now = engine::local_date(host.clock.wall());
  // An empty text padded with asterisks to 40 makes the rule; a file that gives no content counts
  // as empty.
  documents.write(file, fmt::format("{}{:*<40}\n{}-{:02}-{:02} {:02}:{:02}:{:02}\n{}\n",
                                    documents.read(file).value_or(""), "", now.year, now.month, now.day,
                                    now.hour, now.minute, now.second, text));
}

}  // namespace quorin::core
