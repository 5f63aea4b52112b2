// The base of a feature: the one object of a folder of screens that lasts a whole session, makes its screens
// and handles its replies.
#pragma once

#include "core/server_link.h"
#include "player/user.h"
#include "ui/kit.h"
#include "ui/screens/screens.h"

namespace quorin::ui {

// What a screen that deals with the server and the player is handed.
struct Game {
  Kit& kit;
  core::ServerLink& link;
  player::User& USER;
  const Screens& screens;
};

class Feature {
 public:
  explicit Feature(const Game& game)
      : game_(game),
        kit_(game.kit),
        errors_(game.kit.errors),
        link_(game.link),
        USER_(game.USER),
        screens_(game.screens) {}
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

 protected:
  const Game game_;
  Kit& kit_;
  core::ErrorReport& errors_;
  core::ServerLink& link_;
  player::User& USER_;
  const Screens& screens_;
};

}  // namespace quorin::ui
