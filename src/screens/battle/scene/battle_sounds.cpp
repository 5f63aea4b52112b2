/*
 * Plays the sounds of a battle by short names, loading each at its first use unless load_ahead got
 * there before. Both ways go through load, which keeps one entry per file in loaded_, even for a
 * file that failed. The walkers' steps are kept as a stack of channels, so that starts and stops
 * can be matched without knowing who walks.
 */
#include "screens/battle/scene/battle_sounds.h"

#include <fmt/core.h>

#include "core/error_report.h"

namespace quorin::battle {
namespace {

constexpr int shot_sounds = 16;
constexpr std::size_t audible_walkers = 3;

std::vector<std::string> sounds_of_fighting() {
  std::vector<std::string> files{"steps/3",
                                 "unit_born/unit_born_1",
                                 "unit_born/unit_born_3",
                                 "unit_born/enemy_born_2",
                                 "unit_born/enemy_born_3",
                                 "tower_hit/1",
                                 "tower_hit/2"};
  for (int shot = 1; shot <= shot_sounds; ++shot) files.push_back(fmt::format("hit/{}", shot));
  return files;
}

}  // namespace

bool BattleSounds::load_ahead() {
  for (const std::string& file : sounds_of_fighting()) {
    // A failed file has an entry too, so it is not tried for ever. The list holds 7 + 16 = 23
    // files, so at most 23 calls return true.
    if (loaded_.contains(file)) continue;
    load(file, core::Sounds::Loading::whole);
    return true;
  }
  return false;
}

void BattleSounds::shot(int sound_file_name) {
  if (1 <= sound_file_name && sound_file_name <= shot_sounds) play(fmt::format("hit/{}", sound_file_name));
}

void BattleSounds::tower_hit(int player_id) {
  if (player_id == 1 || player_id == 2) play(fmt::format("tower_hit/{}", player_id));
}

void BattleSounds::born(protocol::UnitType type, bool own) {
  if (type == protocol::UnitType::turret) play(own ? "unit_born/unit_born_3" : "unit_born/enemy_born_3");
  else play(own ? "unit_born/unit_born_1" : "unit_born/enemy_born_2");
}

void BattleSounds::start_battle(int channel) {
  play("fight_start/fight-start_1", {.chanel = channel});
}

void BattleSounds::fon(int number) {
  if (1 <= number && number <= fon_count)
    play(fmt::format("fon/fight-music_{}", number),
         {.chanel = core::music_channel, .loops = core::endlessly});
}

void BattleSounds::play_steps_sound(int delta) {
  if (delta > 0) {
    // Five walkers leave three looping channels with two zeros on top. The zeros come off first,
    // so the sound thins out only when fewer than three still walk.
    steps_sounds_.push_back(
        steps_sounds_.size() < audible_walkers ? play("steps/3", {.loops = core::endlessly}) : 0);
  } else if (!steps_sounds_.empty()) {
    // A 0 holds no channel, so there is nothing to stop. A stop with no walker left is ignored.
    if (steps_sounds_.back() != 0) sounds_.stop(steps_sounds_.back());
    steps_sounds_.pop_back();
  }
}

// A file that fails to load is reported once, and stays silent.
const core::Sound& BattleSounds::load(const std::string& file, core::Sounds::Loading loading) {
  // An existing entry is left alone, and its sound is not loaded again. The returned reference
  // stays good as the map grows, since std::map does not move its elements.
  const auto [entry, is_new] = loaded_.try_emplace(file);
  try {
    if (is_new) entry->second = sounds_.load("sound/" + file + ".mp3", loading);
  } catch (...) {
    errors_.report("Battle.sounds");
  }
  return entry->second;
}

int BattleSounds::play(const std::string& file, core::SoundRecord how) {
  using enum core::Sounds::Loading;
  // Music is streamed and everything else is loaded whole. The choice counts only the first time a
  // file is loaded.
  how.file = load(file, how.chanel == core::music_channel ? streamed : whole);
  // An empty sound gives 0, the same value that play_steps_sound keeps for a silent walker.
  return how.file ? sounds_.play_sound_new(std::move(how)) : 0;
}

}  // namespace quorin::battle
