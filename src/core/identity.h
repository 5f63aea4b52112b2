// What the client tells the server about the device it runs on.
#pragma once

#include <string>

namespace quorin::engine {
struct DeviceInfo;
}

namespace quorin::core {

struct Identity {
  explicit Identity(const engine::DeviceInfo& info);

  std::string DEVICE;     // "apple", "android", "mac" or "win".
  std::string dev_token;  // For push notifications; empty until the platform delivers it.
  std::string dev_uid;
  std::string dev_model;
  std::string dev_platform;
  std::string archID;
};

}  // namespace quorin::core
