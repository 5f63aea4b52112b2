/*
 * Exercises the shared interface parts, from popups, loading layer and pager to hints, counters
 * and game windows, on a simulated phone with a screen of 1000 by 500. The fixture waits for the
 * start screen and then empties the scene, so a test begins with nothing but what it adds. Tests
 * act through taps, drags and the back key, let time pass with world.run, and read back positions,
 * pixels, sounds and recorded errors.
 */
#include <gmock/gmock.h>

#include "app/session.h"
#include "driver/phone.h"
#include "ui/connectivity_probe.h"
#include "ui/count_up.h"
#include "ui/pager.h"
#include "ui/progress_bar.h"

namespace quorin::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using ui::Answer;

// The members depend on one another in the order of their declaration: the phone needs the world,
// the kit comes from the phone's session and the scene from the kit. The constructor body runs
// when all four are ready.
class Ui : public testing::Test {
 protected:
  Ui() {
    phone.wait_for_start_screen();
    scene.clear();
  }

  World world;
  Phone phone{world, {1000, 500}};
  ui::Kit& kit = phone.session().kit;
  Group& scene = kit.scene();
};

TEST_F(Ui, PopupsStackAndEachRunsItsOwnAction) {
  std::vector<int> done;
  kit.popups.pop_up_menu({"First", "?", {{Answer::yes, [&] { done.push_back(1); }}, {Answer::no}}});
  kit.popups.pop_up_menu(
      {"Second", std::string(900, 'w'), {{Answer::ok, [&] { done.push_back(2); }}}, ui::undimmed});
  EXPECT_THAT(phone.find("1.png")->to_screen().x, DoubleNear(350, 1));
  // A word of 900 letters has no space to break at, yet its block must still end above the button.
  EXPECT_LT(phone.find(std::string(900, 'w'))->screen_bounds().bottom(),
            phone.find("5.png")->screen_bounds().top());

  // Both act while the second popup is on top, so neither the lower popup's button nor the back
  // key may run an action.
  phone.tap("1.png");
  phone.press_back();
  EXPECT_THAT(done, ElementsAre());
  phone.answer(Answer::ok);
  phone.answer(Answer::yes);
  EXPECT_THAT(done, ElementsAre(2, 1));
  world.run(500);
  EXPECT_EQ(scene.size(), 0U);
  EXPECT_EQ(phone.host.audio.count("alert_2.mp3"), 2);
}

TEST_F(Ui, TheBackKeyAndTheTextFieldsWaitForTheLastPopupToClose) {
  // Enrolled fields are hidden as long as any popup is open. Answering the upper one is therefore
  // not enough, and the back key stays without effect until the lower one is answered too.
  const auto field = scene.add_group();
  kit.fields.enrol(field);
  kit.popups.pop_up_menu({"Lower", "?", {{Answer::yes}, {Answer::no}}});
  kit.popups.pop_up_menu({"Upper", "!"});
  phone.answer(Answer::ok);
  EXPECT_FALSE(field->visible());
  phone.press_back();
  EXPECT_FALSE(phone.sees("Exit Game"));

  phone.answer(Answer::no);
  EXPECT_TRUE(field->visible());
  phone.press_back();
  EXPECT_TRUE(phone.sees("Exit Game"));
}

TEST_F(Ui, AnUnansweredNoticeIsNotStackedOnItself) {
  // Three equal notices make one popup and one sound. The fourth has the same text but brings an
  // action that would be lost if it were dropped, so it makes the second.
  for (int again = 0; again < 3; ++again) kit.popups.notice("error", "server_error");
  kit.popups.notice("error", "server_error", [] {});
  EXPECT_EQ(phone.find_all("5.png").size(), 2U) << "one with an action of its own is still shown";
  EXPECT_EQ(phone.host.audio.count("alert_2.mp3"), 2);
  phone.answer();
  phone.answer();
  world.run(500);
  EXPECT_EQ(scene.size(), 0U);
  kit.popups.notice("error", "server_error");
  EXPECT_TRUE(phone.sees("5.png")) << "a notice that was read may come again";
}

