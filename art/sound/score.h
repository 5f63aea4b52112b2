// A score: the notes of one effect or tune. README.md explains the notation.
#pragma once

#include <string>
#include <vector>

namespace quorin::art {

struct Note {
  int key;     // In semitones; 69 is A4.
  int start;   // In steps.
  int length;  // In steps.
  float force;

  bool operator==(const Note&) const = default;
};

struct Voice {
  std::string instrument;
  float level = 1;
  float pan = 0;  // From -1, left, to 1.
  std::vector<Note> notes;
};

struct Score {
  std::string name;
  std::string text;    // Its own lines of the file.
  float step = 0.05f;  // Seconds.
  int bar = 0;         // Steps in a bar, if it has bars.
  int bars = 0;        // The length of a loop; 0 for a sound that ends.
  float room = 0.1f;   // How much of it echoes.
  float gain = 0;      // Decibels above the common loudness.
  std::vector<Voice> voices;
};

// Throws, naming the score, at anything it cannot read and at a bar of the wrong length.
std::vector<Score> read_scores(const std::string& text);

}  // namespace quorin::art
