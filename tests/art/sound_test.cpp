/*
 * Follows a score from its text to notes, and from notes to samples. The sample tests play the
 * first score of a text on a single sine instrument called tone, so their voices must use that
 * name.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "sound/mix.h"

namespace quorin::art {
namespace {

using testing::ElementsAre;
using testing::Field;

Pcm perform_text(const std::string& text) {
  return perform(read_scores(text).at(0), read_orchestra("tone sine 1 1 .01 1 1 .2 1 1 8 8 0"));
}

TEST(Score, APatternFollowsTheChordsThroughItsBars) {
  const Score score =
      read_scores("sound a bar=4 bars=3\nchords G C Am\ntone from=2 root=E3 : 1! - . 3").at(0);
  const auto note = [](int key, int start, int length) {
    return AllOf(Field(&Note::key, key), Field(&Note::start, start), Field(&Note::length, length));
  };
  // With four steps a bar, from=2 starts at step 4. Degrees 1 and 3 give 60 and 64 over C, then 57
  // and 60 over Am. The dash stretches a note to two steps and the dot is a rest.
  EXPECT_THAT(score.voices.at(0).notes,
              ElementsAre(note(60, 4, 2), note(64, 7, 1), note(57, 8, 2), note(60, 11, 1)));
}

TEST(Score, SlipsOfThePenAreRefused) {
  for (const char* text : {"tone : A4", "sound a\ntone : H4", "sound a stpe=1", "sound a\nkazoo : A4",
                           "sound a bar=2\ntone : A4 | A4", "sound a bar=2 bars=2\ntone : A4 A4 A4"}) {
    EXPECT_THROW(perform_text(text), std::runtime_error) << text;
  }
}

TEST(Mix, ALoopIsItsBarsLongAndRingsOnIntoItsStart) {
  const Pcm pcm = perform_text("sound a step=.25 bar=2 bars=1\ntone : . A4");
  // Two steps of .25 s make half a second. A4 starts on the second step, so sound in the first 200
  // samples can only be its tail wrapped round.
  ASSERT_EQ(pcm.samples.size(), sample_rate / 2);
  EXPECT_GT(*std::max_element(pcm.samples.begin(), pcm.samples.begin() + 200), 0.05f);
  EXPECT_NEAR(pcm.samples.front(), pcm.samples.back(), 0.02f);
}

TEST(Mix, LoudnessIsCommonAndNeverClips) {
  const auto peak = [](const std::string& text) { return std::ranges::max(perform_text(text).samples); };
  EXPECT_NEAR(peak("sound a\ntone level=.1 : A4"), peak("sound a\ntone level=9 : A4"), 0.001f);
  EXPECT_LE(peak("sound a gain=40\ntone : A4"), peak_limit + 0.001f);
}

}  // namespace
}  // namespace quorin::art