// The second and third clicks of a triple click on an answer were meant for the popup too: they reach neither
// the popup beneath, whose button stands at the same place, nor the screen. A click of its own does.
TEST_F(Ui, TheRestOfAClickThatAnswersAPopupReachesNothingUnderIt) {
  int screen_taps = 0;
  scene.add_rect(kit.metrics.screen, Color::white)->on_release([&] { ++screen_taps; });
  std::vector<std::string> done;
  kit.popups.notice("error", "server_error", [&] { done.emplace_back("lower"); });
  kit.popups.notice("error", "no_internet_connection", [&] { done.emplace_back("upper"); });
  // Taken once and used for both popups, since their buttons stand at the same place. That is what
  // lets the spare clicks fall on the lower button.
  const Point ok = phone.find("5.png")->screen_bounds().centre();

  phone.tap_quickly(ok, 3);
  EXPECT_THAT(done, ElementsAre("upper"));
  phone.tap({100, 100});
  EXPECT_EQ(screen_taps, 0) << "the lower popup holds the screen";
  // The first click answers the lower popup. The second finds the screen uncovered but still
  // belongs to the same double click, so it must not count as a tap on the screen.
  phone.tap_quickly(ok, 2);
  EXPECT_THAT(done, ElementsAre("upper", "lower"));
  EXPECT_EQ(screen_taps, 0);
  phone.tap(ok);
  EXPECT_EQ(screen_taps, 1);
}

TEST_F(Ui, APopupMessageStandsWhereItsMeasuresPutIt) {
  kit.popups.pop_up_menu({"Title", "A short line", {{Answer::ok}}, 1});
  const Rect box = phone.find("bg_pop_up.png")->screen_bounds();
  const auto [w, h] = box.size();
  const Point line = phone.find("A short line")->screen_bounds().centre();
  // Here and below, the message is measured against 0.96 of the box width. The short line is
  // centred at half of that, 0.48, while the wrapped block starts 6 percent into it and covers 90
  // percent of it.
  EXPECT_THAT((std::vector{line.x, line.y}),
              testing::Pointwise(DoubleNear(0.5), std::vector{box.left() + 0.48 * w, box.top() + 0.45 * h}));
  EXPECT_EQ(phone.host.read_frame(phone.runtime().stage).at(5, 5), (Color{50, 50, 50}));
  phone.answer();

  const std::string wrapped = "Many words " + std::string(60, 'w') + " and a few more words";
  kit.popups.pop_up_menu({"Title", wrapped});
  const Rect block = phone.find(wrapped)->screen_bounds();
  EXPECT_NEAR(block.left(), box.left() + 0.06 * 0.96 * w, 0.5);
  EXPECT_NEAR(block.width, 0.9 * 0.96 * w, 0.5);
  EXPECT_GT(dynamic_cast<const Text&>(*phone.find(wrapped)).line_count(), 1U);
}

TEST_F(Ui, OneHideFreesTheScreenHoweverOftenItWasVeiled) {
  bool tapped = false;
  scene.add_rect(kit.metrics.screen, Color::white)->on_release([&] { tapped = true; });
  // The veils are not counted: two calls to loading are undone by a single hide_loading.
  kit.loading_layer.loading();
  kit.loading_layer.loading();
  kit.loading_layer.hide_loading();
  EXPECT_FALSE(phone.sees("loader_85.png"));
  phone.tap({500, 250});
  EXPECT_TRUE(tapped);
}

// Whatever veils the screen afterwards, an open popup can still be answered.
TEST_F(Ui, ALoadingLayerNeverCoversAnOpenPopup) {
  // With 0, the layer first appears after the popup has opened. With 1, it is already there
  // beneath the popup and is asked for again, which must not lift it above the buttons.
  for (const int veils_before : {0, 1}) {
    SCOPED_TRACE(veils_before);
    bool answered = false;
    for (int veil = 0; veil < veils_before; ++veil) kit.loading_layer.loading();
    kit.popups.notice("error", "server_error", [&] { answered = true; });
    kit.loading_layer.loading();
    phone.answer();
    EXPECT_TRUE(answered);
    kit.loading_layer.hide_loading();
  }
}

TEST(PopupWithoutItsPictures, StillOffersItsButtonsAndFreesTheBackKey) {
  const AssetsWithout resources({"image_download/popup/bg_pop_up.png", "image_download/popup/en/5.png"});
  World world;
  Phone phone(world, {1000, 500}, {}, resources.root());
  phone.wait_for_start_screen();
  bool done = false;
  phone.session().kit.popups.notice("error", "server_error", [&] { done = true; });
  // One error for the box and one for the button picture. The popup is built all the same, with
  // the answer's text on the button, which is why the tap below looks for text and not for a
  // picture.
  EXPECT_THAT(phone.take_errors(), ElementsAre("pop_up_menu", "pop_up_menu"));
  EXPECT_TRUE(phone.reads(phone.text("popup", "server_error")));
  phone.screenshot("popup_stand_ins");
  phone.tap(phone.text("popup", "answer_5"));
  EXPECT_TRUE(done);
  phone.press_back();
  EXPECT_TRUE(phone.sees("Exit Game"));
  EXPECT_THAT(phone.take_errors(), ElementsAre("pop_up_menu")) << "its buttons have their pictures";
}

