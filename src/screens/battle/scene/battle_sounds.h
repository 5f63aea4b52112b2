// The sounds of a battle. Each is loaded when it is first needed, and then kept.
#pragma once

#include <map>
#include <string>

#include "core/sounds.h"
#include "protocol/battle_records.h"

namespace quorin::battle {

// A number outside its table plays nothing.
class BattleSounds {
 public:
  static constexpr int fon_count = 3;

  BattleSounds(core::Sounds& sounds, core::ErrorReport& errors) : sounds_(sounds), errors_(errors) {}

  void shot(int sound_file_name);
  void tower_hit(int player_id);
  void born(protocol::UnitType type, bool own);
  void start_battle(int channel);
  // Loops on the music's channel.
  void fon(int number);

  // A warrior starts (1) or stops (-1) walking. However many walk, the steps of three are heard.
  void play_steps_sound(int delta);

 private:
  int play(const std::string& file, core::SoundRecord how = {});

  core::Sounds& sounds_;
  core::ErrorReport& errors_;
  std::map<std::string, core::Sound> loaded_;
  std::vector<int> steps_sounds_;  // A channel, or 0, for each walker.
};

}  // namespace quorin::battle
