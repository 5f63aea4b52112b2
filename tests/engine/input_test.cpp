/*
 * Sends touches, keys and wheel turns into a bare runtime and checks what nodes and widgets make
 * of them. The screen is 200 by 100, and positions in the tests are worked out from that. Touches
 * are handled at once, while coasting and springing back need frames, which is why some tests call
 * run() before they look.
 */
#include "engine/fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/tab_bar.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/text_field.h"

namespace quorin::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Key = EditEvent::Key;
using Input = EngineTest;

TEST_F(Input, ATouchTravelsFromFrontToBackUntilHandledAndStaysWithItsFocus) {
  std::vector<std::string> heard;
  const auto listen = [&](Node& node, const char* name, bool handles) {
    node.on_touch([&heard, &node, name, handles](const Touch&) {
      heard.emplace_back(name);
      if (handles) node.take_focus();
      return handles;
    });
  };
  auto back = scene.add_rect({0, 0, 200, 100}, blue);
  auto group = scene.add_group();
  listen(*back, "back", true);
  back->on_tap([&] { heard.emplace_back("tap"); });
  listen(*group, "first", true);
  listen(*group, "second", false);
  listen(*group->add_rect({0, 0, 50, 50}, green), "child", false);
  // In front of everything, but with an alpha of 0 it must not hear the touch.
  listen(scene.add_rect({0, 0, 50, 50}, green)->set_alpha(0), "unseen", true);

  finger(Phase::began, 10, 10);
  finger(Phase::ended, 150, 10);
  // The child is in front and does not handle the touch, so it passes to the group. There the
  // first listener takes the focus, yet the second on the same node still hears it. The lift at x
  // = 150 is outside the child and over the back, but goes to the group alone, which has the
  // focus.
  EXPECT_THAT(heard, ElementsAre("child", "first", "second", "first", "second"));

  heard.clear();
  tap(10, 10);
  EXPECT_THAT(heard, testing::Not(testing::Contains("tap"))) << "a handled touch taps nothing behind";
  heard.clear();
  tap(150, 10);
  EXPECT_THAT(heard, ElementsAre("back", "back", "tap"));
}

TEST_F(Input, AFingerInTheWindowsMarginTouchesNothing) {
  int presses = 0;
  // Reaches past the screen on both sides, so a tap at x = -20 does lie on it, and only the margin
  // can be what stops the tap.
  scene.add_rect({-100, 0, 400, 100}, blue)->on_release([&] { ++presses; });
  tap(-20, 50);
  EXPECT_EQ(presses, 0);
  drag({20, 50}, {-20, 50}, 2);
  EXPECT_EQ(presses, 1) << "a touch that began on the screen may end there";
}

TEST_F(Input, AFormThatFailsToBuildLeavesNoFieldBehind) {
  struct Form : Group {
    explicit Form(Stage& stage) : Group(stage) {
      // The field is added before the missing picture throws. A constructor that throws gets no
      // call of its own destructor, so the stage has to lose the field without one.
      add_text_field(*this, {180, 40});
      add_image("missing.png");
    }
  };
  EXPECT_ANY_THROW(scene.add<Form>());
  EXPECT_EQ(runtime.stage.fields().size(), 0U);
}

