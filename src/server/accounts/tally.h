// Events counted under a key, such as failed logins by address, within a window that slides with the clock.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace quorin::server {

class Tally {
 public:
  // At most `most` events under a key are taken to be fine within `window_ms`.
  Tally(std::int64_t window_ms, std::size_t most) : window_ms_(window_ms), most_(most) {}

  void count(const std::string& key, std::int64_t now_ms);
  // The events under that key within the window.
  std::size_t recent(const std::string& key, std::int64_t now_ms);
  bool full(const std::string& key, std::int64_t now_ms) { return recent(key, now_ms) >= most_; }

 private:
  void forget_old(std::deque<std::int64_t>& times, std::int64_t now_ms) const;

  std::int64_t window_ms_;
  std::size_t most_;
  std::map<std::string, std::deque<std::int64_t>> counts_;
  std::int64_t swept_ms_ = 0;
};

}  // namespace quorin::server
