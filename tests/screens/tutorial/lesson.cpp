/*
 * Starts the tutorial, with a set-up the test feeds itself or from a point on the campaign map,
 * and reads what the music channel plays.
 */
#include "screens/tutorial/lesson.h"

#include "server/battle/tutorial.h"

namespace quorin::test {

void Lesson::start_with(const std::function<void(protocol::reply::TutorialSetOponent&)>& change) {
  auto set_up = server::battle::tutorial_set_up();
  change(set_up);
  phone.wire.scripted = true;
  phone.tap("main/play.png");
  world.run(200);
  phone.feed(set_up);
}

void Lesson::start_from_the_map() {
  phone.tap("main/play_company.png");
  world.run(200);
  if (pupil.is_told("company_text")) phone.answer();
  phone.tap(phone.sees("passed_point.png") ? "passed_point.png" : "current_point.png");
  phone.wait_for(phone.text("tutorial", "first_battle"));
  pupil.step = Step::greeting;
}

std::string Lesson::music() const {
  std::string file;
  // The last play on the channel counts, and only while the channel still sounds; a stopped tune
  // gives an empty string.
  for (const auto& play : phone.host.audio.played)
    if (play.channel == core::music_channel) file = play.file;
  return phone.host.audio.is_playing(core::music_channel) ? file : "";
}

}  // namespace quorin::test
