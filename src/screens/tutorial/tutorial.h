// The tutorial battle.
#pragma once

#include "ui/screens/feature.h"
#include "ui/screens/tutorial_screens.h"

namespace quorin::tutorial {

class Tutorial : public ui::TutorialScreens, ui::Feature {
 public:
  using Feature::Feature;

  void tutorial_start(Case) override {}
};

}  // namespace quorin::tutorial
