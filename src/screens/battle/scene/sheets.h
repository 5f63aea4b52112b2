// The sprite sheets of one battle. Each is loaded once, and stays loaded until the battle is over.
#pragma once

#include <map>

#include "core/vocabulary.h"
#include "engine/scene/sprite.h"
#include "protocol/battle_records.h"

namespace quorin::battle {

// As "turrets_speed-": names the sheet of a magic's effect.
std::string effect_name(const std::string& parameter, int index_of_damage, protocol::UnitType unit_type);

// A sequence through every frame of a sheet.
engine::Sequence whole_sheet(const engine::ImageSheet& sheet, std::string name, Millis time, bool loops);

// Whatever is missing, or cut otherwise than its record says, throws.
class Sheets {
 public:
  explicit Sheets(Stage& stage) : stage_(stage) {}

  void load_sprites(const protocol::UnitSheet& record);
  void load_magic_sprites(const protocol::BattleMagic& record);

  const engine::ImageSheet& unit(int real_card_id) const;
  const engine::ImageSheet& effect(const std::string& name) const;
  // These two load on first use.
  const engine::ImageSheet& shot(const protocol::UnitRecord& shooter);
  const engine::ImageSheet& building_site();

 private:
  const engine::ImageSheet& by_path(const std::string& path, double frame_size, int frame_count);

  Stage& stage_;
  std::map<int, engine::ImageSheet> sprite_array_;
  std::map<std::string, engine::ImageSheet> magic_sprite_array_;
  std::map<std::string, engine::ImageSheet> others_;
};

}  // namespace quorin::battle
