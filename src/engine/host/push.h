// The platform's push-notification service.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorin::engine {

class Push {
 public:
  struct Registration {
    std::vector<std::string> types;
    std::string sender;
    std::function<void(const std::string& token)> on_token;
    std::function<void(const std::string& json)> on_notification;
  };

  virtual ~Push() = default;
  // Passed by value, so the implementation has its own callbacks; whatever they capture must stay
  // valid for as long as they may be called.
  virtual void register_for(Registration registration) = 0;
};

}  // namespace quorin::engine
