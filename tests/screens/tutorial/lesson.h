// A new guest on the hub, who has the tutorial before him.
#pragma once

#include <gmock/gmock.h>

#include "app/session.h"
#include "screens/tutorial/pupil.h"

namespace quorin::test {

class Lesson : public testing::Test {
 protected:
  Lesson() { phone.log_in_as_newcomer(); }

  // The server's set-up, as `change` leaves it. The test then plays the server.
  void start_with(const std::function<void(protocol::reply::TutorialSetOponent&)>& change);
  void start_from_the_map();

  const tutorial::TutorialScene& scene() const { return pupil.script().scene(); }
  const tutorial::Units& units() const { return pupil.script().units(); }
  bool running() const { return static_cast<bool>(phone.session().tutorial.script()); }
  bool on_hub() const { return phone.sees("main/play.png") && phone.session().hub.has_top_bar(); }
  // The file on the music's channel, or nothing.
  std::string music() const;

  World world;
  Phone phone{world};
  Pupil pupil{phone};
  const double W = phone.display.width;
  const double H = phone.display.height;
};

}  // namespace quorin::test
