// The pictures of one land: sky, far and near hills, grounds, road lights and castle.
#pragma once

#include <string_view>

#include "baker/family.h"

namespace quorin::art {

// `land` names the script in lands/ and the castle; `type` is its number in the map tables.
void add_battlefield(Family& family, std::string_view land, int type);

}  // namespace quorin::art
