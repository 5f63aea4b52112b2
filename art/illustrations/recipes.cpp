// The title and its landscape, heraldry, and the pictures of the battle's bars, results, editor and shop.
#include <array>

#include "baker/families.h"

namespace quorin::art {
namespace {

// Words that are painted into a picture, in both languages.
struct Words {
  const char* english;
  const char* russian;
};

struct Worded {
  const char* name;
  Words words;
  const char* colour = "$green";
};

// An empty place has the proportions of the card that will cover it.
constexpr Size battle_place{100, 128};
constexpr Size editor_place{234, 300};

// Bakes `file` into the folders "en" and "ru" of `folder`, with the words as the parameter `text`.
void add_in_both_languages(Family& family, std::string_view folder, std::string_view file, Size size,
                           std::string_view drawing, Words words, Params params = {}) {
  for (const auto& [language, text] : {std::pair{"en", words.english}, {"ru", words.russian}}) {
    params.insert_or_assign("text", text);
    family.picture_of(fmt::format("images/game/{}/{}/{}.png", folder, language, file), size, drawing, params);
  }
}

// `variant` ends the file's name, after "_pressed".
void add_button(Family& family, std::string_view folder, const Worded& button, Size size,
                std::string_view drawing = "shared/trim#word_button", std::string_view variant = "") {
  for (const int pressed : {0, 1}) {
    add_in_both_languages(family, folder,
                          fmt::format("{}{}{}", button.name, pressed ? "_pressed" : "", variant), size,
                          drawing, button.words, {{"colour", button.colour}, {"pressed", pressed}});
  }
}

void add_tab(Family& family, std::string_view folder, const Worded& tab, Size size, int margin) {
  for (const int active : {0, 1}) {
    add_in_both_languages(family, folder, fmt::format("{}_{}", tab.name, active ? "active" : "not_active"),
                          size, "illustrations/collection#tab", tab.words,
                          {{"colour", tab.colour}, {"active", active}, {"margin", margin}});
  }
}

void add_emblem(Family& family, std::string_view file, int side, const char* emblem, Params params = {}) {
  params.emplace("emblem", emblem);
  family.picture_of(fmt::format("images/game/{}.png", file), {side, side}, "illustrations/emblems#alone",
                    params);
}

void add_front_door(Family& family) {
  const std::string landscape = include("illustrations/dusk", {{"transform", "scale(${w / 1280})"}});
  family.picture("image_download/menu_bg.jpg", {1920, 1080}, landscape);
  family.picture("image_download/menu_bg.png", {1280, 720}, landscape);
  family.picture_of("images/menu/title.png", {960, 420}, "illustrations/title#title");
  family.picture_of("images/menu/start_bg.png", {1536, 108}, "illustrations/title#logo");
  family.picture_of("images/icon.png", {256, 256}, "illustrations/title#icon");
}

void add_battle_bars(Family& family) {
  const auto add = [&](std::string_view file, Size size, const std::string& part, const Params& params = {}) {
    family.picture_of(fmt::format("images/game/battle/interface/{}.png", file), size,
                      "illustrations/battle_bar#" + part, params);
  };
  add("header_name_block", {400, 106}, "name_block");
  add("timer_bg", {320, 84}, "clock");
  add("bottom_block", {760, 144}, "tray");
  add("bottom_block_line", {10, 118}, "divider");
  add("bottom_block_place", battle_place, "place");
  add("flag", {120, 120}, "surrender", {{"pressed", 0}});
  add("flag_pressed", {120, 120}, "surrender", {{"pressed", 1}});
  add_button(family, "battle/interface", {"auto_on", {"AUTO", "АВТО"}}, {140, 120},
             "illustrations/battle_bar#auto_play");
}

void add_outcomes(Family& family) {
  constexpr Size verdict{980, 460};
  add_in_both_languages(family, "battle/eob", "victory", verdict, "illustrations/outcome#victory",
                        {"VICTORY!", "ПОБЕДА!"});
  add_in_both_languages(family, "battle/eob", "defeat", verdict, "illustrations/outcome#defeat",
                        {"DEFEAT", "ПОРАЖЕНИЕ"});

  // The pages serve both languages, so they carry no words.
  for (const auto& [file, page] : {std::pair{"win", "victory_page"},
                                   {"bg_small", "victory_page"},
                                   {"lose", "defeat_page"},
                                   {"bg_small_lost", "defeat_page"}}) {
    family.picture_of(fmt::format("images/game/win_page/{}.png", file), {960, 675},
                      fmt::format("illustrations/outcome#{}", page));
  }
  family.picture_of("images/game/win_page/back_line.png", {745, 70}, "illustrations/outcome#stripe");

  constexpr Size button{270, 86};
  constexpr Worded go_on{"continue_btn", {"Continue", "Продолжить"}};
  add_button(family, "win_page", go_on, button);
  add_button(family, "win_page", go_on, button, "shared/trim#word_button", "1");
  add_button(family, "win_page", {"tesk_btn", {"Message", "Написать"}, "$blue"}, button);
  add_button(family, "win_page", {"add_to_friends", {"Add friend", "В друзья"}, "$orange"}, button);
  add_button(family, "win_page", {"delete_from_friends", {"Unfriend", "Из друзей"}, "$red"}, button);
}

// Small enough that the shop's six tabs and its close button fit side by side on a 4:3 screen.
void add_tabs(Family& family) {
  const auto add_main = [&](const char* name, Words words) {
    add_tab(family, "shop", {name, words, "$blue"}, {196, 80}, 38);
  };
  add_main("cards_tab", {"Cards", "Карты"});
  add_main("magic_tab", {"Magic", "Магия"});
  add_main("money_tab", {"Money", "Деньги"});

  const auto add_sub = [&](const char* folder, const char* name, Words words) {
    add_tab(family, folder, {name, words, "$teal"}, {180, 80}, 25);
  };
  add_sub("shop", "all", {"All", "Все"});
  add_sub("shop", "buster", {"Busters", "Бустеры"});
  add_sub("shop", "decks", {"Decks", "Деки"});
  add_sub("editor", "my_deck", {"My deck", "Моя дека"});
  add_sub("editor", "all_cards", {"All cards", "Все карты"});
  add_sub("editor", "decks", {"Decks", "Деки"});
}

void add_stat_icons(Family& family) {
  constexpr int side = 56;
  add_emblem(family, "editor/stats/attack1", side, "sword", {{"turn", 45}, {"zoom", 1.2}});
  for (const auto& [stat, emblem] : {std::pair{"attack2", "bow"},
                                     {"attack3", "flame"},
                                     {"armor1", "buckler"},
                                     {"armor2", "shield"},
                                     {"armor3", "breastplate"},
                                     {"health", "heart"},
                                     {"time_for_born", "hourglass"},
                                     {"radius", "target"},
                                     {"speed", "boot"}}) {
    add_emblem(family, fmt::format("editor/stats/{}", stat), side, emblem);
  }
}

void add_editor(Family& family) {
  const auto add = [&](std::string_view file, Size size, const std::string& part, const Params& params = {}) {
    family.picture_of(fmt::format("images/game/editor/{}.png", file), size, "illustrations/" + part, params);
  };
  constexpr Size key{160, 160};
  add("str", {44, 72}, "collection#page_arrow");
  add("icon-card", {42, 56}, "collection#deck_counter");
  add("upgrade_place", editor_place, "battle_bar#place", {{"emblem", "flame"}});
  add("upgrade_place_new", editor_place, "battle_bar#place", {{"emblem", "helmet"}});
  add("upgrade_button_new", key, "collection#upgrade",
      {{"colour", "$iron"}, {"metal", "$steel"}, {"arrow", "$steel"}});
  add("upgrade_button_new_ready", key, "collection#upgrade_ready");
  add("upgrade_button_new_not_ready", key, "collection#upgrade_barred");
  add_emblem(family, "editor/plus_new", key.width, "cross", {{"zoom", .7}});
  add_emblem(family, "editor/lock", 128, "padlock");
  family.picture("images/game/editor/trans-PIXEL.png", {1, 1}, "");
}

void add_shop(Family& family) {
  constexpr Size button{300, 88};
  add_button(family, "shop", {"buy", {"Buy", "Купить"}}, button);
  add_button(family, "shop", {"sell", {"Sell", "Продать"}, "$orange"}, button);
  add_button(family, "shop", {"upgrade", {"Upgrade", "Улучшить"}}, button);
  family.picture_of("images/game/shop/info.png", {96, 96}, "illustrations/collection#info");
  family.picture_of("images/game/shop/plus.png", {96, 96}, "illustrations/collection#combine");

  constexpr Size heading{480, 64};
  add_in_both_languages(family, "shop", "ex_service_text", heading, "illustrations/collection#heading",
                        {"Exchange", "Обмен"});
  add_in_both_languages(family, "shop", "buy_gold_text", heading, "illustrations/collection#heading",
                        {"Buy gold", "Купить золото"});
  family.picture_of("images/game/shop/exchange_block.png", {486, 224}, "illustrations/collection#counter");
  family.picture_of("images/game/shop/block_bg.png", {640, 440}, "shared/trim#panel");
  add_emblem(family, "shop/gold", 128, "hoard", {{"zoom", 1.08}, {"metal", "$gold"}});
  add_emblem(family, "shop/silver", 128, "hoard", {{"zoom", 1.08}, {"metal", "$steel"}});
  add_emblem(family, "shop/money", 128, "banknotes", {{"zoom", 1.08}});
  add_emblem(family, "shop/arrows", 128, "pointer", {{"zoom", .8}});
}

void add_tour(Family& family) {
  add_emblem(family, "tutorial/arrow", 160, "pointer", {{"turn", 90}});
  family.picture_of("images/game/tutorial/circlemask.png", {200, 200}, "illustrations/collection#spotlight");
}

void add_clan_arms(Family& family) {
  constexpr std::array arms{std::pair{"oak", "$green_dark"}, std::pair{"wolf", "$red"},
                            std::pair{"tower", "$blue"}, std::pair{"eagle", "$purple"}};
  for (int logo = 1; const auto& [emblem, colour] : arms) {
    family.picture_of(fmt::format("images/game/clan/{}.png", logo++), {112, 128},
                      "illustrations/heraldry#arms", {{"emblem", emblem}, {"colour", colour}});
  }
}

void add_medals(Family& family) {
  // In the order of the achievements' ids, from 1.
  constexpr std::array emblems{
      "heraldry#first_victory", "emblems#crossed_swords", "emblems#axe",       "emblems#buckler",
      "heraldry#old_soldier",   "emblems#flame",          "emblems#lightning", "emblems#hourglass",
      "emblems#compass",        "emblems#tower",          "emblems#crown",     "emblems#star",
      "heraldry#grand_master",  "heraldry#toast",         "emblems#horn",      "emblems#flag"};
  constexpr Size size{112, 112};
  for (int id = 1; const char* emblem : emblems) {
    family.picture_of(fmt::format("images/game/achieves/{}.png", id), size, "illustrations/heraldry#medal",
                      {{"emblem", emblem}});
    family.picture_of(fmt::format("images/game/achieves/unactive/{}.png", id++), size,
                      "illustrations/heraldry#unearned_medal", {{"emblem", emblem}});
  }
  family.picture_of("images/game/main/bonus_bg.png", {1280, 144}, "illustrations/heraldry#announcement");
}

}  // namespace

void add_illustrations(Family& family) {
  add_front_door(family);
  add_battle_bars(family);
  add_outcomes(family);
  add_tabs(family);
  add_stat_icons(family);
  add_editor(family);
  add_shop(family);
  add_tour(family);
  add_clan_arms(family);
  add_medals(family);
}

}  // namespace quorin::art
