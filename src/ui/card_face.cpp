/*
 * Draws a card as a picture with a name, level badge, stats and buttons laid over it. The
 * constructor puts the picture into unit_, and later methods read its bounds to size or place what
 * they add. Describing a card adds the name, then the badge, then the stats. Methods with a try
 * block around their body report an exception instead of passing it to the caller. The lock goes
 * into the view itself, outside unit_, so a tint on unit_ leaves it alone.
 */
#include "ui/card_face.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/lib.h"

namespace quorin::ui {
namespace {

using protocol::CardRecord;
using protocol::MagicRecord;

constexpr double translucent = 0.6;
constexpr Color dim_tint{100, 100, 100};
constexpr std::size_t stats_in_a_row = 3;

struct Stat {
  std::string icon;
  double value;
};

// The order here is the order on the card. A turret gets three stats, which fill one row, and any
// other type gets six, which fill two.
std::vector<Stat> stats_of(const CardRecord& card) {
  const Stat attack{fmt::format("attack{}", card.second_type), card.attack};
  const Stat time_for_born{"time_for_born", card.time_for_born};
  const Stat radius{"radius", card.radius};
  if (card.type_card == CardRecord::turret) return {attack, time_for_born, radius};
  const Stat armor{fmt::format("armor{}", card.armor_type), card.armor};
  return {attack, armor, {"health", card.health}, time_for_born, radius, {"speed", card.speed}};
}

// `overhang` is a share of the badge's width.
void pin_to_corner(Image& badge, const Node& image, double overhang) {
  // With an overhang of 1/6, a badge 60 wide starts 10 to the left of the picture's edge. The
  // callers set the scale first, then pin.
  badge.place(Anchor::top_left, image.bounds().left() - overhang * badge.width(), image.bounds().top());
}

}  // namespace

Handle<Image> card_level_image(Group& unit, const Node& image, int deck_id, int type_card, int level) {
  constexpr double least_scale = 0.35;
  auto badge =
      unit.add_image(fmt::format("images/game/editor/levels_images/{}/{}/{}.png", deck_id, type_card, level));
  const Size size = badge->natural_size();
  const double side = image.width() / 4;
  // Each axis is scaled by itself towards a quarter of the picture's width. For a picture 200 wide
  // the side is 50, so a 100 by 125 badge gets scales 0.5 and 0.4, while a 200 by 200 one would
  // get 0.25 and is held at 0.35.
  badge->set_scale(std::max(least_scale, side / size.width), std::max(least_scale, side / size.height));
  pin_to_corner(*badge, image, 1.0 / 6);
  return badge;
}

Handle<Image> magic_level_image(Group& unit, const Node& image, int index_of_damage, int index) {
  constexpr double least_scale = 0.5;
  // Only 1 and -1 have a folder, so any other value stops here, before a path is built from it.
  if (std::abs(index_of_damage) != 1) throw std::runtime_error("the magic neither harms nor helps");
  const int folder = index_of_damage == -1 ? 2 : 1;
  auto badge = unit.add_image(fmt::format("images/game/editor/magic_levels/{}/{}.png", folder, index));
  // One scale serves both axes and aims at a fifth of the picture's height: for 300 that is 60, so
  // a badge 100 high gets 0.6.
  badge->set_scale(std::max(least_scale, 0.2 * image.height() / badge->height()));
  pin_to_corner(*badge, image, 1.0 / 8);
  return badge;
}

std::string card_picture(const CardRecord& card) {
  return fmt::format("images/game/editor/cards/{}/{}.png", card.deck_id, card.file);
}

std::string card_picture(const MagicRecord& magic) {
  return "images/game/editor/magic/" + magic.file + ".png";
}

// unit_ is declared before image in the class and so is initialised first, which the picture needs
// as it is added to that group.
CardFace::CardFace(Stage& stage, Kit& kit, std::string_view picture, double height)
    : View(stage, kit), unit_(add_group()), image(unit_->add_image(picture)) {
  image->fit_height(height).place(Anchor::top_left, 0, 0);
}

void CardFace::describe(const CardRecord& card) {
  card_name(card);
  card_level_image(card);
  card_stats(card);
}

void CardFace::describe(const MagicRecord& magic) {
  card_name(magic);
  level_image(magic);
}

void CardFace::card_name(const CardRecord& card) {
  card_name(card.name, card.card_rus_name);
}

void CardFace::card_name(const MagicRecord& magic) {
  card_name(magic.name, magic.rus_name);
}

void CardFace::level_image(const MagicRecord& magic) try {
  level_info = magic_level_image(*unit_, *image, magic.index_of_damage, magic.index);
} catch (...) {
  errors_.report("editor.magic.level_image");
}

void CardFace::card_level_image(const CardRecord& card) try {
  // The ui:: is needed, since inside the class the member of the same name hides the free
  // function.
  level_info = ui::card_level_image(*unit_, *image, card.deck_id, card.type_card, card.level);
} catch (...) {
  errors_.report("editor.card_level_image");
}

void CardFace::card_stats(const CardRecord& card) try {
  const bool turret = card.type_card == CardRecord::turret;
  const double side = image->width() / (turret ? 6 : 8);
  stat_unit = unit_->add_group();
  Point next;
  std::size_t count = 0;
  for (const auto& [icon, value] : stats_of(card)) {
    // The test sees the count before it is raised, so the fourth stat is the one that moves to x 0
    // on a second row, 1.2 icon sides down. A turret's three never get there.
    if (count++ == stats_in_a_row) next = {0, 1.2 * side};
    stat_unit->add_image("images/game/editor/stats/" + icon + ".png", {next.x, next.y, side, side});
    const auto txt = stat_unit->add_text(core::number_text(value), 0.02 * W);
    // The text starts at the icon's right edge, level with its middle, and the next icon starts
    // where the text ends. Columns therefore follow the width of the values.
    next.x = txt->place(Anchor::left, next.x + side, next.y + side / 2).bounds().right();
  }

  // The values are sized by the screen's width, so on a long screen they would run over the card's frame.
  const Rect picture = image->bounds();
  // Only ever shrinks. On a picture 240 wide the limit is 201.6, so a group 252 wide is scaled by
  // 0.8 and one 150 wide keeps its size.
  stat_unit->set_scale(std::min(1.0, 0.84 * picture.width / stat_unit->width()));
  const double rise = (turret ? 1.25 : 0.75) * stat_unit->height();
  stat_unit->place(Anchor::centre, picture.centre().x, picture.bottom() - rise);
} catch (...) {
  errors_.report("editor.card_stats");
}

void CardFace::card_lock_image() try {
  const Rect picture = image->bounds();
  const double side = picture.width / 2;
  add_image("images/game/editor/lock.png", Rect::around(picture.at({0.5, 0.4}), {side, side}))
      ->set_alpha(translucent);
} catch (...) {
  errors_.report("editor.card_lock_image");
}

void CardFace::card_info_button() try {
  info_btn = add_round_button("images/game/shop/info.png", Anchor::top_left);
} catch (...) {
  errors_.report("editor.card_info_button");
}

void CardFace::update_button() try {
  upgrade_button = add_round_button("images/game/shop/plus.png", Anchor::top_right);
} catch (...) {
  errors_.report("editor.update_button");
}

void CardFace::draw_decks_buttons_text(const protocol::DeckRecord& deck) {
  add_label(deck.name, deck.rus_name, {0.5, 0.9});
}

void CardFace::fill_color_card_in_deck(bool dim) {
  // White means lit: dimmed() takes any other colour on unit_ as dimmed.
  unit_->set_color(dim ? dim_tint : Color::white);
}

void CardFace::card_name(const std::string& name, const std::string& rus_name) {
  add_label(name, rus_name, {0.53, 0.07});
}

void CardFace::add_label(const std::string& name, const std::string& rus_name, Anchor where) {
  const Rect picture = image->bounds();
  const double size = 0.11 * picture.height;
  const double room = 0.6 * picture.width;
  const auto label = unit_->add_text(languages_.russian() ? rus_name : name, size, Color::black);
  // Shrinks the font in proportion to the excess. On a 200 by 300 picture the size is 33 and the
  // room 120, so a name 150 wide drops to 26.4.
  if (label->width() > room) label->set_font_size(size * room / label->width());
  label->move_to(picture.at(where));
}

Handle<Image> CardFace::add_round_button(std::string_view picture, Anchor corner) {
  auto button = unit_->add_image(picture);
  // Sized by the screen's width, so the button is equally large on small and tall pictures.
  button->stretch(0.07 * W, 0.07 * W)
      .set_alpha(translucent)
      .place(corner, image->bounds().at({corner.x, 0.45}));
  return button;
}

}  // namespace quorin::ui
