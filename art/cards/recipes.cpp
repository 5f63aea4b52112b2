#include "baker/families.h"

namespace quorin::art {

void add_cards(Family&) {}

}  // namespace quorin::art
