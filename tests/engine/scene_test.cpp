/*
 * Builds small scenes through the fixture, then checks single pixels, bounds, callbacks and the
 * renderer's counts. Many expected values rest on flag.png, which is 40 by 20 with a red left half
 * and a blue right half. frame() supplies the pixels to compare and run() moves time on, while the
 * tests that care whether or what the renderer draws call runtime.draw() themselves.
 */
#include <utility>

#include "engine/desktop/sdl_renderer.h"
#include "engine/fixture.h"
#include "engine/scene/sprite.h"

namespace quorin::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Scene = EngineTest;

TEST_F(Scene, AnObjectScalesMirrorsAndTurnsAboutItsAnchor) {
  auto flag = scene.add_image("flag.png");
  // A scale of -2 makes the flag 80 wide and lays it to the left of its anchor at x = 100, so it
  // covers x 20 to 100. Mirroring puts the red half next to the anchor, hence red at 90 and blue
  // at 30.
  flag->place(Anchor::top_left, 100, 10).set_scale(-2, 1);
  EXPECT_EQ(flag->bounds(), (Rect{20, 10, 80, 20}));
  EXPECT_EQ(frame().at(90, 20), Color::red);
  EXPECT_EQ(frame().at(30, 20), blue);

  flag->set_anchor(Anchor::centre);
  EXPECT_EQ(flag->position(), (Point{60, 20})) << "a new anchor does not move it";

  // Turned about its centre, the flag covers x 140 to 160 and y 30 to 70. Positive angles run
  // clockwise, which brings the left, red half to the top. An unturned flag would have covered
  // (135, 50).
  flag->set_scale(1).set_rotation(90).move_to(150, 50);
  EXPECT_EQ(frame().at(150, 35), Color::red);
  EXPECT_EQ(frame().at(150, 65), blue);
  EXPECT_EQ(frame().at(135, 50), Color::black);
}

TEST_F(Scene, GroupsPassOnPlaceTintAndAlpha) {
  auto group = scene.add_group();
  group->add_rect({10, 10, 20, 20}, Color::white);
  group->add_circle({50, 20}, 10, Color::white);
  group->add_line({10, 40}, {60, 40}, 4, Color::white);
  group->add_group()->move_to(-500, -500);
  group->place(Anchor::bottom_right, 200, 100).set_color(green).set_alpha(0.5);

  // The line counts with half its thickness at its ends too, so the children span x 8 to 62 and y
  // 10 to 42, which is 54 by 32. Putting the bottom right corner at (200, 100) shifts them by
  // (138, 58): the square's centre (20, 20) lands on (158, 78).
  EXPECT_EQ(group->bounds(), (Rect{146, 68, 54, 32})) << "an empty group takes no room";
  const auto pixels = frame();
  for (const auto& [x, y] : {std::pair{158, 78}, {188, 78}, {170, 98}})
    EXPECT_EQ(pixels.at(x, y), (Color{0, 128, 0}));
  EXPECT_EQ(pixels.at(179, 69), Color::black) << "the circle has no corner";
}

TEST_F(Scene, AMaskDecidesWhatIsSeenAndWhatIsTouched) {
  scene.add_rect({0, 0, 200, 100}, blue);
  auto outer = scene.add_group();
  auto inner = outer->add_rect({0, 0, 200, 100}, green);
  inner->set_mask("disc.png", Rect::around({0, 0}, {80, 80}));
  // The inner mask is placed from the rectangle's centre, so its disc lies around (100, 50) and
  // the outer one around (130, 50), both with radius 40. Only where they overlap may green show.
  // (94, 14) is in the inner disc and in the outer mask's square, but about 51 from the outer
  // centre, so it tells a disc from its box.
  outer->set_mask("disc.png", Rect::around({130, 50}, {80, 80}));
  int taps = 0;
  inner->on_tap([&] { ++taps; });

  const auto pixels = frame();
  for (const auto& [x, y, shown] :
       {std::tuple{115, 50, true}, {70, 50, false}, {160, 50, false}, {94, 14, false}}) {
    EXPECT_EQ(pixels.at(x, y), shown ? green : blue) << x << ", " << y;
    tap(x, y);
    // Resetting the count here lets every point be judged by its own tap.
    EXPECT_EQ(std::exchange(taps, 0), shown) << x << ", " << y;
  }

  outer->clear_mask();
  inner->set_rotation(45);
  EXPECT_EQ(frame().at(100, 20), green);
  // The point lies inside the turned rectangle and inside the upright box around the turned mask,
  // but outside the mask itself, so clipping to that box would show green here.
  EXPECT_EQ(frame().at(52, 12), blue) << "beside the turned mask";
}

