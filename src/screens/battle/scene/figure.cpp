/*
 * Shows a unit on the field and plays what the battle orders. Strikes hang on the sprite's events:
 * strike stores a blow, and unit_sprite_listner lets it fall at the damage frame and returns to
 * the rest sequence at the end. The figure also registers a drop target for magic, whose handlers
 * light the aura, and withdraws it on death.
 */
#include "screens/battle/scene/figure.h"

#include <cmath>

namespace quorin::battle {
namespace {

constexpr Millis frame_time = 120;
constexpr Millis effect_time = 2000;

}  // namespace

// DragManager matches drag types by equality, so a magic card finds its targets only if its drag
// has the type given here.
DragType magic_drag_type(protocol::UnitType type, bool own) {
  if (type == protocol::UnitType::turret) return own ? DragType::turret_magic : DragType::turret_op_magic;
  return own ? DragType::magic : DragType::op_magic;
}

// `rest` is kept as a bare pointer, so its text must outlive the figure.
Figure::Figure(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record,
               Build build)
    : View(stage, kit), field_(field), record_(record), corpse_time_(build.corpse_time), rest_(build.rest) {
  // Now, so that the first shot does not wait for its picture.
  if (throws()) field.sheets.shot(record);

  per_ = add<Sprite>(field.sheets.unit(record.real_card_id), std::move(build.sequences));
  // With a side of 100 and a rise of 0.8 the middle lies at y -30, so the square reaches from 80
  // above the origin to 20 below it.
  per_->fit_width(build.side).move_to(build.side / 2, (0.5 - build.rise) * build.side);
  per_->on_frame([this](const engine::SpriteEvent& event) { unit_sprite_listner(event); });
  aura_ = add_image(build.aura_picture, Rect::around(feet(), build.aura));
  aura_->to_back().hide();

  const bool is_warrior = build.type == protocol::UnitType::warrior;
  hp_line_ = add<HpLine>(kit, field.style, is_own(), is_warrior ? record.start_health : record.health);
  hp_line_->change_hp(record.health);
  hp_line_->set_x(build.side / 2);

  add_magic_place(build.type);
  field.sounds.born(build.type, is_own());
}

engine::Sequence Figure::action(std::string name, const std::vector<int>& frames, bool loops) {
  // Five frames last 600 ms.
  return {std::move(name), frames, frame_time * std::ssize(frames), loops};
}

Rect Figure::body() const {
  return bounding(transform()(per_->bounds()));
}

Point Figure::muzzle() const {
  // The record gives percentages of the square: a shot_width of 80 means 0.8 from the left, or 0.2
  // when the sprite is mirrored.
  const double across = record_.shot_width / 100;
  return body().at({per_->x_scale() < 0 ? 1 - across : across, record_.shot_height / 100});
}

void Figure::play_sprite(std::string_view sequence) {
  blow_.reset();
  per_->play(sequence);
}

void Figure::strike(Action blow) {
  play_sprite("battle");
  play_shot_sound();
  // Set after play_sprite, which clears any blow. Even an empty action marks a strike under way,
  // so the figure still comes to rest.
  blow_ = std::move(blow);
}

Millis Figure::strike_period() const {
  // From seconds to milliseconds: 1.25 gives 1250.
  return std::lround(1000 * record_.shoot_speed);
}

void Figure::unit_sprite_listner(const engine::SpriteEvent& event) {
  // Without a strike the events are ignored, so other sequences do not lead to the rest one.
  if (!blow_) return;
  if (event.kind == engine::SpriteEvent::Kind::ended) play_sprite(rest_);
  else if (event.frame == record_.damage_start_frame && *blow_) (*blow_)();
}

void Figure::shoot(ShotRecord shot) const try {
  // Added to the scrolled field and not to the figure, so that hiding the figure does not hide the
  // shot.
  field_.scroll->add<Shot>(field_.sheets.shot(record_), std::move(shot));
} catch (...) {
  errors_.report("Shot._Create");
}

void Figure::draw_damage(double liveCurent) {
  if (liveCurent > 0) hp_line_->change_hp(liveCurent);
  else if (!death_) make_dead();
}

// A blow under way falls with the one who struck it; a shot already thrown flies on.
void Figure::make_dead() {
  // Must come before `death_` is set, since glow ignores the dead.
  glow({});
  death_ = true;
  blow_.reset();
  hp_line_->hide_hp();
  field_.DragMgr.unregister(magic_place_);
  after(corpse_time_, [this] {
    per_->pause();
    hide();
  });
}

void Figure::glow(std::optional<Color> color) {
  // A drag already on this figure when it dies may still send it dragExit, which must not light
  // the aura again.
  if (!death_) aura_->set_color(color.value_or(Color::white)).set_visible(color.has_value());
}

void Figure::sprite_magic(const std::string& effect) try {
  const engine::ImageSheet& sheet = field_.sheets.effect(effect);
  Handle<Sprite>& sprite = magic_[effect];
  // The same effect starts over, while different ones may play together.
  sprite.remove();
  sprite = add<Sprite>(sheet, std::vector{whole_sheet(sheet, "magic", effect_time, false)});
  sprite->fit_width(per_->width()).move_to(per_->position());
  // The handle is captured by value, so the end of this sprite does not remove a later one under
  // the same name.
  sprite->on_frame([sprite](const engine::SpriteEvent& event) {
    if (event.kind == engine::SpriteEvent::Kind::ended) sprite.remove();
  });
  sprite->play("magic");
} catch (...) {
  errors_.report("Battle.magic_stack:sprite_magic");
}

void Figure::add_magic_place(protocol::UnitType type) {
  // A third of the sprite's width, so that neighbours in a crowd overlap less.
  magic_place_ =
      add_rect(Rect::around(per_->position(), {per_->width() / 3, per_->height()}), Color::transparent);
  const auto enter = [this](const DragEvent&) {
    glow(field_.aura_color);
    field_.DragMgr.acceptDragDrop();
  };
  // There is no dragDrop handler: the drop is read from the manager's `mark`, which gives this id.
  field_.DragMgr.register_({.display = magic_place_,
                            .drag_type = magic_drag_type(type, is_own()),
                            .id = id(),
                            .dragStart = [this](const DragEvent&) { glow(Color::white); },
                            .dragEnter = enter,
                            .dragExit = [this](const DragEvent&) { glow(Color::white); },
                            .dragStop = [this](const DragEvent&) { glow({}); }});
}

}  // namespace quorin::battle
