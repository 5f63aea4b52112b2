// Pages of a family's baked pictures, for the artist to look over.
#pragma once

#include "baker/oven.h"

namespace quorin::art {

// Writes <family>-1.jpg, <family>-2.jpg and so on into the work folder.
void draw_contact_sheets(const Family& family, const Folders& folders);

}  // namespace quorin::art
