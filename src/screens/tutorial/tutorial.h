// The tutorial battle, from the request for its set-up to each of its ways out.
#pragma once

#include "core/reply_table.h"
#include "protocol/message.h"
#include "ui/screens/feature.h"
#include "ui/screens/tutorial_screens.h"
#include "ui/watchdog.h"

namespace quorin::tutorial {

class Script;

class Tutorial : public ui::TutorialScreens, ui::Feature {
 public:
  Tutorial(const ui::Game& game, ui::Watchdog& watchdog) : Feature(game), watchdog_(watchdog) {}

  void tutorial_start(Case from) override;
  // Takes the message unread, because one that cannot be read must lead back to the hub too.
  void tutorial_set_oponent(const protocol::Message& message);

  // While the battle is on the screen. The other replies of the tutorial are for it, or for nobody.
  const Handle<Script>& script() const { return script_; }

 private:
  void tutorial_show_battle();
  bool awaits_set_up() const { return layer_ && layer_->size() == 0; }
  // Without its set-up the battle cannot begin.
  void set_up_failed();
  void answer_greeting(bool answer) const;
  void decline();
  void tutorial_win_calculation();

  void end_battle();
  void leave();
  // Takes away whatever the tutorial shows, and gives the top bar back.
  void close_layer();
  void return_to_hub();

  ui::Watchdog& watchdog_;
  Case case_ = Case::play;
  // Holds the battle and then its result. Made at the start, it stays under whatever popup opens meanwhile.
  Handle<Group> layer_;
  Handle<Script> script_;
  core::Awaited set_up_{link_.awaited, [this] {
                          if (awaits_set_up()) set_up_failed();
                        }};
};

}  // namespace quorin::tutorial
