#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/services.h"
#include "app/session.h"
#include "driver/phone.h"
#include "engine/widgets/slider.h"
#include "host/headless_host.h"
#include "screens/battle/battles.h"
#include "ui/progress_bar.h"

namespace quorin::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

// One case: the tap that opens a screen, the picture taken from it, and what to tap to close it.
// Where the cross itself is missing, that is the X that stands in for it.
struct Lost {
  const char* opener;   // On the hub.
  const char* picture;  // That the screen cannot show.
  const char* cross;    // Its close button, unless that is what is missing.
};

// GoogleTest finds this by the argument's type and uses it to print the case, so a failure names
// the lost picture.
void PrintTo(const Lost& lost, std::ostream* out) {
  *out << lost.picture;
}

// The settings, the campaign map, the gold packs, the shop and the editor lie over the hub and take its
// touches. Whatever part of them could not be built, each can be closed by its cross, or by what stands in
// for it, and by the back key, and the hub answers again.
class BrokenHubScreen : public testing::TestWithParam<Lost> {};
INSTANTIATE_TEST_SUITE_P(
    , BrokenHubScreen,
    testing::Values(Lost{"settings.png", "images/game/settings/bg.png", "set_close.png"},
                    Lost{"settings.png", "images/game/settings/set_close.png", "X"},
                    Lost{"main/play_company.png", "images/game/company/Final_map.jpg", "main/close.png"},
                    Lost{"main/play_company.png", "images/game/company/current_point.png", "main/close.png"},
                    Lost{"main/play_company.png", "images/game/battle/interface/header_name_block.png",
                         "main/close.png"},
                    Lost{"main/play_company.png", "images/game/main/close.png", "X"},
                    Lost{"header/gold.png", "images/game/main/close.png", "X"},
                    Lost{"main/shop.png", "images/game/main/lining.png", "main/close.png"},
                    Lost{"main/shop.png", "images/menu/main_bg/bottom.png", "main/close.png"},
                    Lost{"main/editor.png", "images/menu/main_bg/left.png", "main/close.png"},
                    Lost{"main/editor.png", "images/menu/main_bg/right.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/en/all_cards_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/en/decks_not_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/en/my_deck_not_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/shop/en/cards_tab_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/shop/en/magic_tab_not_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/icon-card.png", "main/close.png"}));

TEST_P(BrokenHubScreen, CanStillBeClosed) {
  const AssetsWithout resources({GetParam().picture});
  World world;
  Phone ann(world, {}, {}, resources.root());
  ann.log_in();
  // Clears what the login and the hub reported, so that the errors checked below come from the
  // screen that is opened.
  ann.take_errors();
  // The second pass opens the screen again in the same game, so it also shows that closing by the
  // cross left it fit to be opened anew.
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key ? "closed by the back key" : "closed by a tap");
    ann.tap(GetParam().opener);
    world.run(400);
    EXPECT_THAT(ann.take_errors(), Not(IsEmpty())) << "the hub answered";
    // The campaign may greet the player with a text. It has to be closed first, or the back key
    // and the tap would meet the popup instead of the map.
    if (ann.sees(ann.text("popup", "company_text"))) ann.answer();
    if (by_back_key) ann.press_back();
    else ann.tap(GetParam().cross);
    // Were the screen not on the back key's stack, the press would have reached the hub and
    // brought up the question about leaving.
    EXPECT_FALSE(ann.sees(GetParam().cross) || ann.sees("Exit Game"));
    EXPECT_TRUE(ann.sees("profile_layout.png"));
  }
  // The hub must take touches again: a closed screen that still covered it would swallow this tap.
  ann.tap("history.png");
  ann.wait_for("blue_fon.png");
  ann.take_errors();
  // The first press closes the history and the second must reach the hub's question. An entry left
  // behind by the closed screen would use up a press, and the question would not come.
  ann.press_back();
  ann.press_back();
  EXPECT_TRUE(ann.sees("Exit Game")) << "the screen left no entry on the back key's stack";
  ann.answer(ui::Answer::no);
}