TEST_F(Input, AButtonActsOnlyForAFingerThatPressedAndLeftItThere) {
  auto button = scene.add<Button>("flag.png", "disc.png");
  button->move_to(50, 50);
  int clicks = 0;
  button->on_click([&] { ++clicks; });

  finger(Phase::began, 50, 50);
  // White comes only from the disc, the picture for a pressed button; the flag is red and blue.
  EXPECT_EQ(frame().at(50, 50), Color::white);
  // Three ways that must not click: lifting elsewhere, sliding on from elsewhere, and a suspend in
  // the middle of a press.
  finger(Phase::ended, 150, 50);
  drag({150, 50}, {50, 50}, 2);
  finger(Phase::began, 50, 50);
  runtime.handle(LifeEvent::suspend);
  runtime.handle(LifeEvent::resume);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 0);

  tap(50, 50);
  // A synthetic release counts as a click with no press before it, which makes the second of the
  // two.
  button->send_synthetic_touch(Phase::ended);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Input, AFieldEditsCyrillicWithSelectionClipboardAndComposition) {
  auto owner = scene.add_group();
  auto field = add_text_field(*owner, {180, 40});
  field->move_to(100, 50);
  std::vector<EditPhase> phases;
  field->on_edit([&](EditPhase phase) {
    if (phase != EditPhase::editing) phases.push_back(phase);
  });

  tap(100, 50);
  EXPECT_TRUE(host.device.typing);
  // Step by step: "мир!" loses its last letter, two selecting moves to the left take "ир", and the
  // cut leaves "м". Pasted at the front, that gives "ирм" with the cursor before "м". The accent
  // being composed is replaced by the final "é", and the line break turns into a space: "ирé м".
  for (const Event& event :
       std::initializer_list<Event>{TextEvent{"мир!"}, EditEvent{Key::backspace}, EditEvent{Key::left, true},
                                    EditEvent{Key::left, true}, EditEvent{Key::cut}, EditEvent{Key::home},
                                    EditEvent{Key::paste}, TextEvent{"´", true}, TextEvent{"é\n"}}) {
    runtime.handle(event);
  }
  EXPECT_EQ(field->text(), "ирé м");

  field->set_secure(true);
  for (const Key key : {Key::select_all, Key::copy, Key::enter}) runtime.handle(EditEvent{key});
  // Still the "ир" of the earlier cut, so the copy changed nothing.
  EXPECT_EQ(host.device.clipboard_text, "ир") << "a password stays out of the clipboard";
  EXPECT_THAT(phases, ElementsAre(EditPhase::began, EditPhase::submitted, EditPhase::ended));

  // The field is 180 wide around x = 100, so it starts at 10, and this tap puts the cursor before
  // the first letter. Erase then removes the letter after it.
  tap(12, 50);
  runtime.handle(EditEvent{Key::erase});
  EXPECT_EQ(field->text(), "рé м");
  owner.remove();
  run(1);
  EXPECT_FALSE(field);
  EXPECT_FALSE(host.device.typing);
}

TEST_F(Input, AListTakesADragFromItsRowsCoastsAndKeepsOnlyTheRowsInView) {
  std::vector<std::size_t> pressed;
  auto table = scene.add<TableView>(Rect{0, 0, 200, 100}, [&](Group& row, std::size_t index) {
    row.add_rect({0, 0, 100, 20}, green)->on_release([&pressed, index] { pressed.push_back(index); });
  });
  for (int i = 0; i < 1000; ++i) table->append_row(20);

  drag({50, 90}, {50, 10}, 4);
  run(3000);
  EXPECT_THAT(pressed, IsEmpty());
  EXPECT_GT(table->offset(), 150) << "it coasts beyond the finger's 80";
  // Five rows of 20 fill the height of 100, and a sixth shows when the list stands between two
  // rows.
  EXPECT_LE(table->content().size(), 6U);

  table->scroll_to(200);
  tap(50, 30);
  // The tap is at 200 + 30 = 230 in the list, and 230 / 20 = 11.5 falls in row 11, counted from 0.
  EXPECT_THAT(pressed, ElementsAre(11));

  runtime.handle(WheelEvent{{50, 50}, 100});
  run(500);
  drag({150, 10}, {150, 90}, 4);
  EXPECT_LT(table->offset(), 0);
  run(1000);
  EXPECT_EQ(table->offset(), 0) << "it springs back";
}

TEST_F(Input, SliderAndTabBarReportTheChoice) {
  auto slider = scene.add<Slider>(SliderLook{{120, 20}, {20, 20}}, 50);
  slider->track().add_image("flag.png", slider->track_area());
  slider->fill().add_image("flag.png", slider->track_area());
  slider->handle().add_image("disc.png", slider->handle_area());
  slider->move_to(100, 20);
  // The handle is 20 wide on a track of 120, which leaves 100 to travel, so 25 to the right adds
  // 25 to the value. The way down to y = 90 changes nothing, and the slider keeps the finger.
  drag({100, 20}, {125, 90}, 2);
  EXPECT_EQ(slider->value(), 75);
  // The slider starts at x = 40, so this ends well beyond it and the value stops at 0.
  drag({100, 20}, {0, 20}, 2);
  EXPECT_EQ(slider->value(), 0);

  auto tabs = scene.add<TabBar>(TabBarLook{200, {40, 20}, "flag.png", "disc.png"},
                                std::vector<std::string>{"a", "b"});
  tabs->move_to(100, 60);
  std::vector<std::size_t> selections;
  tabs->on_select([&](std::size_t index) { selections.push_back(index); });
  for (const double x : {50, 150, 150, 50}) tap(x, 60);
  // Four taps, two reports: the first tab is already chosen at the start, and the second tap on
  // the other one changes nothing.
  EXPECT_THAT(selections, ElementsAre(1, 0));
}

}  // namespace
}  // namespace quorin::engine