TEST_F(Scene, AMaskedObjectShowsAtTheTopOfTheScreenToo) {
  scene.add_rect({0, 0, 30, 30}, green)->set_mask("disc.png", Rect::around({}, {30, 30}));
  EXPECT_EQ(frame().at(15, 15), green);
}

TEST_F(Scene, ACaptureKeepsHowThingsLooked) {
  auto flag = scene.add_image("flag.png", {100, 0, 100, 50});
  scene.add<Image>(runtime.stage.capture(*flag))->move_to(100, 50);
  // With the flag gone, red at (110, 10) can only come from the capture. (110, 90) would be red
  // instead if the capture were upside down.
  flag.remove();
  EXPECT_EQ(frame().at(110, 10), Color::red);
  EXPECT_EQ(frame().at(110, 90), Color::black);
}

TEST_F(Scene, OnlyVisibleChangesAreDrawnAndOnlyWhatIsOnTheScreen) {
  auto flag = scene.add_image("flag.png", {0, 0, 40, 20});
  auto hidden = scene.add_text("hidden", 20);
  hidden->hide();
  scene.add_image("flag.png", {300, 0, 40, 20});
  scene.add_text("far away", 20)->move_to(100, -200);
  EXPECT_TRUE(runtime.draw());
  // Four objects exist, but one is hidden and two lie off the screen, which leaves the first flag
  // as the single draw.
  EXPECT_EQ(host.renderer().draw_count(), 1);

  // Moving to the same place and changing a hidden text alter nothing that can be seen, so draw()
  // has to report false.
  flag->move_to(flag->position());
  hidden->set_text("still hidden").move_by(5, 5);
  run(100);
  EXPECT_FALSE(runtime.draw());
  flag->hide();
  EXPECT_TRUE(runtime.draw());
}

TEST_F(Scene, TexturesAreSharedAndFreedWithTheirLastUser) {
  auto one = scene.add_image("flag.png", {0, 0, 40, 20});
  auto two = scene.add_image("flag.png", {50, 0, 40, 20});
  auto text = scene.add_text("Привет", 20);
  runtime.draw();
  EXPECT_EQ(host.renderer().usage().pictures, 1U);
  EXPECT_EQ(host.renderer().usage().text_lines, 1U);

  one.remove();
  // The text still exists but has left the screen, and after the next draw its texture must be
  // gone. What remains is the one picture, kept by its second user: 40 * 20 pixels of 4 bytes.
  text->set_y(500);
  run(1);
  runtime.draw();
  EXPECT_EQ(host.renderer().usage().texture_bytes, 40U * 20 * 4);
  two.remove();
  run(1);
  EXPECT_EQ(host.renderer().usage().texture_bytes, 0U);
}