// A way on, as the player finds it: its picture, or else the stand-in that bears its word.
struct Control {
  std::string picture;  // The end of its path.
  std::string word;
};

struct Missing {
  std::string picture;
  std::string opener;  // The key of the hub's way to the screen that shows the picture; none for the way in.
};

void PrintTo(const Missing& missing, std::ostream* out) {
  *out << missing.picture;
  // A picture can be listed under two openers, as set_close.png is under settings and
  // registration, so the name needs both parts.
  if (!missing.opener.empty()) *out << " via " << missing.opener;
}

// Splits the walk into visits that the test calls in turn. Controls are pairs of picture and word,
// so a visit need not know which picture its case has lost.
class OneMissingPicture : public testing::TestWithParam<Missing> {
 protected:
  OneMissingPicture() : picture_(GetParam().picture), opener_(GetParam().opener) {}

  // The picture goes first: the word serves when the picture is not on the screen.
  void press(const Control& control) { ann.tap(ann.sees(control.picture) ? control.picture : control.word); }
  bool sees(const Control& control) const { return ann.sees(control.picture) || ann.sees(control.word); }
  Handle<Node> find(const Control& control) const {
    return ann.find(ann.sees(control.picture) ? control.picture : control.word);
  }

  Control menu(const std::string& name, const char* folder = "images/menu") const {
    // For "login" this pairs login.png of the current language with the text under login_button.
    return {languages().picture(folder, name + ".png"), ann.text("main_menu", name + "_button")};
  }
  // The hub's and the top bar's ways on, by the key of their words.
  Control hub(const std::string& key) const {
    static const std::map<std::string, std::string> bar = {{"mail", "not_active_message.png"},
                                                           {"chat", "chat_default.png"},
                                                           {"friends", "friends_default.png"},
                                                           {"clan", "clan_under_constr.png"}};
    // These four have one picture for all languages and a separate caption, so their path has no
    // language in it. The keys in the map above are in the header's folder, and the rest have a
    // picture for each language under main.
    const bool large = key == "play" || key == "play_company" || key == "shop" || key == "editor";
    const std::string picture = bar.contains(key) ? languages().picture("header", bar.at(key))
                                : large           ? "main/" + key + ".png"
                                                  : languages().picture("main", key + ".png");
    return {picture, ann.text("hub", key)};
  }
  const core::Languages& languages() const { return ann.services().languages; }
  ui::Kit& kit() const { return ann.session().kit; }
  // Takes both: the way to play is there, and the hub has its top bar.
  bool on_hub() const { return sees(hub("play")) && ann.session().hub.has_top_bar(); }

  void visit_start_screen();
  void visit_hub();
  void wait_for_a_battle_that_does_not_come(const Control& asking);
  void visit_map();
  void visit_settings();
  void visit(const Control& opener);
  void visit_screen();

  // The order of these members matters: the resources are made from the picture's name, and the
  // phone starts on the resources and the world.
  const std::string picture_;
  const std::string opener_;
  const AssetsWithout resources{{picture_}};
  World world;
  Phone ann{world, {}, {}, resources.root()};
};

