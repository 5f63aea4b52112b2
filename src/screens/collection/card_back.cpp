/*
 * Writes the back of a card onto a scrolling sheet: a price line, then for cards the figures, then
 * the description. Each `show_card_info` picks the parts that its record can fill and adds them
 * from top to bottom. Sizes and places are shares of the picture's width and height, so the text
 * scales with the card. Lines below the price take their height from a counter that just grows, so
 * the order of the calls is the order on the sheet, and a second record would not start at the top
 * again.
 */
#include "screens/collection/card_back.h"

#include "core/lib.h"

namespace quorin::collection {
namespace {

using protocol::CardRecord;

// As shares of the picture's width,
constexpr double margin = 0.2;
// With the margin of 0.2 this ends at 0.8 of the width, leaving the same margin on the right.
constexpr double text_width = 0.6;
constexpr double price_width = 0.7;
// and of its height.
constexpr double price_line = 1.0 / 11;
constexpr double line_pitch = 0.05;

}  // namespace

CardBack::CardBack(Stage& stage, ui::Kit& kit, const Rect& picture)
    : GameDesignClass(stage, kit), w_(picture.width), h_(picture.height) {
  create_group();
  // The window starts 0.03 of the height above the picture, while the mask stays on the picture
  // itself. The content's handle is kept because all later text goes into it.
  sheet_ = create_newTableView({.frame = {picture.x, picture.y - 0.03 * h_, w_, h_},
                                .mask_file = "images/game/main/mask_editor.png",
                                .mask_area = picture})
               ->content();
}

void CardBack::show_card_info(const CardRecord& card) try {
  // A card's price is that of one level times its level: 100 gold at level 3 is written as 300.
  add_price(card.gold * card.level, card.silver * card.level);
  if (card.type_card == CardRecord::warrior || card.type_card == CardRecord::turret) add_figures(card);
  add_description(in_language(card.desc));
} catch (...) {
  errors_.report("editor.show_card_info");
}

void CardBack::show_card_info(const protocol::MagicRecord& magic) {
  add_price(magic.gold, magic.silver);
  add_description(in_language(magic.desc));
}

void CardBack::show_card_info(const protocol::BusterRecord& buster) {
  // A buster costs gold alone, yet the silver coin is still drawn with a zero beside it. Its
  // description is one string, not a choice by language.
  add_price(buster.buster_price, 0);
  add_description(buster.buster_desc);
}

void CardBack::add_price(int gold, int silver) {
  const auto line = sheet_->add_group();
  double x = 0;
  // `x` runs along the line: each piece starts at `x` and then pushes it to its own right edge
  // plus 0.02 of the width. At a width of 300, a piece that ends at 90 makes the next one start at
  // 96.
  const auto append = [&](Node& piece) { x = piece.place(Anchor::left, x, 0).bounds().right() + 0.02 * w_; };
  const auto write = [&](const std::string& text) { append(*line->add_text(text, 0.08 * h_, Color::black)); };
  const auto coin = [&](const char* picture) { append(line->add_image(picture)->fit_height(0.05 * h_)); };
  write(languages_("editor", "price"));
  coin("images/game/header/gold.png");
  write(core::cut_money(gold));
  coin("images/game/header/silver.png");
  write(core::cut_money(silver));
  // Only a price of many digits comes near the frame.
  if (line->width() > price_width * w_) line->fit_width(price_width * w_);
  // The pieces were laid out from the group's own zero, so the finished line is moved as a whole,
  // after any shrinking.
  line->move_to(margin * w_, price_line * h_);
}

// A line for each figure that the record holds. A turret has neither armour nor speed.
void CardBack::add_figures(const CardRecord& card) {
  using core::number_text;
  const bool ru = languages_.russian();
  const bool warrior = card.type_card == CardRecord::warrior;
  const std::string seconds = " " + languages_("shop", "time_for_born_type");
  // `value` is a function, so that a field is read and formatted only once the record is known to
  // hold its key.
  const auto line = [&](std::string_view key, std::string_view en, std::string_view ru_label, auto value) {
    if (card.holds(key)) add_figure(ru ? ru_label : en, value());
  };

  // The key follows the language too: a record with a deck name in just the other language gets no
  // deck line.
  line(ru ? "ru_deck_name" : "en_deck_name",
       "Deck: ", "Колода: ", [&] { return ru ? card.ru_deck_name : card.en_deck_name; });
  line("health", "Health: ", "Жизни: ", [&] { return number_text(card.health); });
  line("attack", "Attack: ", "Атака: ", [&] { return number_text(card.attack); });
  if (warrior) {
    line("armor", "Armor: ", "Защита: ", [&] {
      return number_text(card.armor) + " " + languages_("shop", "armor_type", card.armor_type);
    });
  }
  line("radius", "Radius: ", "Радиус: ", [&] { return number_text(card.radius); });
  if (warrior) line("speed", "Speed: ", "Скорость: ", [&] { return number_text(card.speed); });
  line("shoot_speed",
       "Shoot speed:", "Скорость атаки:", [&] { return number_text(card.shoot_speed) + seconds; });
  line("time_for_born",
       "Born time: ", "Время рождения: ", [&] { return number_text(card.time_for_born) + seconds; });
  line("avail", "Avail from ", "Доступно с ",
       [&] { return number_text(card.avail) + " " + languages_("shop", "avail_lvl"); });
}

void CardBack::add_figure(std::string_view label, const std::string& value) {
  sheet_->add_text(std::string(label) + " " + value, 0.04 * h_, Color::black)
      ->limit(text_width * w_)
      .place(Anchor::left, margin * w_, next_line());
}

void CardBack::add_description(const std::string& text) {
  const double size = 0.05 * h_;
  sheet_->add_text(languages_.russian() ? "Описание:" : "Description:", size, Color::black)
      ->move_to(w_ / 2, next_line());
  const auto block = sheet_->add_text(text, size, Color::black);
  // The other lines are placed by `Anchor::left`, but this block by its top, so half a pitch is
  // taken off to lift it to where its first line begins.
  block->wrap(text_width * w_).place(Anchor::top_left, margin * w_, next_line() - line_pitch * h_ / 2);
  // Room to scroll the last line clear of the card's frame.
  sheet_->add_rect({0, block->bounds().bottom(), w_, 0.1 * h_}, Color::transparent);
}

const std::string& CardBack::in_language(const protocol::Description& desc) const {
  return languages_.russian() ? desc.ru : desc.en;
}

// Every call uses up a line. With a height of 1100 the first gives 100 + 55 + 55 = 210 and the
// second 265, so the first line stands two pitches below the price.
double CardBack::next_line() {
  return (price_line + line_pitch + line_pitch * ++lines_) * h_;
}

}  // namespace quorin::collection
