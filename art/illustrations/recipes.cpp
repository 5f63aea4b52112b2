// The title and its landscape, heraldry, and the pictures of the battle's bars, results, editor and shop.
#include <array>

#include "baker/families.h"
#include "baker/folder.h"
#include "catalogue/catalogue.h"

namespace quorin::art {
namespace {

// An empty place has the proportions of the card that will cover it.
constexpr Size battle_place{124, 128};
// 234 by 300 is 0.78 wide for its height, the same as the 273 by 350 of the editor's faces.
constexpr Size editor_place{234, 300};

// Small enough that the shop's six tabs and its close button fit side by side on a 4:3 screen.
const Look main_tab{{196, 80}, "collection#tab", {{"colour", "$blue"}, {"margin", 38}}};
// The editor and the shop both use this look. In the shop, three main tabs and three of these take
// 3 * 196 + 3 * 180 = 1128 of the width before the close button, so widening either kind eats into
// that button's room.
const Look sub_tab{{180, 80}, "collection#tab", {{"colour", "$teal"}, {"margin", 25}}};

// A square picture of one emblem. Callers add `turn` or `zoom` with `with` where the bare drawing
// does not suit.
Look emblem(int side, const char* name) {
  return {{side, side}, "emblems#alone", {{"emblem", name}}};
}

// Draws both states of a tab from one look, which differ in the `active` value alone, so their
// sizes and words cannot drift apart.
void add_tab(const Folder& folder, const std::string& name, const Look& look, Words words) {
  folder.picture(name + "_active", look.with("active", 1), words);
  folder.picture(name + "_not_active", look.with("active", 0), words);
}

// These pictures lie in several folders, so they go to the family directly with full paths and
// extensions, unlike the names given to a `Folder` below.
void add_front_door(Family& family) {
  // The scale is left in the markup as a formula, so one string serves both backgrounds. Both are
  // 16:9, which lets a single scale fit width and height: 1920 / 1280 and 1080 / 720 are both 1.5.
  const std::string landscape = include("illustrations/dusk", {{"transform", "scale(${w / 1280})"}});
  family.picture("image_download/menu_bg.jpg", {1920, 1080}, landscape);
  family.picture("image_download/menu_bg.png", {1280, 720}, landscape);
  family.picture_of("images/menu/title.png", {960, 420}, "illustrations/title#title");
  family.picture_of("images/menu/start_bg.png", {1536, 108}, "illustrations/title#logo");
  family.picture_of("images/icon.png", {256, 256}, "illustrations/title#icon");
}

// Sizes here follow the battle screen's bars. A pair of words is the English text and then the
// Russian one; pictures without a pair have no text passed to them.
void add_battle_bars(const Folder& folder) {
  folder.picture("header_name_block", {{400, 106}, "battle_bar#name_block"});
  folder.picture("timer_bg", {{320, 84}, "battle_bar#clock"});
  folder.picture("bottom_block", {{890, 144}, "battle_bar#tray"});
  folder.picture("bottom_block_line", {{10, 118}, "battle_bar#divider"});
  // No emblem is given here, while `add_editor` draws the same part with one, so the part has to
  // work both ways.
  folder.picture("bottom_block_place", {battle_place, "battle_bar#place"});
  folder.button("flag", {{120, 120}, "battle_bar#surrender"});
  folder.button("auto_on", {{140, 120}, "battle_bar#auto_play"}, {"AUTO", "АВТО"});
}

// Both verdicts share one size, so either can stand in the same spot on the screen.
void add_verdicts(const Folder& folder) {
  constexpr Size size{980, 460};
  folder.picture("victory", {size, "outcome#victory"}, {"VICTORY!", "ПОБЕДА!"});
  folder.picture("defeat", {size, "outcome#defeat"}, {"DEFEAT", "ПОРАЖЕНИЕ"});
}

// Wins and losses come in pairs of equal size. The small pages reuse the parts of the large ones
// at the same width of 960 but 806 high instead of 675, so those parts must bear being stretched
// in height.
void add_result_pages(const Folder& folder) {
  constexpr Size page{960, 675};
  // The tutorial's page has its five lines and the bar at shares of its height, and needs room for them.
  constexpr Size small_page{960, 806};
  folder.picture("win", {page, "outcome#victory_page"});
  folder.picture("lose", {page, "outcome#defeat_page"});
  folder.picture("bg_small", {small_page, "outcome#victory_page"});
  folder.picture("bg_small_lost", {small_page, "outcome#defeat_page"});
  folder.picture("back_line", {{745, 70}, "outcome#stripe"});

  constexpr Size button{270, 86};
  constexpr Words go_on{"Continue", "Продолжить"};
  folder.button("continue_btn", word_button(button, "$green"), go_on);
  // The same button under another name. Its second file name is spelled out, as the digit stands
  // after "pressed" there.
  folder.button("continue_btn1", "continue_btn_pressed1", word_button(button, "$green"), go_on);
  folder.button("tesk_btn", word_button(button, "$blue"), {"Write", "Написать"});
  folder.button("add_to_friends", word_button(button, "$orange"), {"Add friend", "В друзья"});
  folder.button("delete_from_friends", word_button(button, "$red"), {"Unfriend", "Из друзей"});
}

// All the icons share one side, so a change of `side` resizes the whole set. The sword and the bow
// are enlarged, and the sword is also turned, to suit this small square.
void add_stat_icons(const Folder& folder) {
  constexpr int side = 56;
  folder.picture("attack1", emblem(side, "sword").with("turn", 45).with("zoom", 1.2));
  folder.picture("attack2", emblem(side, "bow").with("zoom", 1.1));
  folder.picture("attack3", emblem(side, "flame"));
  folder.picture("armor1", emblem(side, "buckler"));
  folder.picture("armor2", emblem(side, "shield"));
  folder.picture("armor3", emblem(side, "breastplate"));
  folder.picture("health", emblem(side, "heart"));
  folder.picture("time_for_born", emblem(side, "hourglass"));
  folder.picture("radius", emblem(side, "target"));
  folder.picture("speed", emblem(side, "boot"));
}

// Adds the editor's tabs, counters and upgrade keys. Its "decks" tab has the same name as one in
// the shop, which is no clash because the folders differ.
void add_editor(const Folder& folder) {
  add_tab(folder, "my_deck", sub_tab, {"My deck", "Моя колода"});
  add_tab(folder, "all_cards", sub_tab, {"All cards", "Все карты"});
  add_tab(folder, "decks", sub_tab, {"Decks", "Колоды"});
  folder.picture("str", {{44, 72}, "collection#page_arrow"});
  folder.picture("icon-card", {{42, 56}, "collection#deck_counter"});
  folder.picture("lock", emblem(128, "padlock"));
  folder.picture("trans-PIXEL", {{1, 1}, "collection#nothing"});

  // The keys are square: `plus_new` takes just the width, as `emblem` wants one side, and the
  // other three take the whole size.
  constexpr Size key{160, 160};
  folder.picture("upgrade_place", {editor_place, "battle_bar#place", {{"emblem", "flame"}}});
  folder.picture("upgrade_place_new", {editor_place, "battle_bar#place", {{"emblem", "helmet"}}});
  folder.picture("plus_new", emblem(key.width, "cross").with("zoom", .7));
  folder.picture("upgrade_button_new", {key, "collection#upgrade"});
  folder.picture("upgrade_button_new_ready", {key, "collection#upgrade_ready"});
  folder.picture("upgrade_button_new_not_ready", {key, "collection#upgrade_barred"});
}

// Draws the packs from the catalogue's lists. The names of the parts are built from the data, so a
// deck with the file "crown" needs a part "packs#crown_deck", and a new booster needs a part that
// ends in its id.
void add_packs(const Folder& folder) {
  for (const catalogue::Deck& deck : catalogue::decks()) {
    folder.picture(fmt::format("decks/{}", deck.file), {{375, 450}, fmt::format("packs#{}_deck", deck.file)});
  }
  for (const catalogue::Buster& buster : catalogue::busters()) {
    const std::string part = fmt::format("packs#buster_{}", buster.id);
    // Both sizes draw the same part. Their proportions are nearly equal, 0.778 and 0.780, so the
    // drawing hardly changes shape between them.
    folder.picture(fmt::format("buster/{}", buster.id), {{260, 334}, part});
    folder.picture(fmt::format("zoom_buster/{}", buster.id), {{514, 659}, part});
  }
}

// Adds the shop's tabs, its trade buttons and the panel behind an item. The first three tabs use
// the larger look and the last three the smaller one.
void add_shop(const Folder& folder) {
  add_tab(folder, "cards_tab", main_tab, {"Cards", "Карты"});
  add_tab(folder, "magic_tab", main_tab, {"Magic", "Магия"});
  add_tab(folder, "money_tab", main_tab, {"Money", "Деньги"});
  add_tab(folder, "all", sub_tab, {"All", "Все"});
  add_tab(folder, "buster", sub_tab, {"Boosters", "Бустеры"});
  add_tab(folder, "decks", sub_tab, {"Decks", "Колоды"});

  constexpr Size button{300, 88};
  folder.button("buy", word_button(button, "$green"), {"Buy", "Купить"});
  folder.button("sell", word_button(button, "$orange"), {"Sell", "Продать"});
  folder.button("upgrade", word_button(button, "$green"), {"Upgrade", "Улучшить"});
  folder.picture("info", {{96, 96}, "collection#info"});
  folder.picture("plus", {{96, 96}, "collection#combine"});
  folder.picture("block_bg", {{640, 440}, "trim#panel"});
}

void add_money_tab(const Folder& folder) {
  // Both headings share this look; the words are passed apart from it, so it can be used again as
  // it is.
  const Look heading{{480, 64}, "collection#heading"};
  folder.picture("ex_service_text", heading, {"Exchange", "Обмен"});
  folder.picture("buy_gold_text", heading, {"Buy gold", "Купить золото"});
  folder.picture("exchange_block", {{486, 224}, "collection#counter"});

  constexpr int side = 128;
  folder.picture("gold", emblem(side, "gold_hoard"));
  folder.picture("silver", emblem(side, "silver_hoard"));
  folder.picture("money", emblem(side, "banknotes"));
  folder.picture("arrows", emblem(side, "pointer").with("zoom", .8));
}

// The arrow is the emblem that the money tab uses for its own arrows, here larger and turned by
// 90.
void add_tour(const Folder& folder) {
  folder.picture("arrow", emblem(160, "pointer").with("turn", 90));
  folder.picture("circlemask", {{200, 200}, "collection#spotlight"});
}

// The files are named by bare numbers. `arms` is constant, so each line starts from the same plain
// shield and adds its own emblem and colour.
void add_clan_arms(const Folder& folder) {
  const Look arms{{112, 128}, "heraldry#arms"};
  folder.picture("1", arms.with("emblem", "oak").with("colour", "$green_dark"));
  folder.picture("2", arms.with("emblem", "wolf").with("colour", "$red"));
  folder.picture("3", arms.with("emblem", "tower").with("colour", "$blue"));
  folder.picture("4", arms.with("emblem", "eagle").with("colour", "$purple"));
}

void add_achievements(const Folder& folder) {
  // In the order of the achievements' ids, from 1.
  constexpr std::array emblems{
      "heraldry#first_victory", "emblems#crossed_swords", "emblems#axe",       "emblems#buckler",
      "heraldry#old_soldier",   "emblems#flame",          "emblems#lightning", "emblems#hourglass",
      "emblems#compass",        "emblems#tower",          "emblems#crown",     "emblems#star",
      "heraldry#grand_master",  "heraldry#toast",         "emblems#horn",      "emblems#flag"};
  // One size for medals in both states, so an unearned medal can give way to the earned one
  // without a shift.
  constexpr Size size{112, 112};
  // The place in the list makes the file's number: the first emblem becomes "1" and the sixteenth
  // "16". An entry put in the middle would renumber all the files after it, so new ones belong at
  // the end.
  for (int id = 1; const char* name : emblems) {
    const std::string number = std::to_string(id++);
    // The entries are full part names with their file, unlike the bare names that the `emblem`
    // helper takes, because some medals draw their emblem from the heraldry.
    folder.picture("achieves/" + number, {size, "heraldry#medal", {{"emblem", name}}});
    folder.picture("achieves/unactive/" + number, {size, "heraldry#unearned_medal", {{"emblem", name}}});
  }
  folder.picture("main/bonus_bg", {{1280, 144}, "heraldry#announcement"});
}

}  // namespace

// Binds each group to its folder. The editor and the packs share one, as do the shop and its money
// tab, so names must stay distinct within each pair. The achievements start from "images/game"
// because their names carry subfolders of their own.
void add_illustrations(Family& family) {
  add_front_door(family);
  add_battle_bars({family, "images/game/battle/interface"});
  add_verdicts({family, "images/game/battle/eob"});
  add_result_pages({family, "images/game/win_page"});
  add_stat_icons({family, "images/game/editor/stats"});
  add_editor({family, "images/game/editor"});
  add_packs({family, "images/game/editor"});
  add_shop({family, "images/game/shop"});
  add_money_tab({family, "images/game/shop"});
  add_tour({family, "images/game/tutorial"});
  add_clan_arms({family, "images/game/clan"});
  add_achievements({family, "images/game"});
}

}  // namespace quorin::art