// Builds the cases for the suite. The opener sends the walk to the screen that shows the picture;
// where it is empty, the start screen and the hub are walk enough.
std::vector<Missing> pictures_of_the_way_in() {
  std::vector<Missing> missing = {
      {"image_download/menu_bg.jpg", ""},
      {"images/menu/title.png", ""},
      {"images/game/header/bg.png", "profile"},
      {"images/game/header/level.png", "profile"},
      {"images/game/header/vertical_border.png", "chat"},
      {"images/game/header/message_notification.png", "mail"},
      {"images/game/header/en/not_active_message.png", "mail"},
      {"images/game/header/en/active_message.png", "mail"},
      {"images/game/header/en/clan_under_constr.png", "clan"},
      {"images/game/header/gold.png", "gold"},
      {"images/game/header/silver.png", "silver"},
      {"images/menu/dawn.png", "history"},
      {"images/game/main/profile_layout.png", "shop"},
      {"images/game/company/Final_map.jpg", "play_company"},
      {"images/game/company/current_point.png", "play_company"},
      {"images/game/company/passed_point.png", "play_company"},
      {"images/game/company/unclimbed_point.png", "play_company"},
      {"images/game/battle/interface/header_name_block.png", "play_company"},
      {"images/game/main/close.png", "play_company"},
      {"images/game/main/close_pressed.png", "play_company"},
      {"images/game/settings/bg.png", "settings"},
      {"images/game/settings/set_close.png", "settings"},
      {"images/game/settings/set_close.png", "registration"},
      {"images/menu/blue_fon.png", "registration"},
      {"images/game/settings/set_close_pressed.png", "settings"},
      {"images/game/settings/line.png", "settings"},
      {"images/game/settings/maska11.png", "settings"},
      {"images/game/settings/handle_bg.png", "settings"},
      {"images/game/settings/handle.png", "settings"},
      {"images/game/settings/maska_.png", "settings"},
      {"images/game/settings/en/on.png", "settings"},
      {"images/game/settings/en/off.png", "settings"},
      {"images/game/settings/menu_bg1.png", "settings"},
      {"image_download/loader_85.png", "play"},
      {"images/menu/popup/tips_bg.png", "play"},
  };
  // Each is a button of two pictures.
  const auto both = [&](const std::string& button, const std::string& pressed, const char* opener) {
    // Each of the two pictures becomes a case of its own, so the button is tried once without its
    // normal look and once without its pressed one.
    for (const std::string& path : {button, pressed}) missing.push_back({path, opener});
  };
  both("images/menu/en/play.png", "images/menu/en/play_pressed.png", "");
  both("images/menu/en/login.png", "images/menu/en/login_pressed.png", "");
  both("images/game/main/en/exit2.png", "images/game/main/en/exit_pressed2.png", "");
  for (const char* bar :
       {"progress_bar_front", "progress_bar_back", "progress_bar_green", "progress_bar_mask"})
    missing.push_back({fmt::format("images/game/header/{}.png", bar), "profile"});
  both("images/game/header/en/chat_default.png", "images/game/header/en/chat_active.png", "chat");
  both("images/game/header/en/friends_default.png", "images/game/header/en/friends_active.png", "friends");
  // For these the picture's name is also the hub's key, so one word gives both paths and the
  // opener.
  for (const char* key : {"settings", "history", "top", "achive", "registration", "exit"})
    both(fmt::format("images/game/main/en/{}.png", key),
         fmt::format("images/game/main/en/{}_pressed.png", key), key);
  for (const char* key : {"play", "play_company", "shop", "editor"}) {
    both(fmt::format("images/game/main/{}.png", key), fmt::format("images/game/main/{}_pressed.png", key),
         key);
    // Its caption.
    missing.push_back({fmt::format("images/game/main/en/{}.png", key), key});
  }
  return missing;
}
INSTANTIATE_TEST_SUITE_P(, OneMissingPicture, testing::ValuesIn(pictures_of_the_way_in()));

// Opens and closes the login panel, tries the way out, and then logs in, since the visits that
// follow need the hub.
void OneMissingPicture::visit_start_screen() {
  ann.wait_for_start_screen();
  press(menu("login"));
  EXPECT_THAT(ann.fields(), testing::SizeIs(2));
  ann.press_back();
  EXPECT_THAT(ann.fields(), IsEmpty());
  press({languages().picture("images/game/main", "exit2.png"), ann.text("main_menu", "exit_button")});
  EXPECT_TRUE(ann.host.device.has_quit);
  // The test goes on after quitting, and a later visit may check the same flag for the hub's own
  // exit. Left set, it would make that check pass without a tap.
  ann.host.device.has_quit = false;
  // At level 3 the map has points of each kind: 2 is passed, 3 is current and 4 is still ahead.
  ann.log_in([](server::Account& account) { account.company_level = 3; });
}