TEST_F(Ui, ThePagerTurnsForAQuickSwipeOrHalfAPageAndNeverPastItsEnds) {
  auto pager = scene.add<ui::Pager>(kit, kit.metrics.screen);
  for (int page = 0; page < 3; ++page) pager->add_page();
  const Handle<Node> previous = scene.add_group(), next = scene.add_group();
  pager->set_sliding_rows(previous, next);

  // Pages are 1000 wide. In 150 ms a drag of 90 turns nothing and one of 110 turns a page; in 600
  // ms, 480 springs back and 520, more than half, turns. The first and sixth rows push past an end
  // and stay. The pages run 0, 0, 1, 1, 2, 2, 1, so three real turns make three sounds.
  const struct {
    double dx;
    Millis time;
    int page;
  } swipes[] = {{300, 150, 0},  {-90, 150, 0},  {-110, 150, 1}, {-480, 600, 1},
                {-520, 600, 2}, {-400, 150, 2}, {120, 150, 1}};
  for (const auto& [dx, time, page] : swipes) {
    phone.drag({600, 250}, {600 + dx, 250}, time);
    // Just after the release the pager either reports that it is moving or already stands in its
    // place. It must not rest between pages without saying so.
    EXPECT_TRUE(kit.paging.inmoving_group() || pager->x() == -1000 * page);
    world.run(1000);
    EXPECT_EQ(pager->x(), -1000 * page) << dx;
    EXPECT_EQ(previous->alpha(), page > 0);
    EXPECT_EQ(next->alpha(), page < 2);
    EXPECT_FALSE(kit.paging.inmoving_group());
  }
  EXPECT_EQ(phone.host.audio.count("slide_1.mp3"), 3);

  // What the last move found stands until the next move: after a push past the first page, a release that
  // comes without a move turns nothing.
  phone.drag({600, 250}, {1000, 250}, 150);
  phone.drag({600, 250}, {900, 250}, 150);
  phone.finger(engine::Phase::began, {600, 250});
  phone.finger(engine::Phase::ended, {300, 250});
  world.run(1000);
  EXPECT_EQ(pager->x(), 0);

  // The swipe leaves the pager sliding when it is removed, so its end of movement would never come
  // to clear the shared flag. Removal has to clear it.
  phone.drag({600, 250}, {300, 250}, 150);
  pager.remove();
  EXPECT_FALSE(kit.paging.inmoving_group()) << "a list that is gone holds no other up";
}

TEST_F(Ui, AHintSwingsFlashesAndStopsEvenOnItsFirstLeg) {
  auto arrow = scene.add_group();
  auto control = scene.add_group();
  const ui::Hint hint{
      .home = 0, .target = -100, .direction = ui::Hint::Direction::vertical, .flash_target = control};
  kit.hints.make_object_mobile1(arrow, hint);
  world.run(200);
  EXPECT_EQ(control->color(), Color::red);
  world.run(300);
  // One leg takes 1,000 ms. Cancelled after 500 ms, the arrow is halfway from 0 to -100 and stays
  // at -50, however much time passes, and the control gets its white back.
  kit.hints.cancel_object_mobile(arrow);
  world.run(3000);
  EXPECT_EQ(arrow->position(), (Point{0, -50}));
  EXPECT_EQ(control->color(), Color::white);

  kit.hints.make_object_mobile1(arrow, hint);
  for (const double y : {-100, 0, -100, 0}) {
    world.run(1000);
    EXPECT_EQ(arrow->y(), y);
  }
}

TEST_F(Ui, ACountUpKeepsItsLeftEdgeAndEndsOnItsNumber) {
  auto number = ui::draw_count(scene, {100, 100}, 30);
  const double left = number->bounds().left();
  bool complete = false;
  // The count runs for 2,000 ms and is padded to three digits. Halfway it shows 617, half of 1234.
  // The final number has four digits, so the text grows wider while its left edge must not move.
  ui::count_numbers({number, 1234, 2000, 3, [&] { complete = true; }}, kit.errors);
  EXPECT_EQ(number->text(), "000");
  world.run(1000);
  EXPECT_EQ(number->text(), "617");
  EXPECT_FALSE(complete);
  world.run(1000);
  EXPECT_EQ(number->text(), "1234");
  EXPECT_TRUE(complete);
  EXPECT_DOUBLE_EQ(number->bounds().left(), left);
}

