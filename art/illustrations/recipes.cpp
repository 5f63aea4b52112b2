#include "baker/families.h"

namespace quorin::art {

void add_illustrations(Family&) {}

}  // namespace quorin::art