// Every way on is there, and the experience keeps to its place in the bar.
void OneMissingPicture::visit_hub() {
  // Ends just this visit if the hub is not there; the test itself goes on with the next.
  ASSERT_TRUE(on_hub());
  for (const char* key : {"play", "play_company", "shop", "editor", "settings", "history", "top", "achive",
                          "registration", "exit", "mail", "chat", "friends", "clan"})
    EXPECT_TRUE(sees(hub(key))) << key;
  const Rect experience = ann.find_kind<ui::ProgressBarClass>().screen_bounds();
  EXPECT_LE(experience.right(), find(hub("mail"))->screen_bounds().left());
  EXPECT_LE(experience.bottom(), kit().metrics.header_bg_height);
}

// Asks for a battle through the given control, lets the whole wait pass without an opponent, and
// checks that the wait ends by itself with a notice.
void OneMissingPicture::wait_for_a_battle_that_does_not_come(const Control& asking) {
  // Keeps the server from answering, so no opponent turns up. It is set before the press, which
  // sends the request.
  ann.wire.scripted = true;
  press(asking);
  // One request goes out for the press. The count covers what the phone has sent so far, so the
  // walk may not ask for a battle before this.
  EXPECT_THAT(ann.sent<protocol::request::MakeRequest>(), testing::SizeIs(1));
  EXPECT_TRUE(ann.session().battles.waiting_stage());
  world.run(battle::Battles::opponent_patience);
  EXPECT_FALSE(ann.session().battles.waiting_stage());
  EXPECT_TRUE(ann.reads(ann.text("popup", "battle_not_started")));
  ann.answer();
  // The server answers again for the rest of the walk.
  ann.wire.scripted = false;
}

// The current level leads to its battle, and the map comes back when none comes.
void OneMissingPicture::visit_map() {
  press(hub("play_company"));
  wait_for_a_battle_that_does_not_come({"current_point.png", "3"});
  // Sought again after the wait: the failed battle must lead back to the map, not to the hub.
  EXPECT_TRUE(sees({"current_point.png", "3"}));
  EXPECT_TRUE(sees({"passed_point.png", "2"}));
  EXPECT_TRUE(sees({"unclimbed_point.png", "4"}));
}

void OneMissingPicture::visit_settings() {
  press(hub("settings"));
  const engine::Slider& slider = ann.find_kind<engine::Slider>();
  // A tap at 0.99 of the width, just short of the end, must already give the full 100.
  ann.tap(slider.screen_bounds().at({0.99, 0.5}));
  EXPECT_EQ(ann.services().settings.VOLUME(), 100);
  EXPECT_TRUE(ann.sees("100%"));

  const Control on{languages().picture("settings", "on.png"), ann.text("settings", "on")};
  if (ann.sees(on.picture)) ann.tap(ann.find(on.picture)->screen_bounds().at({0.75, 0.5}));
  else press(on);
  // Switching off asks for a yes and then shows a second popup, which must be closed before the
  // switch is looked at.
  ann.answer(ui::Answer::yes);
  ann.answer();
  EXPECT_TRUE(sees({languages().picture("settings", "off.png"), ann.text("settings", "off")}));

  ann.tap(ann.text("settings", "user_searching"));
  // One entry for the settings and one for the search over them. The press below takes the search
  // away, and the settings are left for the end of the test to close.
  EXPECT_EQ(kit().back_key.size(), 2U) << "the search";
  ann.press_back();
}

