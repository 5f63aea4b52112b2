// The sounds of a battle. Each is loaded once, and kept until the battle is over.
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

  // Loads one more of the sounds of fighting, so that none holds up the frame that needs it. False once all
  // are there.
  bool load_ahead();

  void shot(int sound_file_name);
  void tower_hit(int player_id);
  void born(protocol::UnitType type, bool own);
  void start_battle(int channel);
  // Loops on the music's channel.
  void fon(int number);

  // A warrior starts (1) or stops (-1) walking. However many walk, the steps of three are heard.
  void play_steps_sound(int delta);

 private:
  const core::Sound& load(const std::string& file, core::Sounds::Loading loading);
  int play(const std::string& file, core::SoundRecord how = {});

  core::Sounds& sounds_;
  core::ErrorReport& errors_;
  std::map<std::string, core::Sound> loaded_;
  std::vector<int> steps_sounds_;  // A channel, or 0, for each walker.
};

}  // namespace quorin::battle
