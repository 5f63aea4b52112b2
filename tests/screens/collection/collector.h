// A player in the deck editor, against the stand-in server.
#pragma once

#include <gmock/gmock.h>

#include "app/session.h"
#include "driver/phone.h"
#include "screens/collection/editor.h"

namespace quorin::test {

namespace reply = protocol::reply;
namespace request = protocol::request;
using protocol::CardRecord;
using ui::Answer;

class Collector : public testing::Test {
 protected:
  // `resources` as for `Phone`.
  explicit Collector(Display display = {}, const std::string& resources = {})
      : phone(world, std::move(display), {}, resources) {}

  // With the starter set, and a level 1 card of each of the kinds in `extra`.
  void log_in(const std::vector<int>& extra = {}, int silver = 5000);
  void open_editor();
  void close_editor() { phone.tap(editor().close_button().screen_bounds().centre()); }
  // By the name of its pictures, such as "my_deck".
  void choose_tab(const std::string& name);
  void swipe_left();

  // The cards that are on the screen, in the order in which they were drawn.
  std::vector<Handle<ui::CardFace>> faces() const;
  // These tap the card at that place among them. The first returns while a refusal still flashes.
  void tap_card(std::size_t place);
  void tap_info(std::size_t place) { tap(*faces().at(place)->info_btn); }
  void tap_plus(std::size_t place) { tap(*faces().at(place)->upgrade_button); }
  void tap(const Node& node);
  void answer(Answer button = Answer::ok);

  collection::Editor& editor() const { return *phone.session().collection.editor(); }
  bool editor_open() const { return static_cast<bool>(phone.session().collection.editor()); }
  bool popup_open() const { return static_cast<bool>(phone.session().kit.popups.pop_up_box); }
  const std::vector<CardRecord>& cards() const { return phone.user().editor.cards_array.cards; }
  int deck_size() const { return phone.user().editor.cards_array.count_in_deck; }
  protocol::EditorRecord on_server();

  World world;
  Phone phone;
};

}  // namespace quorin::test
