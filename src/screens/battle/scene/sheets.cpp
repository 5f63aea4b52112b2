/*
 * Keeps the sheets in three maps: units by id, effects by name and the rest by path. Units and
 * effects have to be loaded before they are asked for, while the others load on demand. Nothing is
 * erased, and a std::map does not move its entries, so a returned reference holds as long as the
 * Sheets object.
 */
#include "screens/battle/scene/sheets.h"

#include <fmt/core.h>

#include <stdexcept>

namespace quorin::battle {
namespace {

constexpr double effect_frame_size = 170;
constexpr double shot_frame_size = 64;
constexpr double site_frame_size = 170;
constexpr int site_frame_count = 10;

const engine::ImageSheet& loaded(const auto& sheets, const auto& key) {
  const auto found = sheets.find(key);
  // Asking for a sheet that was not loaded is an error that names the key.
  if (found == sheets.end()) throw std::runtime_error(fmt::format("the battle has no sheet {}", key));
  return found->second;
}

}  // namespace

std::string effect_name(const std::string& parameter, int index_of_damage, protocol::UnitType unit_type) {
  // Only -1 gives a minus: "speed" with 1 for a unit that is no turret becomes "speed+".
  return (unit_type == protocol::UnitType::turret ? "turrets_" : "") + parameter +
         (index_of_damage == -1 ? "-" : "+");
}

engine::Sequence whole_sheet(const engine::ImageSheet& sheet, std::string name, Millis time, bool loops) {
  return {std::move(name), engine::frame_range(1, sheet.frame_count()), time, loops};
}

void Sheets::load_sprites(const protocol::UnitSheet& record) {
  const double side = record.frame_size;
  // For an id already present nothing is built, and the first record stands.
  sprite_array_.try_emplace(record.id, stage_,
                            fmt::format("images/game/battle/units/{}/{}.png", record.deck, record.file),
                            Size{side, side}, record.frame_count);
}

void Sheets::load_magic_sprites(const protocol::BattleMagic& record) {
  // The name is both the key and the file's name, so cards with the same effect share one sheet,
  // cut by the first record's frame count.
  const std::string name = effect_name(record.parameter_name, record.index_of_damage, record.unit_type);
  magic_sprite_array_.try_emplace(name, stage_, fmt::format("images/game/battle/magic_effects/{}.png", name),
                                  Size{effect_frame_size, effect_frame_size}, record.magic_frame_count);
}

const engine::ImageSheet& Sheets::unit(int real_card_id) const {
  return loaded(sprite_array_, real_card_id);
}

const engine::ImageSheet& Sheets::effect(const std::string& name) const {
  return loaded(magic_sprite_array_, name);
}

const engine::ImageSheet& Sheets::shot(const protocol::UnitRecord& shooter) {
  return by_path(fmt::format("images/game/battle/shots/{}/{}.png", shooter.deck_id, shooter.shot_file_name),
                 shot_frame_size, shooter.shot_count);
}

const engine::ImageSheet& Sheets::building_site() {
  return by_path("images/game/battle/tower_build_ready.png", site_frame_size, site_frame_count);
}

const engine::ImageSheet& Sheets::by_path(const std::string& path, double frame_size, int frame_count) {
  // The path serves as key and as source; first->second is the entry, whether new or found.
  return others_.try_emplace(path, stage_, path, Size{frame_size, frame_size}, frame_count).first->second;
}

}  // namespace quorin::battle
