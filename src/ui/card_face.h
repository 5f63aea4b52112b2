// A card as every screen draws it: its picture, with whatever the screen adds on top.
#pragma once

#include "protocol/collection.h"
#include "ui/view.h"

namespace quorin::ui {

// The level badges, laid over the top left corner of `image`, which lies in `unit`. They overhang its edge.
Handle<Image> card_level_image(Group& unit, const Node& image, int deck_id, int type_card, int level);
Handle<Image> magic_level_image(Group& unit, const Node& image, int index_of_damage, int index);

// The tall pictures of the editor and the shop.
std::string card_picture(const protocol::CardRecord& card);
std::string card_picture(const protocol::MagicRecord& magic);

// Its (0, 0) is the picture's top left corner. An element that cannot be drawn is reported and left out.
class CardFace : public View {
 public:
  CardFace(Stage& stage, Kit& kit, std::string_view picture, double height);

  // Name, level badge and, for a warrior or turret, the stats. What is drawn later lies on top.
  void describe(const protocol::CardRecord& card);
  void describe(const protocol::MagicRecord& magic);

  void card_name(const protocol::CardRecord& card);
  void card_name(const protocol::MagicRecord& magic);
  void card_level_image(const protocol::CardRecord& card);
  void level_image(const protocol::MagicRecord& magic);
  void card_stats(const protocol::CardRecord& card);
  void card_lock_image();
  // The screen gives these two their listeners.
  void card_info_button();
  void update_button();
  // For the picture of a deck.
  void draw_decks_buttons_text(const protocol::DeckRecord& deck);

  // Dims or lights everything but the lock.
  void fill_color_card_in_deck(bool dim);
  bool dimmed() const { return unit_->color() != Color::white; }

  // What overhangs the picture does not count.
  Rect own_bounds() const override { return image->bounds(); }

 private:
  void card_name(const std::string& name, const std::string& rus_name);
  void add_label(const std::string& name, const std::string& rus_name, Anchor where);
  Handle<Image> add_round_button(std::string_view picture, Anchor corner);

  Handle<Group> unit_;

 public:
  const Handle<Image> image;
  Handle<Image> level_info;
  Handle<Image> info_btn;
  Handle<Image> upgrade_button;
  Handle<Group> stat_unit;
};

}  // namespace quorin::ui
