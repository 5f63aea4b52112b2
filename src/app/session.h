// Everything from one showing of the start screen to the next. A reset drops it whole and makes a new one.
#pragma once

#include "screens/battle/battles.h"
#include "screens/collection/collection.h"
#include "screens/community/community.h"
#include "screens/entry/entry.h"
#include "screens/hub/hub.h"
#include "screens/shop/shop.h"
#include "screens/tutorial/tutorial.h"
#include "ui/watchdog.h"

namespace quorin::app {

struct Services;

struct Session {
  Session(Services& services, Action get_new_main_stage);

  ui::Kit kit;
  ui::Screens screens;
  const ui::Game game;
  ui::Watchdog watchdog;

  entry::Entry entry;
  hub::Hub hub;
  battle::Battles battles;
  tutorial::Tutorial tutorial;
  collection::Collection collection;
  shop::Shop shop;
  community::Community community;
};

}  // namespace quorin::app
