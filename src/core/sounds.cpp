/*
 * Plays sounds through the mixer, scaling each one's volume by the player's setting. The setting
 * is read when a sound starts, so a later change reaches a playing channel only through
 * apply_volume. Both play methods do nothing while AUDIO is off, and report exceptions instead of
 * passing them on, so a sound that fails does not interrupt its caller.
 */
#include "core/sounds.h"

#include "core/config.h"
#include "core/error_report.h"
#include "core/settings.h"
#include "engine/runtime.h"

namespace quorin::core {
namespace {

struct InterfaceSound {
  // A pointer to member, so that one loop can fill all the fields from the table.
  Sound Sounds::*member;
  const char* path;
};

constexpr InterfaceSound interface_sounds[] = {
    {&Sounds::slide_sound, "sound/slide/slide_1.mp3"},
    {&Sounds::button_click, "sound/click/click_2.mp3"},
    {&Sounds::exit_window, "sound/cancel/cancel_2.mp3"},
    {&Sounds::popup_open, "sound/cancel/cancel_2.mp3"},
    {&Sounds::popup_close, "sound/cancel/cancel_2.mp3"},
    {&Sounds::user_won, "sound/win/win_1.mp3"},
    {&Sounds::user_lose, "sound/lose/lose_2.mp3"},
    {&Sounds::exp_finish, "sound/count/exp-finish_1.mp3"},
    {&Sounds::exp_count, "sound/count/exp_1.mp3"},
    {&Sounds::params_count, "sound/count/exp_2.mp3"},
    {&Sounds::popup_cancel, "sound/cancel/cancel_3.mp3"},
    {&Sounds::popup_alert, "sound/alert/alert_2.mp3"},
    {&Sounds::all_magic, "sound/magic/shot_magic_3.mp3"},
};

constexpr Millis loading_delay = 10;

}  // namespace

void Sounds::load_interface_sounds() {
  for (const InterfaceSound& sound : interface_sounds) {
    // The task copies the table entry and loads one file.
    runtime_.scheduler.after(scope_, loading_delay,
                             [this, sound] { this->*sound.member = load(sound.path); });
  }
}

Sound Sounds::load(std::string_view path, Loading loading) const {
  return runtime_.mixer.load(path, loading);
}

// With AUDIO off, oncomplete is dropped without being called.
int Sounds::play_sound_new(SoundRecord record) try {
  if (!config_.AUDIO) return 0;
  const int loops = record.oncomplete ? 0 : record.loops;
  return runtime_.mixer.play(record.file,
                             {record.chanel, loops, scaled(record.volume), std::move(record.oncomplete)});
} catch (...) {
  errors_.report("play_sound_new");
  return 0;
}

void Sounds::play_sound(std::string_view path, int channel, int loops, double volume, Loading loading,
                        const std::vector<int>& channels_to_stop) try {
  // Channel 0 plays nothing here, whereas play_sound_new hands it to the mixer.
  if (!config_.AUDIO || channel == 0) return;
  // These stop before the file is loaded, so they stay silent even if loading throws.
  for (const int other : channels_to_stop) stop(other);
  runtime_.mixer.play(load(path, loading), {channel, loops, scaled(volume)});
} catch (...) {
  errors_.report("play_sound");
}

void Sounds::stop(int channel) const {
  runtime_.mixer.stop(channel);
}

void Sounds::stop_all() const {
  runtime_.mixer.stop_all();
}

void Sounds::apply_volume(int channel) const {
  // The sound's own volume does not enter: at a setting of 40 the channel gets 0.4.
  runtime_.mixer.set_volume(channel, scaled(1));
}

double Sounds::scaled(double volume) const {
  // A volume of 0.5 at a setting of 50 gives 0.25.
  return volume * settings_.VOLUME() / 100;
}

}  // namespace quorin::core
