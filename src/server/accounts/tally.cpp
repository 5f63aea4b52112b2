#include "server/accounts/tally.h"

#include <iterator>

namespace quorin::server {

// Keys without a recent event are forgotten once a window, so that the counts stay as few as the addresses
// and accounts that are busy now. Beyond what is fine a key keeps no more times than it needs to stay full.
void Tally::count(const std::string& key, std::int64_t now_ms) {
  if (now_ms - swept_ms_ >= window_ms_) {
    for (auto entry = counts_.begin(); entry != counts_.end();) {
      forget_old(entry->second, now_ms);
      entry = entry->second.empty() ? counts_.erase(entry) : std::next(entry);
    }
    swept_ms_ = now_ms;
  }
  auto& times = counts_[key];
  forget_old(times, now_ms);
  times.push_back(now_ms);
  if (times.size() > most_) times.pop_front();
}

std::size_t Tally::recent(const std::string& key, std::int64_t now_ms) {
  const auto found = counts_.find(key);
  if (found == counts_.end()) return 0;
  forget_old(found->second, now_ms);
  if (!found->second.empty()) return found->second.size();
  counts_.erase(found);
  return 0;
}

void Tally::forget_old(std::deque<std::int64_t>& times, std::int64_t now_ms) const {
  while (!times.empty() && times.front() <= now_ms - window_ms_) times.pop_front();
}

}  // namespace quorin::server
