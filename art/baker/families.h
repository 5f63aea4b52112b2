// The families of assets. Each function lives in its family's folder and adds that family's jobs.
#pragma once

#include "baker/family.h"

namespace quorin::art {

void add_interface(Family& family);
void add_illustrations(Family& family);
void add_battlefields(Family& family);
void add_cards(Family& family);
void add_sound(Family& family);

}  // namespace quorin::art
