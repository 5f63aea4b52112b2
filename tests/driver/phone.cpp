/*
 * Drives a complete client for the tests: events go into its runtime, World moves the time on, and
 * the results are read back from the scene. Handing over an event does not advance time, so most
 * gestures run a frame or more afterwards. Lookups by name see only what is showing, frontmost
 * first. Reports that the client writes to the console are read once each, and those left over at
 * destruction become test failures.
 */
#include "driver/phone.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/client.h"
#include "app/session.h"
#include "engine/widgets/text_field.h"
#include "protocol/frame.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

using engine::Phase;

constexpr Millis moment = 200;  // Enough for the buttons that act 100 ms after their release.

// Gathers leaves in the order of the tree. A hidden or fully transparent group takes everything
// below it along, and a leaf counts only while its centre is on the screen. A leaf covered by
// another still counts.
void collect_showing(Node& node, const Rect& screen, std::vector<Handle<Node>>& found) {
  if (!node.visible() || node.alpha() <= 0) return;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) collect_showing(*child, screen, found);
  } else if (screen.contains(node.screen_bounds().centre())) {
    found.emplace_back(node);
  }
}

// Depth first, with a node tried before its children. Visibility is not checked, so hidden nodes
// are found too.
Node* first_in(Node& node, const std::function<bool(const Node&)>& which) {
  if (which(node)) return &node;
  const auto* group = dynamic_cast<const Group*>(&node);
  if (!group) return nullptr;
  for (const auto& child : group->children()) {
    if (Node* found = first_in(*child, which)) return found;
  }
  return nullptr;
}

// A text must match in full, an image by the end of its path. The added slashes make the match
// start at a folder boundary: "play.png" fits "images/menu/play.png" but not "display.png".
bool is_named(const Node& node, std::string_view what) {
  if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text() == what;
  const auto* image = dynamic_cast<const Image*>(&node);
  return image && ("/" + image->path()).ends_with("/" + std::string(what));
}

// The English texts of the table that Russian words stand for, but for the shortest, which names and figures
// may hold by chance.
std::vector<std::string> english_only(const core::Languages& languages) {
  const auto& russian = languages.table("ru");
  std::vector<std::string> found;
  for (const auto& [key, english] : languages.table("en")) {
    const auto first = english.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // Cuts the spaces at both ends: in "  Go on " the first letter is at 2 and the last at 6,
    // which leaves 6 + 1 - 2 = 5 characters.
    std::string words = english.substr(first, english.find_last_not_of(' ') + 1 - first);
    // Words that also occur in the Russian entry are left out, since finding them on a Russian
    // screen proves nothing.
    if (words.size() >= 4 && russian.at(key).find(words) == std::string::npos) found.push_back(words);
  }
  return found;
}

std::string button_picture(const Phone& phone, ui::Answer button) {
  return phone.services().languages.picture("popup", fmt::format("{}.png", static_cast<int>(button)));
}

}  // namespace

std::string Display::name() const {
  return fmt::format("{}x{}_{}", width, height, language);
}

// No rectangle gives an empty list, which stays distinct from a rectangle of zero size with its
// four numbers.
std::vector<double> edges(const std::optional<Rect>& rect) {
  if (!rect) return {};
  return {rect->left(), rect->top(), rect->width, rect->height};
}

// The first three already cover each size and both languages.
std::vector<Display> every_display() {
  return {{1280, 720, "en"}, {1024, 768, "ru"}, {1560, 720, "en"},
          {1280, 720, "ru"}, {1024, 768, "en"}, {1560, 720, "ru"}};
}

// GoogleTest finds this by its name and argument type and uses it to print a Display in messages.
void PrintTo(const Display& display, std::ostream* out) {
  *out << display.name();
}

Phone::Phone(World& world, Display display, const std::vector<std::string>& settings,
             const std::string& resources)
    : world(world),
      display(display),
      host(world.clock, wire, {static_cast<double>(display.width), static_cast<double>(display.height)},
           resources) {
  host.device.description.language = display.language;
  config_.host = "127.0.0.1";
  // Settings must be in place before switch_on, which hands config_ to the client. A restart uses
  // the same ones.
  for (const std::string& setting : settings) config_.set(setting);
  switch_on();
  // Comes last, so that a constructor that throws leaves no dangling pointer in the world.
  world.phones_.push_back(this);
}

Phone::~Phone() {
  // Runs before the client is taken down, so reports written during the shutdown itself are not
  // collected.
  for (const std::string& line : take_error_lines()) ADD_FAILURE() << "Unexpected report: " << line;
  std::erase(world.phones_, this);
  switch_off();
}

// The client is built on the runtime, so the runtime is made first here and destroyed last in
// switch_off. The host outlives both, and with it the files and console that a restarted client
// finds.
void Phone::switch_on() {
  runtime_ = std::make_unique<engine::Runtime>(host.host());
  client_ = std::make_unique<app::Client>(*runtime_, config_);
}

void Phone::switch_off() {
  client_.reset();
  runtime_.reset();
}

void Phone::restart() {
  switch_off();
  switch_on();
}

