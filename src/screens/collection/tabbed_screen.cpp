/*
 * Draws the shell of a tabbed screen and measures everything from two values fixed in the
 * constructor, the height of the tab strip and the panel's rectangle. Tabs and the close button
 * are added afterwards by the derived screen and hang on the panel's upper edge. The deck buttons
 * are laid out by a free function that needs only a parent and a panel.
 */
#include "screens/collection/tabbed_screen.h"

#include <map>

#include "screens/collection/paged_grid.h"

namespace quorin::collection {
namespace {

constexpr Color backdrop{0, 0, 100, 125};
constexpr double tab_height = 0.77;  // Of the tab strip.
constexpr double sub_tab_scale = 0.93;
constexpr std::size_t decks_in_first_row = 4;
constexpr double main_tab_aspect = 196.0 / 80;
constexpr double sub_tab_aspect = 180.0 / 80;

// What the pictures of the tabs of that name say.
std::vector<std::string> tab_words(const core::Languages& languages,
                                   const std::vector<std::string_view>& names) {
  // Only the keys are kept between calls; the words are looked up each time, so they follow the
  // current language. A tab name without an entry here makes at() throw.
  static const std::map<std::string_view, std::pair<std::string_view, std::string_view>> keys{
      {"cards_tab", {"tutorial", "this_card_tab"}}, {"magic_tab", {"tutorial", "magic_tab"}},
      {"money_tab", {"shop", "money_tab"}},         {"all", {"shop", "all"}},
      {"buster", {"tutorial", "busters_tab"}},      {"decks", {"tutorial", "deck_tab"}},
      {"my_deck", {"editor", "my_deck"}},           {"all_cards", {"editor", "all_cards"}}};
  std::vector<std::string> words;
  for (const std::string_view name : names) {
    const auto& [section, key] = keys.at(name);
    words.push_back(languages(section, key));
  }
  return words;
}

}  // namespace

// panel_ is computed from tab_strip_, which must stay declared first. The header's height cancels
// out of the panel's bottom edge: on a screen of 1600 by 900 it lies at 893 for any header.
TabbedScreen::TabbedScreen(Stage& stage, ui::Kit& kit)
    : View(stage, kit),
      tab_strip_(0.01 * W + 0.09 * H),
      panel_{0.01 * W, kit.metrics.header_bg_height + tab_strip_, 0.98 * W,
             H - kit.metrics.header_bg_height - 0.02 * W - 0.08 * H} {
  // Begins under the top bar, which therefore still answers, and keeps touches from what lies
  // beneath the screen.
  add_rect({0, kit.metrics.header_bg_height, W, H}, backdrop)->swallow_touches();
  ui::add_backdrop(kit_, *this, "images/game/main/lining.png", panel_, "TabbedScreen");
  // Added while still empty, because the order of adding sets the depth: what a tab puts in later
  // still lies below the frames.
  content_ = add_group();

  const double frame = 0.011 * W;
  ui::add_backdrop(kit_, *this, "images/menu/main_bg/bottom.png", {frame, H - frame, W - 2 * frame, frame},
                   "TabbedScreen");
  ui::add_backdrop(kit_, *this, "images/menu/main_bg/left.png", {0, 0, frame, H}, "TabbedScreen");
  ui::add_backdrop(kit_, *this, "images/menu/main_bg/right.png", {W - frame, 0, frame, H}, "TabbedScreen");
}

Handle<TabRow> TabbedScreen::add_main_tabs(std::vector<std::string_view> names,
                                           const std::function<void(int)>& on_choose) {
  const TabRow::Look look{"images/game/shop",      names,           tab_words(languages_, names),
                          tab_height * tab_strip_, main_tab_aspect, 1.0 / 6};
  auto row = add<TabRow>(kit_, look, on_choose);
  row->move_to(kit_.metrics.header_bg_height / 2, tab_line());
  return row;
}

Handle<TabRow> TabbedScreen::add_sub_tabs(Group& parent, std::string_view folder,
                                          std::vector<std::string_view> names, double from, double to,
                                          Level level, const std::function<void(int)>& on_choose) {
  const TabRow::Look look{folder, names, tab_words(languages_, names),
                          sub_tab_scale * tab_height * tab_strip_, sub_tab_aspect};
  auto row = parent.add<TabRow>(kit_, look, on_choose);
  // Only ever shrinks the row, and does so before placing it, so that the final size is the one
  // centred.
  if (row->width() > to - from) row->fit_width(to - from);
  // In a strip 100 high the main tabs are 77 high and these about 71.6, if not shrunk. On the line
  // their feet agree; at the top their heads do, and they end about 5.4 above the line.
  if (level == Level::line) row->place(Anchor::bottom, (from + to) / 2, tab_line());
  else row->place(Anchor::top, (from + to) / 2, tab_line() - tab_height * tab_strip_);
  return row;
}

void TabbedScreen::add_close_button(const Action& on_close, const std::string& label) {
  close_button_ = ui::add_close_control(kit_, *this, "images/game/main/close", 0.1 * H, on_close, label);
  close_button_->place(Anchor::bottom_right, panel_.right(), panel_.top() - 0.01 * H);
  kit_.back_key.push(close_button_);

  // A touch a little to the right of the button, or below it, counts too.
  const Rect button = close_button_->bounds();
  // Starts at the button's centre and runs past the screen's right edge. On a screen 1600 wide, a
  // button 90 wide has its centre at 1539, and the margin ends at 1539 + 90 + 32 = 1661.
  const Rect margin{button.centre().x, button.centre().y, button.width + W - panel_.width, tab_strip_};
  add_rect(margin, Color::transparent)->on_release(on_close);
  // The margin was added later and covers the button's lower right quarter, so the button is
  // raised over it again.
  close_button_->to_front();
}

Handle<Group> add_deck_buttons(Group& parent, ui::Kit& kit, const Rect& panel,
                               const std::vector<protocol::DeckRecord>& decks,
                               const std::function<void(int)>& on_choose) {
  auto buttons = parent.add_group();
  const double gap = 0.01 * panel.width;
  Point next{panel.left() + gap, panel.top()};
  for (const protocol::DeckRecord& deck : decks) {
    const auto button = buttons->add<ui::CardFace>(kit, "images/game/editor/decks/" + deck.file + ".png", 1);
    // The height of 1 given above is only a start; the width decides the size. In a panel 1000
    // wide, four buttons of 240 with gaps of 10 before each end exactly at 1000.
    button->image->fit_width(0.24 * panel.width);
    button->draw_decks_buttons_text(deck);
    // A deck whose file is "0" is drawn but gets no listener.
    if (deck.file != "0") on_pick(kit, *button, [on_choose, id = deck.id] { on_choose(id); });

    // The size already counts this button, so 1 means the first and 5 the first of the second row.
    // The top margin is a tenth of a button's height, which is known only once one exists. There
    // is no third row: later buttons carry on to the right.
    if (buttons->size() == 1) next.y += 0.1 * button->height();
    if (buttons->size() == decks_in_first_row + 1)
      next = {panel.left() + gap, next.y + button->height() + gap};
    next.x = button->move_to(next).bounds().right() + gap;
  }
  return buttons;
}

}  // namespace quorin::collection
