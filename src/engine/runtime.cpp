/*
 * Drives the engine from outside: events enter by handle, time by update, and draw paints what has
 * changed. Both handle and update finish in settle, which brings the keyboard into line with the
 * focus, lets listeners react and closes the frame. Event listeners, sound completions and network
 * replies run inside guard, so that their exceptions reach on_failure instead of the host. While
 * suspended, touches, frames and drawing stop, though other events still get through.
 */
#include "engine/runtime.h"

#include <fmt/core.h>

#include <utility>

#include "engine/host/files.h"
#include "engine/host/secrets.h"
#include "engine/widgets/activity_indicator.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/text_field.h"

namespace quorin::engine {

Runtime::Runtime(const Host& host)
    : host(host),
      scheduler([this](std::string_view label) { on_failure(label); }),
      stage(host, scheduler),
      mixer(host),
      on_failure([this](std::string_view label) {
        // Through this, since the plain name would mean the constructor's parameter.
        this->host.device.log(fmt::format("{}: {}", label, current_error()));
      }),
      touches_(stage),
      last_frame_(host.clock.steady()) {}

void Runtime::handle(const Event& event) {
  guard("listener", [&] { std::visit([this](const auto& kind) { on(kind); }, event); });
  settle();
}

void Runtime::update() {
  if (suspended_) return;
  const Millis now = host.clock.steady();
  scheduler.advance(now - std::exchange(last_frame_, now));
  guard("audio", [this] { mixer.poll(); });
  host.http.poll();
  guard("secrets", [this] { host.secrets.poll(); });
  settle();
}

bool Runtime::draw() {
  if (suspended_ || !stage.needs_drawing()) return false;
  guard("drawing", [this] { stage.draw(); });
  return true;
}

void Runtime::set_activity_indicator(bool on) {
  if (!on) return indicator_.remove();
  if (indicator_) return;
  indicator_ = stage.system().add<ActivityIndicator>();
  indicator_->to_back();  // An alert stays answerable.
}

void Runtime::show_alert(std::string_view title, std::string_view message, std::string_view button) {
  stage.system().add<Alert>(title, message, button);
}

void Runtime::fetch(Lifetime owner, const HttpRequest& request, Http::Done done) {
  host.http.get(request,
                [this, owner = std::move(owner), done = std::move(done)](const HttpResponse& response) {
                  // An answer for an owner that has gone is dropped, which for download means that
                  // nothing is saved.
                  if (owner.alive()) guard("network", [&] { done(response); });
                });
}

void Runtime::download(Lifetime owner, const HttpRequest& request, const Folder& folder, std::string path,
                       std::function<void(bool)> done) {
  const auto save = [this, folder, path = std::move(path)](const std::string& body) {
    try {
      folder.write(path, body);
      return true;
    } catch (...) {
      host.device.log(current_error());
      return false;
    }
  };
  fetch(std::move(owner), request, [save, done = std::move(done)](const HttpResponse& response) {
    // A bad status skips the write; a write that throws is logged, and done still hears false.
    done(response.ok() && save(response.body));
  });
}

void Runtime::guard(std::string_view label, const Action& action) try { action(); } catch (...) {
  on_failure(label);
}

void Runtime::on(const FingerEvent& finger) {
  if (!suspended_) touches_.route(finger);
}

void Runtime::on(const EditEvent& edit) {
  if (TextField* field = edited_field(stage)) field->handle(edit);
}

void Runtime::on(const TextEvent& text) {
  if (TextField* field = edited_field(stage)) field->handle(text);
}

void Runtime::on(LifeEvent event) {
  const bool suspending = event == LifeEvent::suspend;
  // An event that repeats the current state changes nothing and is not announced.
  if (suspending == suspended_) return;
  if (suspending) touches_.cancel();
  suspended_ = suspending;
  // Starts the frame clock afresh, so that the pause is not handed to the timers: after a minute's
  // suspension, an update 30 ms after resuming advances by 30 ms.
  last_frame_ = host.clock.steady();
  host.audio.set_paused(suspending);
  stage.invalidate();
  life.emit(event);
}

void Runtime::settle() {
  guard("listener", [this] { follow_keyboard_focus(); });
  guard("listener", [this] { settled.emit(); });
  stage.end_frame();
}

// A field that was hidden gives the keyboard up, and the device hears where the typing goes on.
void Runtime::follow_keyboard_focus() {
  if (const TextField* field = edited_field(stage); field && !field->showing()) dismiss_keyboard(stage);

  // Looked up again, as the dismissal may have changed which field has the keyboard.
  const TextField* field = edited_field(stage);
  const auto place = field ? std::optional(field->screen_bounds()) : std::nullopt;
  // The device is told only when the place differs from the last one, so a field that moves on the
  // screen is reported again.
  if (std::exchange(typing_at_, place) == place) return;
  host.device.set_text_input(place ? std::optional(TextInput{*place, field->keyboard()}) : std::nullopt);
}

// Rethrows the exception to learn its type, so it may be called only while one is being handled;
// otherwise the bare throw ends the program.
std::string current_error() try { throw; } catch (const std::exception& error) {
  return error.what();
} catch (...) {
  return "unknown error";
}

}  // namespace quorin::engine
