// What the tutorial battle offers the other features.
#pragma once

namespace quorin::ui {

class TutorialScreens {
 public:
  virtual ~TutorialScreens() = default;

  enum class Case { play, company };

  virtual void tutorial_start(Case from) = 0;
};

}  // namespace quorin::ui
