// Loads a file once for all its users, and forgets it when the last lets go.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace quorin::engine::desktop {

template <class T>
class SharedCache {
 public:
  std::shared_ptr<T> get(const std::string& key, const auto& make) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
      if (auto shared = found->second.lock()) return shared;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<T> made = make();
    entries_[key] = made;
    return made;
  }

 private:
  std::map<std::string, std::weak_ptr<T>> entries_;
};

}  // namespace quorin::engine::desktop
