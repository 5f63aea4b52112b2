#include "baker/families.h"
#include "sound/mix.h"

namespace quorin::art {

void add_sound(Family& family) {
  const std::string& instruments = family.read("sound/instruments.txt");
  const Orchestra orchestra = read_orchestra(instruments);
  // The synthesiser's code shapes a sound as much as its score does.
  const std::string studio = instruments + family.read("sound/instrument.cpp") + family.read("sound/mix.cpp");

  for (const char* file : {"sound/interface.txt", "sound/battle.txt", "sound/music.txt"}) {
    for (const Score& score : read_scores(family.read(file))) {
      family.sound("sound/" + score.name + ".mp3", studio + score.text,
                   [=] { return perform(score, orchestra); });
    }
  }
}

}  // namespace quorin::art
