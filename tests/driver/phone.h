// The whole client, headless, used the way a player uses it.
//
// Things on the screen are named by their text, or by the end of their picture's path: "Play", "en/play.png".
// A step that cannot be taken throws, which fails the test; so does any error report that was not expected.
#pragma once

#include <optional>

#include "core/config.h"
#include "driver/wire.h"
#include "driver/world.h"
#include "engine/runtime.h"
#include "player/user.h"
#include "ui/popups.h"

namespace quorin::app {
class Client;
struct Services;
struct Session;
}  // namespace quorin::app

namespace quorin::test {

struct Display {
  int width = 1280;
  int height = 720;
  std::string language = "en";

  // Such as "1280x720_en".
  std::string name() const;
};

// The three shapes of screen that the game is laid out for, in both languages.
std::vector<Display> every_display();
void PrintTo(const Display& display, std::ostream* out);

// Its left, top, width and height, to be compared with `Pointwise(DoubleNear(...))`; none for no rectangle.
std::vector<double> edges(const std::optional<Rect>& rect);

class Phone {
 public:
  // Switched on, and showing the logo. `settings` are as for --set. `resources` replaces the game's pictures
  // and sounds with those of another folder.
  explicit Phone(World& world, Display display = {}, const std::vector<std::string>& settings = {},
                 const std::string& resources = {});
  ~Phone();

  // --- Getting somewhere

  void wait_for_start_screen();
  // Presses Play and waits for the hub, as a new guest who still has the tutorial and the tours before him.
  void log_in_as_newcomer();
  // The same for a guest who is past them. `prepare` may change his account first.
  void log_in(const std::function<void(server::Account&)>& prepare = {});
  // Quits and starts again, with the same files.
  void restart();

  // --- Looking

  // Every picture, text and shape that shows, front first. Being covered does not count as being hidden.
  std::vector<Handle<Node>> showing() const;
  std::vector<Handle<Node>> find_all(std::string_view what) const;
  Handle<Node> find(std::string_view what) const;
  bool sees(std::string_view what) const { return !find_all(what).empty(); }
  // The first object of that class in the scene, shown or not. Throws when there is none.
  template <class Kind>
  Kind& find_kind() const {
    return dynamic_cast<Kind&>(find_first([](const Node& node) { return dynamic_cast<const Kind*>(&node); }));
  }
  Node& find_first(const std::function<bool(const Node&)>& which) const;
  // Whether the first of these is drawn over the second. Throws when either is not on the screen.
  bool in_front(std::string_view what, std::string_view of) const;
  // Whether any text that shows contains `part`.
  bool reads(std::string_view part) const;
  void wait_for(std::string_view what, Millis limit = 15'000);
  // From the localisation table.
  const std::string& text(std::string_view section, std::string_view key) const;
  // The text fields that show, from the top of the screen down.
  std::vector<Handle<TextField>> fields() const;
  // Writes screenshots/<name>_<display>.png into the build folder.
  void screenshot(const std::string& name);

  // --- Doing. Each of these lets a few frames pass.

  void tap(std::string_view what) { tap(find(what)->screen_bounds().centre()); }
  void tap(Point point);
  // A double or triple click: the finger comes down again where it was, a tenth of a second apart.
  void tap_quickly(Point point, int times);
  void drag(Point from, Point to, Millis time = 400);
  void finger(engine::Phase phase, Point point);
  // Waits for a popup with that button, and presses it.
  void answer(ui::Answer button = ui::Answer::ok);
  // The same, and then, before the frame is over, a finger goes down at the first point, along the others,
  // and up at the last one: a touch that comes hard on the answer.
  void answer_then_touch(const std::vector<Point>& path, ui::Answer button = ui::Answer::ok);
  // Taps the field, replaces its text, and presses Enter if `submit`.
  void type(std::size_t field, const std::string& text, bool submit = true);
  void press_back();
  void suspend();
  void resume();

  // --- The wire

  // Every request of a kind sent so far.
  template <class Request>
  std::vector<Request> sent() const {
    std::vector<Request> found;
    for (const auto& message : wire.sent) {
      if (message.name() == Request::request.name) found.push_back(message.template as<Request>());
    }
    return found;
  }
  // Has a reply arrive, and waits until it has been handled.
  template <class Reply>
  void feed(Reply reply) {
    feed_json(protocol::Message::of(std::move(reply)).text());
  }
  void feed_json(std::string_view body);

  // The labels of the failures reported since the last call. Taking them marks them as expected.
  std::vector<std::string> take_errors();
  // The same, each as "label: error".
  std::vector<std::string> take_error_lines();

  // --- The insides

  engine::Runtime& runtime() const { return *runtime_; }
  app::Client& client() const { return *client_; }
  app::Services& services() const;
  app::Session& session() const;
  player::User& user() const;

  World& world;
  const Display display;
  Wire wire{world};
  HeadlessHost host;

 private:
  void switch_on();
  void switch_off();
  void wait_for_login();

  core::Config config_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<app::Client> client_;
  std::size_t console_read_ = 0;
};

}  // namespace quorin::test
