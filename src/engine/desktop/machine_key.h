// Keys that are the same whenever this user asks on this machine, and different anywhere else.
#pragma once

#include <array>
#include <string_view>

namespace quorin::engine::desktop {

// Keys for different purposes tell nothing of each other, nor of the machine's own id.
std::array<unsigned char, 32> machine_key(std::string_view purpose);

}  // namespace quorin::engine::desktop