TEST_F(Scene, ABadPicturePathIsAnErrorThatNamesIt) {
  pictures.write("notes.png", "not a picture");
  for (const std::string path :
       {"missing.png", "notes.png", "../flag.png", "a/../../flag.png", "/etc/passwd"}) {
    EXPECT_THAT([&] { scene.add_image(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
  }
  // A failed add_image() must not leave a half-made object in the scene.
  EXPECT_EQ(scene.size(), 0U);
}

TEST_F(Scene, AnObjectMayRemoveItsParentFromAnyOfItsCallbacks) {
  const std::function<void(Node&, Action)> triggers[] = {
      [&](Node& node, Action action) { node.on_release(std::move(action)), tap(10, 10); },
      [&](Node& node, Action action) { node.after(10, std::move(action)); },
      [&](Node& node, Action action) {
        node.animate({.time = 10, .x = 5, .on_complete = std::move(action)});
      },
  };
  const std::size_t nodes_before = runtime.stage.node_count();
  for (const auto& trigger : triggers) {
    auto parent = scene.add_group();
    auto child = parent->add_rect({0, 0, 50, 50}, green);
    // The handle goes dead as soon as the parent is removed, while this plain reference is still
    // used further down in the callback. The object itself therefore has to last until its
    // callback returns.
    Node& raw = *child;
    child->after(200, [] { ADD_FAILURE() << "a timer outlived its object"; });
    trigger(raw, [&] {
      parent.remove();
      EXPECT_FALSE(child);
      raw.move_by(1, 1);
    });
    // Runs past the 200 ms timer, which would report a failure if removal had not ended it.
    run(300);
    EXPECT_THROW(child->hide(), std::logic_error);
    EXPECT_EQ(runtime.stage.node_count(), nodes_before);
    EXPECT_EQ(runtime.scheduler.pending_count(), 0U);
  }
}

TEST_F(Scene, TextWrapsShrinksAndSurvivesAnyBytes) {
  auto text = scene.add_text("один два три четыре", 20);
  text->place(Anchor::top_left, 5, 5);
  const double line_height = text->height();
  EXPECT_EQ(text->wrap(110).bounds(), (Rect{5, 5, 110, 2 * line_height}));

  // The stray byte 0xff and the cut-off 0xd0 each become a replacement character, the control
  // character becomes a space, and the three bytes between them stay one whole character.
  text->set_text(std::string(3000, 'W') + "\xff\x01\xe4\xb8\xad\xd0").wrap(90).limit(90, 60);
  EXPECT_LE(text->height(), 60);
  EXPECT_TRUE(text->text().ends_with("� 中�"));
  const auto pixels = frame();
  EXPECT_THAT(pixels.pixels, testing::Contains(Color::white));
  // The text starts at x = 5 and may be 90 wide, so nothing may reach column 98.
  for (int y = 0; y < 100; ++y) EXPECT_EQ(pixels.at(98, y), Color::black);

  EXPECT_LE(scene.add_text(std::string(99'000, 'W'), 20)->wrap(90).line_count(), 200U);
}

TEST_F(Scene, ASpriteAnnouncesEveryFrameAndItsEnd) {
  const ImageSheet sheet(runtime.stage, "flag.png", {20, 20}, 2);
  auto sprite =
      scene.add<Sprite>(sheet, std::vector<Sequence>{{"blink", {1, 2, 1}, 30}, {"rest", {2}, 100, true}});
  sprite->move_to(50, 50);
  std::vector<int> shown;
  sprite->on_frame([&](const SpriteEvent& event) {
    // Starts another sequence from inside the callback that announces the end of the first, which
    // the sprite must allow.
    if (event.kind == SpriteEvent::Kind::ended) sprite->play("rest");
    else if (event.sequence == "blink") shown.push_back(event.sheet_frame);
  });
  sprite->play("blink");
  run(500);
  EXPECT_THAT(shown, ElementsAre(1, 2, 1));
  EXPECT_TRUE(sprite->playing());
  // The sheet cuts the flag into two squares, and "rest" shows the second, blue one. It repeats,
  // so the sprite is still playing.
  EXPECT_EQ(frame().at(50, 50), blue);

  EXPECT_THROW(ImageSheet(runtime.stage, "flag.png", {20, 20}, 3), std::runtime_error);
  EXPECT_THROW(ImageSheet(runtime.stage, "flag.png", {0, 20}, 1), std::runtime_error);
  EXPECT_THROW(scene.add<Sprite>(sheet, std::vector<Sequence>{{"bad", {3}}}), std::runtime_error);
}

}  // namespace
}  // namespace quorin::engine
