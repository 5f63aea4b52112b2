/*
 * Turns each magic record into a card on its place, and a drag of that card into a cast. A drag
 * runs through the card's picked_up(), dropped_at() and let_go(), while the stack's on_cast
 * decides whether the magic is spent. The place's own picture stands in for the card while it is
 * away.
 */
#include "screens/battle/scene/magic_stack.h"

#include <fmt/core.h>

#include <algorithm>

#include "screens/battle/scene/figure.h"

namespace quorin::battle {

MagicCard::MagicCard(Stage& stage, ui::Kit& kit, Battlefield& field, MagicStack& stack,
                     const protocol::BattleMagic& magic, Image& place)
    : DraggedCard(stage, kit, field, "Battle.magic_stack.place.moving_magic_card"),
      record(magic),
      stack_(stack),
      place_(place) {
  face_ = add_image("images/game/battle/magic/" + record.file + ".png");
  face_->fit_height(place.height());
  level_image(*face_);
  centre_on_pictures();
  lay_at(place.bounds().left());
  place.hide();
}

void MagicCard::lay_at(double left) {
  const Rect face = face_->bounds();
  const Point pivot = own_bounds().centre();
  // The offset from the face's corner to the card's centre is added, so a badge does not shift the
  // face. With a face from -40 to 40 around a centre of 0, a left of 100 gives a home x of 140.
  set_home({left + pivot.x - face.left(), H + pivot.y - face.bottom()});
}

// A failure is reported and held here, so the card goes on without its badge.
void MagicCard::level_image(const Image& face) try {
  const int folder = record.index_of_damage == -1 ? 2 : 1;
  const auto badge =
      add_image(fmt::format("images/game/editor/magic_levels/{}/{}.png", folder, record.index));
  // A quarter of the face's height, but at least 0.35 of the badge's natural size: for a badge 100
  // high, a face of 200 gives 0.5 and one of 100 gives 0.35.
  badge->set_scale(std::max(0.35, 0.25 * face.height() / badge->height()));
  badge->place(Anchor::top_left, face.bounds().at(Anchor::top_left));
} catch (...) {
  errors_.report("Battle.magic_stack.place:level_image");
}

void MagicCard::picked_up(const Touch& touch) {
  using enum protocol::BattleMagic::Target;
  place_.show();
  if (!is_mass() && record.target_type != both) {
    field_.aura_color = record.target_type == own ? healing_aura : harming_aura;
    start_drag(magic_drag_type(record.unit_type, record.target_type == own), touch);
  }
  stack_.card_picked_up.emit(*this);
}

bool MagicCard::dropped_at(Point finger) {
  const std::optional<int> target = field_.DragMgr.mark();
  const bool aimed = is_mass() ? finger.y <= 0.75 * H : target.has_value();
  // Without a handler the drop is refused, and the card is retired only after on_cast has agreed.
  if (!aimed || !stack_.on_cast || !stack_.on_cast(*this, target)) return false;
  retire();
  return true;
}

void MagicCard::let_go() {
  // The place stays visible only if the card was spent; otherwise the returning card covers it
  // again.
  place_.set_visible(state() == State::retired);
  stack_.card_let_go.emit(*this);
}

MagicStack::MagicStack(Stage& stage, ui::Kit& kit, Battlefield& field, const BottomMenu& menu,
                       const std::map<int, protocol::BattleMagic>& records)
    : View(stage, kit) {
  const double m0 = menu.magic_places[0]->bounds().left();
  const std::optional<double> gap = field.style.magic_card_gap;
  for (const auto& [stack_id, record] : records) {
    // The try is inside the loop, so a bad record costs one card. A stack_id of 0 wraps to a huge
    // index, and at() throws.
    try {
      Image& place = *menu.magic_places.at(static_cast<std::size_t>(stack_id) - 1);
      const auto card = add<MagicCard>(kit, field, *this, record, place);
      if (gap) card->lay_at(m0 + (card->face_width() + *gap) * (stack_id - 1));
      places_.emplace(stack_id, card);
      kit.runtime.guard("Battle:load_magic_sprites", [&] { field.sheets.load_magic_sprites(record); });
    } catch (...) {
      errors_.report("Battle.magic_stack.place:Create");
    }
  }
}

}  // namespace quorin::battle