// Serves the controls that need no steps of their own: it is enough that a screen or a popup
// opens. Popups are closed here, screens by the test's last steps.
void OneMissingPicture::visit(const Control& opener) {
  press(opener);
  // Waits no longer than it must. Running out of time is no failure by itself, so the condition is
  // checked again below.
  world.run_until([&] { return kit().back_key.size() > 0 || kit().popups.open() > 0; }, 5000);
  EXPECT_TRUE(kit().back_key.size() > 0 || kit().popups.open() > 0) << "nothing opened";
  while (kit().popups.open() > 0) ann.answer();
}

void OneMissingPicture::visit_screen() {
  const protocol::Header& header = ann.user().header;
  // The picture belongs to the way in, which the visits before this one have covered.
  if (opener_.empty()) return;
  if (opener_ == "play") return wait_for_a_battle_that_does_not_come(hub("play"));
  if (opener_ == "play_company") return visit_map();
  if (opener_ == "settings") return visit_settings();
  if (opener_ == "gold") return visit({"header/gold.png", std::to_string(header.gold)});
  if (opener_ == "silver") return visit({"header/silver.png", std::to_string(header.silver)});
  if (opener_ == "profile") return visit({"header/level.png", header.login});
  // The exit is kept for last because it quits: no screen and no popup opens, which visit would
  // count as a failure.
  if (opener_ != "exit") return visit(hub(opener_));
  press(hub("exit"));
  EXPECT_TRUE(ann.host.device.has_quit);
}

// Whichever picture of the way in, the hub and the screens it opens first is missing, the player is told, and
// goes on: by the picture's stand-in where it was a way on.
TEST_P(OneMissingPicture, StopsNoWayOn) {
  visit_start_screen();
  visit_hub();
  visit_screen();
  // Stops as soon as the stack is empty, since one press more would ask about leaving. The limit
  // of three keeps a screen that will not close from holding the test forever.
  for (int step = 0; step < 3 && kit().back_key.size() > 0; ++step) ann.press_back();
  EXPECT_EQ(kit().back_key.size(), 0U);
  EXPECT_TRUE(on_hub());

  const auto reports = ann.take_error_lines();
  EXPECT_THAT(reports, Not(IsEmpty()));
  // An error without the picture's name would mean that something else broke because of it.
  EXPECT_THAT(reports, Each(testing::HasSubstr(picture_)));
}

class StandIns : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, StandIns, testing::ValuesIn(every_display()), testing::PrintToStringParamName());

TEST_P(StandIns, Look) {
  const std::string lang = GetParam().language;
  // On the pictures that lie under them.
  std::vector<std::string> missing = {"images/menu/title.png",
                                      "images/game/header/level.png",
                                      "images/game/header/gold.png",
                                      "images/game/header/progress_bar_front.png",
                                      "images/game/main/play.png",
                                      "images/game/settings/handle.png",
                                      "images/game/company/current_point.png"};
  // The braces take the display's language. The names come from a loop and not from a constant, so
  // fmt needs runtime() to accept them as formats.
  for (const char* name :
       {"menu/{}/play.png", "menu/{}/login.png", "game/main/{}/exit2.png", "game/header/{}/chat_default.png",
        "game/header/{}/not_active_message.png", "game/header/{}/clan_under_constr.png",
        "game/main/{}/shop.png", "game/main/{}/settings.png", "game/settings/{}/on.png"})
    missing.push_back("images/" + fmt::format(fmt::runtime(name), lang));
  const AssetsWithout resources(missing);
  World world;
  Phone phone(world, GetParam(), {}, resources.root());
  phone.wait_for_start_screen();
  phone.screenshot("start_stand_ins");
  phone.log_in([](server::Account& account) { account.company_level = 3; });
  phone.screenshot("hub_stand_ins");
  // By its word, since its picture is among the missing; the campaign below still has its own and
  // is tapped by that.
  phone.tap(phone.text("hub", "settings"));
  phone.screenshot("settings_stand_ins");
  phone.press_back();
  phone.tap("main/play_company.png");
  phone.screenshot("map_stand_ins");
  // The losses are reported as expected, and the reports are taken without a check.
  phone.take_errors();
}

}  // namespace
}  // namespace quorin::test
