#include "baker/families.h"

namespace quorin::art {

void add_sound(Family&) {}

}  // namespace quorin::art