// Whatever of its pictures are missing.
void Phone::wait_for_start_screen() {
  if (!world.run_until([this] { return session().entry.has_start_screen(); }))
    throw std::runtime_error("no start screen");
}

void Phone::log_in_as_newcomer() {
  wait_for_start_screen();
  const std::string play = services().languages.picture("images/menu", "play.png");
  // The button is tapped by its picture if that is showing, and by its caption otherwise.
  tap(sees(play) ? play : text("main_menu", "play_button"));
  wait_for_login();
}

void Phone::log_in(const std::function<void(server::Account&)>& prepare) {
  wait_for_start_screen();
  // An account is made only when the phone has no stored login, so a second log_in after a restart
  // returns to the same one.
  if (!services().credentials.complete()) {
    server::Realm& realm = world.server.realm();
    const auto [id, credentials] = realm.accounts.create_guest(realm.roster.now());
    realm.holdings.give_starter_set(id);
    // With these flags cleared, neither the tutorial nor the tours are due for the account.
    world.change_account(id,
                         [](server::Account& account) { account.tutorial_due = account.tours_due = false; });
    services().credentials.store(credentials.login, credentials.password);
    world.frame();
  }
  // Changes are applied before the login, so the client meets them in its first replies. They
  // apply to an account from an earlier log_in too; value() throws if the server does not know the
  // login.
  if (prepare)
    world.change_account(world.server.realm().accounts.id_of(services().credentials.auto_login()).value(),
                         prepare);
  log_in_as_newcomer();
}

// The replies that follow a login come one every tenth of a second.
void Phone::wait_for_login() {
  if (!world.run_until([this] { return !session().entry.has_start_screen(); }))
    throw std::runtime_error("the login failed");
  // At one reply every 100 ms, this leaves room for about a dozen.
  world.run(1200);
}

std::vector<Handle<Node>> Phone::showing() const {
  std::vector<Handle<Node>> found;
  collect_showing(runtime_->stage.root(), runtime_->stage.area(), found);
  // Later children are drawn over earlier ones, so reversing puts the frontmost first, which find
  // and in_front depend on.
  std::ranges::reverse(found);
  return found;
}

std::vector<Handle<Node>> Phone::find_all(std::string_view what) const {
  auto found = showing();
  std::erase_if(found, [&](const auto& node) { return !is_named(*node, what); });
  return found;
}

Handle<Node> Phone::find(std::string_view what) const {
  const auto found = find_all(what);
  if (found.empty()) throw std::runtime_error(fmt::format("\"{}\" is not on the screen", what));
  return found.front();
}

// Searches the whole scene, including what is hidden or off the screen, unlike find.
Node& Phone::find_first(const std::function<bool(const Node&)>& which) const {
  Node* found = first_in(runtime_->stage.root(), which);
  if (!found) throw std::runtime_error("no such object in the scene");
  return *found;
}

bool Phone::in_front(std::string_view what, std::string_view of) const {
  const auto showing = this->showing();
  // A smaller index is nearer the front. If either name is not showing, find throws rather than
  // let the answer be false.
  return std::ranges::find(showing, find(what)) < std::ranges::find(showing, find(of));
}

bool Phone::reads(std::string_view part) const {
  return std::ranges::any_of(showing(), [&](const auto& node) {
    const auto* text = dynamic_cast<const Text*>(node.get());
    return text && text->text().find(part) != std::string::npos;
  });
}

void Phone::wait_for(std::string_view what, Millis limit) {
  world.run_until([&] { return sees(what); }, limit);
  // The result of the wait is not looked at; this call throws with the name in its message if the
  // time ran out.
  find(what);
}

const std::string& Phone::text(std::string_view section, std::string_view key) const {
  return services().languages(section, key);
}

std::vector<Handle<TextField>> Phone::fields() const {
  std::vector<Handle<TextField>> found;
  for (const auto& child : runtime_->stage.fields().children()) {
    if (auto* field = dynamic_cast<TextField*>(child.get()); field && field->showing())
      found.emplace_back(*field);
  }
  // Sorted by y, so that the index given to type() follows the layout and not the order of
  // creation. The order of fields with equal y is not defined.
  std::ranges::sort(found, {}, [](const auto& field) { return field->y(); });
  return found;
}

// A Russian screen that shows a text of the English table shows a text that was written into the code. A few
// texts are English in every language.
void Phone::screenshot(const std::string& name) {
  host.save_screenshot(runtime_->stage, name + "_" + display.name());
  if (display.language != "ru") return;
  static const std::set<std::string, std::less<>> english_everywhere = {
      "Exit Game", "Do you really want to quit the game?", "WARNING!",
      "Your account has been actived from another device!", "Can't connect to the server!"};
  const std::vector<std::string> english = english_only(services().languages);
  for (const auto& node : showing()) {
    const auto* text = dynamic_cast<const Text*>(node.get());
    if (!text || english_everywhere.contains(text->text())) continue;
    for (const std::string& words : english) {
      // English is looked for inside longer texts too, while the exceptions above must match a
      // text as a whole.
      if (text->text().find(words) != std::string::npos)
        ADD_FAILURE() << '"' << text->text() << "\" on " << name << " is English";
    }
  }
}

