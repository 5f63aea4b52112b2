#include "baker/families.h"

namespace quorin::art {

void add_battlefields(Family&) {}

}  // namespace quorin::art
