// The platform's message box, with one button that closes it.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

class Alert : public Group {
 public:
  Alert(Stage& stage, std::string_view title, std::string_view message, std::string_view button);
};

}  // namespace quorin::engine
