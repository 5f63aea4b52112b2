// A card that follows the finger, scrolls the field at the screen's edges, and goes home unless it is played.
// Its position is that of its centre.
#pragma once

#include "screens/battle/scene/battlefield.h"
#include "ui/listeners.h"

namespace quorin::battle {

class DraggedCard : public ui::View {
 public:
  enum class State {
    at_home,
    held,
    waiting,  // Played, and lying where it was let go until it is retired or returned.
    retired,
  };

  State state() const { return state_; }
  // A locked card lets touches through. One that is unlocked answers from the next frame.
  void set_locked(bool locked) const { ui::set_listening(*this, finger_, !locked); }

  // The card moves there at once, unless it is held or waits.
  void set_home(Point centre);
  void return_home();
  // Takes it out of the player's hands, where it is.
  void wait() { state_ = State::waiting; }
  // Shrinks away.
  void retire();

 protected:
  // A failure during a drag is reported under `label`.
  DraggedCard(Stage& stage, ui::Kit& kit, Battlefield& field, const char* label);

  // Once the pictures are in it and scaled.
  void centre_on_pictures();
  void start_drag(DragType type, const Touch& touch);

  virtual void picked_up(const Touch& touch) = 0;
  virtual void carried_to(Point /*finger*/) {}
  // Whether it is played there.
  virtual bool dropped_at(Point finger) = 0;
  // After every drag, however it ended.
  virtual void let_go() = 0;

  Battlefield& field_;

 private:
  void moving_card(const Touch& touch);
  void follow(Point finger);
  int edge_at(Point finger) const;
  void scroll_at_edge(const Touch& touch);

  const char* label_;
  State state_ = State::at_home;
  Point home_;
  Listener finger_;
  Touch last_move_;
  int start_edge_ = 0;  // The edge that the card was picked up at, until it has left it.
};

}  // namespace quorin::battle