void Phone::tap(Point point) {
  finger(Phase::began, point);
  finger(Phase::ended, point);
  // Without this wait, the buttons that act some time after the release would not have acted when
  // tap returns.
  world.run(moment);
}

void Phone::tap_quickly(Point point, int times) {
  for (int click = 1; click <= times; ++click) {
    for (const Phase phase : {Phase::began, Phase::ended}) {
      // The running count goes with each event, so the runtime can tell a double or triple click
      // from separate taps.
      runtime_->handle(engine::FingerEvent{phase, point, click});
      world.frame();
    }
    world.run(100);
  }
  world.run(moment);
}

void Phone::drag(Point from, Point to, Millis time) {
  // One move for each frame of the given time: at 60 frames a second, 500 ms would make 30. The
  // lower bound of 1 lets a drag of 0 ms still send a move, straight to its end.
  const Millis steps = std::max<Millis>(time * engine::Runtime::frames_per_second / 1000, 1);
  finger(Phase::began, from);
  for (Millis step = 1; step <= steps; ++step) {
    finger(Phase::moved, from + (to - from) * (static_cast<double>(step) / static_cast<double>(steps)));
  }
  // Only the frame of this last event follows; a caller that expects a delayed effect must run the
  // world itself.
  finger(Phase::ended, to);
}

void Phone::finger(Phase phase, Point point) {
  runtime_->handle(engine::FingerEvent{phase, point});
  world.frame();
}

void Phone::answer(ui::Answer button) {
  const std::string picture = button_picture(*this, button);
  wait_for(picture);
  tap(picture);
}

// Sends the press on the button and the whole following gesture with no frame between them, as
// when a finger is quicker than the screen. The path must hold at least one point, because its
// last one is used for the release.
void Phone::answer_then_touch(const std::vector<Point>& path, ui::Answer button) {
  const std::string picture = button_picture(*this, button);
  wait_for(picture);
  // Found before the press, while the button is known to be showing.
  const Point pressed = find(picture)->screen_bounds().centre();
  runtime_->handle(engine::FingerEvent{Phase::began, pressed});
  runtime_->handle(engine::FingerEvent{Phase::ended, pressed});
  for (std::size_t point = 0; point < path.size(); ++point) {
    const Phase phase = point == 0 ? Phase::began : Phase::moved;
    runtime_->handle(engine::FingerEvent{phase, path[point]});
  }
  runtime_->handle(engine::FingerEvent{Phase::ended, path.back()});
  world.run(moment);
}

void Phone::type(std::size_t field, const std::string& text, bool submit) {
  using Key = engine::EditEvent::Key;
  // The tap gives the field the focus that the key and text events need. at() throws if fewer
  // fields are showing.
  tap(fields().at(field)->position());
  // Selecting everything makes the new text replace the old instead of adding to it.
  runtime_->handle(engine::EditEvent{Key::select_all});
  runtime_->handle(engine::TextEvent{text});
  if (submit) runtime_->handle(engine::EditEvent{Key::enter});
  world.frame();
}

void Phone::press_back() {
  runtime_->handle(engine::BackKeyEvent{true});
  runtime_->handle(engine::BackKeyEvent{false});
  world.run(moment);
}

void Phone::suspend() {
  runtime_->handle(engine::LifeEvent::suspend);
  world.frame();
}

void Phone::resume() {
  runtime_->handle(engine::LifeEvent::resume);
  world.frame();
}

void Phone::feed_json(std::string_view body) {
  // Puts the body into this phone's wire in the protocol's framing, so it takes the same way in as
  // a message from the server.
  wire.inject(protocol::frame(body));
  world.run_until([this] { return wire.drained(); }, 5000);
  // Two more frames for the client to act on what it has read.
  world.run(2 * 1000 / engine::Runtime::frames_per_second);
}

std::vector<std::string> Phone::take_error_lines() {
  constexpr std::string_view prefix = core::ErrorReport::console_prefix;
  std::vector<std::string> lines;
  // The position is a member, so each report is handed out once, and reading goes on from there
  // after a restart.
  for (const auto& console = host.device.console; console_read_ < console.size(); ++console_read_) {
    if (console[console_read_].starts_with(prefix))
      lines.push_back(console[console_read_].substr(prefix.size()));
  }
  return lines;
}

std::vector<std::string> Phone::take_errors() {
  auto labels = take_error_lines();
  // Keeps what stands before the first ": ". Every report must contain that separator, as resize
  // throws when find comes back with npos.
  for (std::string& label : labels) label.resize(label.find(": "));
  return labels;
}

app::Services& Phone::services() const {
  // Belongs to the present client: a reference kept across restart or switch_off dangles. The same
  // goes for session and user.
  return client_->services();
}

app::Session& Phone::session() const {
  return client_->session();
}

player::User& Phone::user() const {
  return services().USER;
}

}  // namespace quorin::test
