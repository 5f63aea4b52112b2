/*
 * Fills the device's description from what the engine reports, reducing the platform's name to one
 * of four codes.
 */
#include "core/identity.h"

#include "engine/host/device.h"

namespace quorin::core {
namespace {

std::string platform_code(const std::string& name) {
  const auto mentions = [&](const char* word) { return name.find(word) != std::string::npos; };
  // The order decides: a name with both "iPhone OS" and "Mac OS X" gives "apple", and one with
  // none of the words gives "win".
  if (mentions("iPhone OS")) return "apple";
  if (mentions("Android")) return "android";
  if (mentions("Mac OS X")) return "mac";
  return "win";
}

}  // namespace

Identity::Identity(const engine::DeviceInfo& info)
    : DEVICE(platform_code(info.platform_name)),
      dev_uid(info.id),
      dev_model(info.model),
      dev_platform(info.platform_version),
      archID(info.simulator ? "simulator" : info.architecture) {}

}  // namespace quorin::core
