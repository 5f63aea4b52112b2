#include "baker/families.h"

namespace quorin::art {

void add_interface(Family&) {}

}  // namespace quorin::art