TEST_F(Ui, TheProgressBarShowsItsFractionAndNothingBesideItself) {
  auto bar = scene.add<ui::ProgressBarClass>(kit);
  // Before create there is no bar to change, so the call is recorded as an error and does nothing
  // worse.
  bar->change_value(1);
  EXPECT_THAT(phone.take_errors(), ElementsAre("ProgressBarClass:change_value"));
  bar->create(0.4);
  bar->move_to(500, 100);
  const int y = static_cast<int>(bar->front->screen_bounds().centre().y);

  // Values outside 0 to 1 are held at the ends: -0.2 fills none of the four sample points and 1.7
  // fills all of them. At 0.5 the samples at 550 and 650 are green. The sample at 490, just left
  // of the bar, must stay black throughout.
  for (const auto& [fraction, filled] : {std::pair{-0.2, 0}, {0.5, 2}, {1.7, 4}}) {
    bar->change_value(fraction);
    const Frame frame = phone.host.read_frame(phone.runtime().stage);
    int green = 0;
    for (const int x : {550, 650, 750, 850}) green += frame.at(x, y).g > frame.at(x, y).b + 50;
    EXPECT_EQ(green, filled) << fraction;
    EXPECT_EQ(frame.at(490, y), Color::black) << fraction;
  }
}

TEST_F(Ui, AWindowGoesOnAfterAMissingPictureAndTakesEverythingAlongWhenItCloses) {
  auto window = scene.add<ui::GameDesignClass>(kit);
  // The handle is captured by value, because the action runs later, when the back key closes the
  // window.
  window->create_blue_interface("", [window] { window->delete_self(); });
  EXPECT_FALSE(window->create_image("images/nowhere.png"));
  EXPECT_THAT(phone.take_errors(), ElementsAre("GameDesignClass:create_image"));
  window->create_newTableView({.frame = {0, 100, 1000, 300}})
      ->content()
      .add_text("row", 20)
      ->move_to(500, 50);
  window->create_input({.at = {.x = 500, .y = 300}}, phone.session().game.link);

  EXPECT_TRUE(phone.sees("Title") && phone.sees("row"));
  const Rect frame = window->background->screen_bounds();
  EXPECT_THAT((std::vector{frame.left(), frame.top(), frame.right(), frame.bottom()}),
              testing::Pointwise(DoubleNear(0.01), std::vector{10.0, 66.0, 990.0, 494.0}));

  phone.press_back();
  // Text fields and back key actions are kept apart from the scene, so they are counted too. The
  // sum is 0 only if the window took all three along.
  EXPECT_EQ(scene.size() + phone.fields().size() + kit.back_key.size(), 0U);
}

TEST_F(Ui, AMaskedListShowsOnlyWhatLiesInItsMaskAndScrollsUnderIt) {
  auto window = scene.add<ui::GameDesignClass>(kit);
  window->create_group();
  const Rect area{300, 100, 400, 300};
  const auto list = window->create_newTableView(
      {.frame = area, .mask_file = "images/game/main/mask_editor.png", .mask_area = area});
  // The content is 900 high and starts at 100, so without the mask it would also paint the point
  // at 450, which lies below the mask's lower edge at 400.
  list->content().add_rect({0, 0, area.width, 3 * area.height}, Color::white);
  const auto white_at = [&](int x, int y) {
    return phone.host.read_frame(phone.runtime().stage).at(x, y) == Color::white;
  };
  EXPECT_TRUE(white_at(500, 250));
  EXPECT_FALSE(white_at(500, 450)) << "below the mask";
  EXPECT_FALSE(white_at(250, 250)) << "beside it";

  phone.drag({500, 350}, {500, 150});
  world.run(1000);
  EXPECT_GT(list->offset(), 0);
  EXPECT_TRUE(white_at(500, 250));
  EXPECT_FALSE(white_at(500, 450));
}

TEST_F(Ui, TheProbeOffersToQuitWhenNothingAnswers) {
  ui::check_connection(kit);
  // Two popups follow each other: ok dismisses the first, and cancel on the second quits the game.
  phone.answer(Answer::ok);
  phone.answer(Answer::cancel);
  EXPECT_TRUE(phone.host.device.has_quit);
}

}  // namespace
}  // namespace quorin::test
