// The platform layer as one object: a host feeds it events and frames, and the game is built on it.
#pragma once

#include "engine/host/events.h"
#include "engine/host/network.h"
#include "engine/input/touch_router.h"
#include "engine/mixer.h"
#include "engine/scene/stage.h"

namespace quorin::engine {

class Folder;

class Runtime {
 public:
  static constexpr int frames_per_second = 30;

  explicit Runtime(const Host& host);

  // --- For the host

  void handle(const Event& event);
  // Runs one frame of timers and callbacks; nothing while the application is suspended.
  void update();
  // Draws the scene if anything in it has changed; whether it did.
  bool draw();
  bool suspended() const { return suspended_; }

  // --- For the game

  void set_activity_indicator(bool on);
  bool activity_indicator() const { return static_cast<bool>(indicator_); }
  void show_alert(std::string_view title, std::string_view message, std::string_view button);

  void fetch(Lifetime owner, const HttpRequest& request, Http::Done done);
  // Saves the body only if it arrived whole and with a good status, and tells whether it did.
  void download(Lifetime owner, const HttpRequest& request, const Folder& folder, std::string path,
                std::function<void(bool saved)> done);

  // Runs `action`, and hands whatever it throws to `on_failure`.
  void guard(std::string_view label, const Action& action);

  const Host host;
  Scheduler scheduler;
  Stage stage;
  Mixer mixer;

  Signal<void(BackKeyEvent)> back_key;
  Signal<void(LifeEvent)> life;
  // Emitted after each event and each frame, when no listener or timer is running any more.
  Signal<void()> settled;
  // Hears, inside the catch block, of everything that a callback throws.
  FailureHandler on_failure;

 private:
  void on(const FingerEvent& finger);
  void on(const WheelEvent& wheel) { touches_.route(wheel); }
  void on(const BackKeyEvent& key) { back_key.emit(key); }
  void on(const EditEvent& edit);
  void on(const TextEvent& text);
  void on(LifeEvent event);
  void on(RedrawEvent) { stage.invalidate(); }
  void settle();
  void follow_keyboard_focus();

  TouchRouter touches_;
  Handle<Node> indicator_;
  Millis last_frame_;
  bool suspended_ = false;
  std::optional<Rect> typing_at_;
};

// The text of the exception being handled.
std::string current_error();

}  // namespace quorin::engine
