// The interface's chrome. A picture's proportions are part of its screen's layout.
#include "baker/families.h"
#include "baker/folder.h"

namespace quorin::art {
namespace {

// The menu's window and the background of the settings both use this size, so a change shows on
// both screens.
constexpr Size window_size{1254, 616};
// Rows are 50 narrower than the window, which leaves 25 on each side when they are centred in it.
// The settings' dividing line has the same width.
constexpr Size row_size{1204, 76};
// The front, the back and the fills share this size, so they line up when laid over each other.
constexpr Size bar_size{576, 62};

Look icon(Size size, const char* name) {
  return {size, "buttons#icon", {{"icon", name}}};
}

// Unlike `icon`, this has a fixed size and a colour for the key itself, so keys in a row differ in
// icon and colour alone.
Look icon_key(const char* name, const char* colour) {
  return {{140, 140}, "buttons#icon_key", {{"icon", name}, {"colour", colour}}};
}

// Takes one side because a bead's picture is square.
Look bead(int side, const char* colour) {
  return {{side, side}, "gauges#bead", {{"colour", colour}}};
}

// Called for the loading screen and for the top bar, so each of their folders gets its own set of
// the same pictures. A change here alters both.
void add_progress_bar(const Folder& folder) {
  folder.picture("progress_bar_front", {bar_size, "gauges#bar_front"});
  folder.picture("progress_bar_back", {bar_size, "gauges#bar_back"});
  folder.picture("progress_bar_green", {bar_size, "gauges#bar_fill", {{"colour", "$green"}}});
  // The mask is half the bar's width, 288 against 576, but 34 high where half would be 31, so it
  // is not simply the bar at half size.
  folder.picture("progress_bar_mask", {{288, 34}, "gauges#bar_mask"});
}

void add_loading(const Folder& folder) {
  folder.picture("loader_85", {{1020, 85}, "gauges#loader"});
  add_progress_bar(folder);
}

// The answers are named by number, and the run goes from 3 to 5. All of them have one size, so any
// of them can fill the same place in the popup.
void add_popup(const Folder& folder) {
  constexpr Size button{270, 82};
  folder.picture("bg_pop_up", {{768, 360}, "panels#popup"});
  folder.button("1", word_button(button, "$green"), {"Yes", "Да"});
  folder.button("2", word_button(button, "$red"), {"No", "Нет"});
  folder.button("3", word_button(button, "$orange"), {"Cancel", "Отмена"});
  folder.button("5", word_button(button, "$green"), {"OK", "ОК"});
}

// Adds the first screen's buttons and the windows for login and registration. The looks are set up
// ahead of the calls because they carry more values than `word_button` takes.
void add_start_screen(const Folder& folder) {
  const Look play{{520, 240}, "buttons#grand", {{"colour", "$green"}, {"top", 20}, {"tall", 132}}};
  const Look login{{410, 240}, "buttons#grand", {{"colour", "$blue"}, {"top", 18}, {"tall", 102}}};
  folder.button("play", play, {"Play", "Играть"});
  folder.button("login", login, {"Login", "Войти"});

  const Look above{{496, 88}, "buttons#sign", {{"colour", "$orange"}, {"top", 0}, {"straps", 60}}};
  const Look below{{496, 80}, "buttons#sign", {{"colour", "$blue"}, {"top", 12}, {"straps", -6}}};
  folder.picture("login_area", {{640, 432}, "panels#window"});
  folder.picture("registration_area", {{700, 648}, "panels#window"});
  folder.button("registration", above, {"Registration", "Регистрация"});
  folder.button("forgot", below, {"Forgot password?", "Забыли пароль?"});
  // This and the next button share a size, while the one for a forgotten password is wider and
  // lower: 302 by 72 against 280 by 78.
  folder.button("play_login", word_button({280, 78}, "$green"), {"Play", "Играть"});
  folder.button("create_registration", word_button({280, 78}, "$green"), {"Create", "Создать"});
  folder.button("send_forgot", word_button({302, 72}, "$green"), {"Send", "Отправить"});
  // This one serves both languages.
  folder.picture("send_forgot", word_button({302, 72}, "$green").with("text", "OK"));
}

void add_menu_panels(const Folder& folder) {
  // Both sides use this look unchanged, so the shading runs from light to dark in the same
  // direction on the left and on the right. The paint is handed over as a formula, with
  // `horizontal` here and `vertical` for the bottom edge.
  const Look side{{14, 720}, "panels#edge", {{"paint", "${horizontal(stone_light, stone, stone_dark)}"}}};
  folder.picture("blue_fon", {window_size, "panels#window"});
  folder.picture("dawn", {{1280, 108}, "panels#low_strip"});
  folder.picture("popup/bg_pop_up", {{896, 432}, "panels#window", {{"corner", 44}}});
  folder.picture("popup/tips_bg", {{1280, 130}, "panels#tips"});
  // The three edges fit together: two sides of 14 taken from a screen 1280 wide leave 1252, which
  // is the width of the bottom one. A change to the sides' width needs the same care there.
  folder.picture("main_bg/left", side);
  folder.picture("main_bg/right", side);
  folder.picture("main_bg/bottom",
                 {{1252, 10}, "panels#edge", {{"paint", "${vertical(stone_light, stone, stone_dark)}"}}});
}

// Adds the bar at the top with its coins, mail, chat and progress. The three icons in it share
// `slot`, and so does the closed clan's picture, so they keep an even row.
void add_top_bar(const Folder& folder) {
  constexpr Size slot{126, 98};
  constexpr Size coin{70, 86};
  // SVG path data, passed to the silver coin as its sign. The gold coin gives no sign, so the two
  // differ in more than their metal.
  constexpr const char* crescent = "M6-21A21 21 0 1 0 18 12 18 18 0 0 1 6-21Z";
  folder.picture("bg", {{1280, 86}, "panels#strip"});
  folder.picture("vertical_border", {{6, 80}, "panels#divider"});
  folder.picture("level", {{120, 120}, "gauges#level"});
  folder.picture("gold", {coin, "gauges#coin", {{"metal", "$gold"}}});
  folder.picture("silver", {coin, "gauges#coin", {{"metal", "$steel"}, {"sign", crescent}}});
  folder.picture("message_notification", bead(52, "$yellow"));
  // These three buttons spell out both file names, since their states are called active or default
  // instead of following one pattern.
  folder.button("not_active_message", "active_message", icon(slot, "envelope"), {"Mail", "Почта"});
  folder.button("chat_default", "chat_active", icon(slot, "chat"), {"Chat", "Чат"});
  folder.button("friends_default", "friends_active", icon(slot, "friends"), {"Friends", "Друзья"});
  // Clans are not open yet.
  folder.picture("clan_under_constr", icon(slot, "closed_clan"), {"Soon", "Скоро"});
  // Brings the green fill with the rest of the bar. The blue fill below is added for this folder
  // alone.
  add_progress_bar(folder);
  folder.picture("progress_bar_blue", {bar_size, "gauges#bar_fill", {{"colour", "$blue"}}});
}

void add_hub(const Folder& folder) {
  // Four doors of these proportions fill the backing's width.
  const auto door = [&](const char* name, const char* colour, Words words) {
    // `name` is both the file's name and the door's scene, so renaming a file also asks the part
    // for another scene. The words go to the caption, which leaves the door itself without text.
    folder.button(name, {{380, 304}, "hub#door", {{"scene", name}, {"colour", colour}}});
    folder.picture(name, {{360, 64}, "hub#caption", {{"colour", colour}}}, words);
  };
  folder.picture("profile_layout", {{608, 180}, "hub#backing"});
  door("play", "$red", {"Play", "Играть"});
  door("play_company", "$teal", {"Campaign", "Кампания"});
  door("shop", "$purple", {"Shop", "Магазин"});
  door("editor", "$blue", {"Deck", "Колода"});

  constexpr Size slot{172, 130};
  folder.button("settings", icon(slot, "gear"), {"Settings", "Настройки"});
  folder.button("history", icon(slot, "scroll"), {"History", "История"});
  folder.button("top", icon(slot, "cup"), {"Rating", "Рейтинг"});
  folder.button("achive", icon(slot, "medal"), {"Awards", "Награды"});
  folder.button("registration", icon(slot, "add_person"), {"Sign up", "Аккаунт"});
  folder.button("exit", icon(slot, "door"), {"Exit", "Выход"});
  // A second exit button with a larger icon, 160 by 150 instead of 172 by 130 in outline, so
  // higher but narrower. Its pressed name is spelled out because of the digit at the end.
  folder.button("exit2", "exit_pressed2", icon({160, 150}, "door"), {"Exit", "Выход"});
}

// These go to the same folder as the hub's pictures, so a new name here must not repeat one from
// `add_hub`.
void add_common_panels(const Folder& folder) {
  folder.button("close", {{108, 102}, "buttons#close"});
  folder.picture("lining", {{1254, 550}, "panels#lining"});
  folder.picture("tab_clear", {{170, 65}, "panels#room_tab"});
  folder.picture("bg", {{256, 256}, "panels#backdrop"});
  folder.picture("search", {{432, 72}, "buttons#search"}, {"Find a player", "Найти игрока"});
  // Both masks come from one part. The editor's has the 514 by 659 of a zoomed booster and sets
  // its margin and `r` to match a card's shape rather than a square.
  folder.picture("mask", {{200, 200}, "panels#mask", {{"margin", 1}}});
  folder.picture("mask_editor", {{514, 659}, "panels#mask", {{"margin", 14}, {"r", 16}}});
}

void add_settings(const Folder& folder) {
  // The track, the fill and the frame share this size, so they align when stacked at one point.
  // The handle is narrower but just as high.
  constexpr Size slider{294, 64};
  folder.picture("bg", {window_size, "panels#window"});
  folder.button("set_close", {{104, 102}, "buttons#close"});
  folder.picture("line", {{1204, 6}, "panels#line"});
  folder.picture("menu_bg1", {row_size, "panels#menu_row"});
  folder.picture("maska11", {slider, "gauges#slider_track"});
  folder.picture("handle_bg", {slider, "gauges#slider_fill"});
  folder.picture("handle", {{48, 64}, "gauges#slider_handle"});
  folder.picture("maska_", {slider, "gauges#slider_frame"});

  const Look on{{256, 64}, "buttons#switch", {{"on", 1}, {"colour", "$green"}}};
  // Takes its size and part from `on`, so the two states stay alike and a change to the first
  // carries over.
  const Look off{on.size, on.part, {{"on", 0}, {"colour", "$red"}}};
  // Each picture shows both words: the state's own as `text` and the opposite one as `other`, so
  // the two swap places between on and off. The language is a subfolder written by hand, as in
  // "en/on", because the words are passed as plain values and not as a pair.
  const auto switches = [&](const std::string& language, const char* on_word, const char* off_word) {
    folder.picture(language + "/on", on.with("text", on_word).with("other", off_word));
    folder.picture(language + "/off", off.with("text", off_word).with("other", on_word));
  };
  switches("en", "On", "Off");
  switches("ru", "Вкл", "Выкл");
}

// Adds the pictures of the message list. The line uses the same part as the one in the settings,
// but with its own colour and shade.
void add_messages(const Folder& folder) {
  folder.picture("line", {{1228, 6}, "panels#line", {{"colour", "$wood"}, {"shade", "$white"}}});
  folder.picture("panel", {{1228, 89}, "panels#paper_row"});
  // The two beads have one size and differ in colour alone, so a player's status can change
  // without moving the row.
  folder.picture("online", bead(36, "$green"));
  folder.picture("offline", bead(36, "$stone"));
  folder.picture("new_message", {{104, 100}, "gauges#unread"});
  folder.picture("btn_send1", word_button({250, 68}, "$green"), {"Send", "Отправить"});
}

// The add and remove keys are alike in size and part, so one can take the other's place when a
// friendship changes.
void add_profile(const Folder& folder) {
  folder.button("send_message", icon_key("envelope", "$blue"), {"Write", "Написать"});
  folder.button("add_to_friends", icon_key("add_person", "$green"), {"Add", "В друзья"});
  folder.button("delete_from_friends", icon_key("remove_person", "$orange"), {"Remove", "Удалить"});
}

// The plain row and the three medal rows share `row_size`, so the first places line up with the
// rest of the table.
void add_rating(const Folder& folder) {
  folder.picture("empty", {row_size, "panels#row"});
  // The metal is passed as a formula and not as a colour. Gold and steel are mixed with their own
  // dark shades by .4, while bronze is mixed with dark orange by .5.
  folder.picture("gold", {row_size, "panels#medal_row", {{"metal", "${mix(gold, gold_dark, .4)}"}}});
  folder.picture("silver", {row_size, "panels#medal_row", {{"metal", "${mix(steel, steel_dark, .4)}"}}});
  folder.picture("bronze", {row_size, "panels#medal_row", {{"metal", "${mix(bronze, orange_dark, .5)}"}}});

  // The period begins the file's name, so "day" gives "day_bttn_on" and "day_bttn_off". Both
  // states get the same words and size.
  const auto tab = [&](const std::string& period, Words words) {
    constexpr Size size{188, 74};
    folder.picture(period + "_bttn_on", {size, "buttons#tab_on"}, words);
    folder.picture(period + "_bttn_off", {size, "buttons#tab_off"}, words);
  };
  tab("day", {"Day", "День"});
  tab("month", {"Month", "Месяц"});
  tab("year", {"Year", "Год"});
}

}  // namespace

// Binds each group to the folder its screen reads from. The start screen and the menu panels share
// "images/menu", and the hub and the common panels share "images/game/main", so names must not
// repeat within a shared folder.
void add_interface(Family& family) {
  add_loading({family, "image_download"});
  add_popup({family, "image_download/popup"});
  add_start_screen({family, "images/menu"});
  add_menu_panels({family, "images/menu"});
  add_top_bar({family, "images/game/header"});
  add_hub({family, "images/game/main"});
  add_common_panels({family, "images/game/main"});
  add_settings({family, "images/game/settings"});
  add_messages({family, "images/game/message"});
  add_profile({family, "images/game/profile"});
  add_rating({family, "images/game/rating"});
}

}  // namespace quorin::art
