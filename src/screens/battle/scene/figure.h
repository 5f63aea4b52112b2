// What warriors and turrets have in common on the field: a sprite, a health bar, an aura and magic's effects.
// A figure decides nothing; whoever runs the battle tells it what to show.
#pragma once

#include "screens/battle/scene/battlefield.h"
#include "screens/battle/scene/hp_line.h"
#include "screens/battle/scene/shot.h"

namespace quorin::battle {

inline constexpr Color healing_aura{0, 255, 0};
inline constexpr Color harming_aura{255, 0, 0};

class Figure : public ui::View {
 public:
  const protocol::UnitRecord& record() const { return record_; }
  int id() const { return record_.object_id; }
  bool is_own() const { return record_.player_id == field_.player_id; }
  bool throws() const { return !record_.shot_file_name.empty(); }
  bool dead() const { return death_; }

  const Sprite& sprite() const { return *per_; }
  const HpLine& hp_line() const { return *hp_line_; }
  const Image& aura() const { return *aura_; }

  // The sprite's square, and the point of it where shots leave, in the field's coordinates.
  Rect body() const;
  Point muzzle() const;

  void play_sprite(std::string_view sequence);
  void play_shot_sound() const { field_.sounds.shot(record_.sound_file_name); }
  // Plays "battle" with its sound, lets `blow` fall at the damage frame, and comes to rest. A sequence that
  // is played meanwhile cuts it short.
  void strike(Action blow);
  Millis strike_period() const;
  // Throws its projectile across the field.
  void shoot(ShotRecord shot) const;

  // Shows a health above 0 on the bar, and dies of any other.
  void draw_damage(double liveCurent);
  // The dead are no target for magic, and are hidden after a while.
  virtual void make_dead();

  // Lights its aura, or with nothing puts it out.
  void glow(std::optional<Color> color);
  // Plays an effect whose sheet is loaded.
  void sprite_magic(const std::string& effect);

 protected:
  struct Build {
    protocol::UnitType type;
    double side;  // Of the sprite.
    double
        rise;  // How much of the sprite's height lies above the figure's origin, which is on its left edge.
    const char* aura_picture;
    Size aura;
    Millis corpse_time;
    const char* rest;  // The sequence that follows a strike.
    std::vector<engine::Sequence> sequences;
  };

  Figure(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record, Build build);

  static engine::Sequence action(std::string name, const std::vector<int>& frames, bool loops);
  // Where it touches the ground, in its own coordinates.
  Point feet() const { return per_->bounds().at({0.5, 0.75}); }

  Battlefield& field_;
  Handle<Image> aura_;
  Handle<Sprite> per_;
  Handle<HpLine> hp_line_;

 private:
  void add_magic_place(protocol::UnitType type);
  void unit_sprite_listner(const engine::SpriteEvent& event);

  protocol::UnitRecord record_;
  Millis corpse_time_;
  const char* rest_;
  std::optional<Action> blow_;  // Of the strike under way.
  Handle<Shape> magic_place_;
  std::map<std::string, Handle<Sprite>> magic_;
  bool death_ = false;
};

// The drags of the magic that is meant for such a unit.
DragType magic_drag_type(protocol::UnitType type, bool own);

}  // namespace quorin::battle
