/*
 * Reads the notation of scores into voices and notes. The text is cut into sections, one for each
 * `sound` line, and a section is read from the top: the settings first, because voices are
 * measured against its bars, then chords and voices in the order they stand. A voice repeats its
 * pattern of steps until its bars are full, and each step becomes notes, a longer hold or a rest.
 * Errors thrown while a section is read are passed on with its first line in front.
 */
#include "sound/score.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "sound/words.h"

namespace quorin::art {
namespace {

constexpr int octave = 12;
constexpr float unstressed = 0.72f;

const std::map<std::string, int> pitch_classes = {
    {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5}, {"F#", 6},
    {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

// Semitones above a major chord's root.
const std::map<std::string, int> degrees = {{"1", 0}, {"3", 4}, {"5", 7}, {"8", 12}, {"10", 16}, {"12", 19}};

int look_up(const std::map<std::string, int>& table, const std::string& word) {
  const auto found = table.find(word);
  if (found == table.end()) throw std::runtime_error("'" + word + "' names no pitch");
  return found->second;
}

int key_of(const std::string& name) {
  // The octave is the last character alone, a single digit. A4 gives 9 + 5 * 12 = 69, and C#4
  // gives 61.
  const int number = static_cast<int>(number_in(name.substr(name.size() - 1)));
  return look_up(pitch_classes, name.substr(0, name.size() - 1)) + (number + 1) * octave;
}

// A degree of `chord`, whose root lies in the octave from `lowest` up.
int key_in_chord(const std::string& degree, const std::string& chord, int lowest) {
  const bool minor = chord.ends_with('m');
  const int pitch_class = look_up(pitch_classes, chord.substr(0, chord.size() - minor));
  // Adding an octave before the remainder keeps the difference from going negative. From G3, which
  // is 55, a C chord has its root at 55 + (0 + 12 - 7) % 12 = 60.
  const int root = lowest + (pitch_class + octave - lowest % octave) % octave;
  const int interval = look_up(degrees, degree);
  // A minor chord lowers its third by a semitone, and the tenth with it, as 16 % 12 is 4 too.
  return root + interval - (minor && interval % octave == degrees.at("3"));
}

// The `name=value` words of a line.
class Settings {
 public:
  explicit Settings(std::span<const std::string> words) {
    for (const std::string& word : words) {
      const std::size_t sign = word.find('=');
      // Without a '=' the position is npos, and npos + 1 wraps to 0, so the word becomes both name
      // and value. A name given twice keeps its last value.
      values_[word.substr(0, sign)] = word.substr(sign + 1);
    }
  }

  std::string take(const std::string& name, const std::string& otherwise) {
    const auto entry = values_.extract(name);
    return entry ? entry.mapped() : otherwise;
  }

  template <class Number>
  void read(const std::string& name, Number& number) {
    // Extracting removes the entry, so what remains for check_all_read is a name that nobody asked
    // for. A setting that is absent leaves the number at its default.
    if (const auto entry = values_.extract(name)) number = static_cast<Number>(number_in(entry.mapped()));
  }

  void check_all_read() const {
    if (!values_.empty()) throw std::runtime_error("there is no setting " + values_.begin()->first);
  }

 private:
  std::map<std::string, std::string> values_;
};

// The steps without their bar lines, each of which must stand at the end of a bar.
Line steps_of(std::span<const std::string> words, int bar) {
  Line steps;
  for (const std::string& word : words) {
    // Zero steps count as the end of a bar, so a line may open with a bar line, as continued lines
    // do.
    if (word != "|") {
      steps.push_back(word);
    } else if (bar == 0 || steps.size() % bar != 0) {
      throw std::runtime_error(fmt::format("a bar line is out of place after step {}", steps.size()));
    }
  }
  if (steps.empty()) throw std::runtime_error("a voice has no notes");
  return steps;
}

std::vector<Note> notes_of(std::string step, int start, const std::string& chord, int lowest) {
  const bool stressed = step.ends_with('!');
  if (stressed) step.pop_back();
  std::vector<Note> notes;
  std::istringstream names(step);
  for (std::string name; std::getline(names, name, '+');) {
    // Degrees such as 5 depend on the chord; other names, such as G3, are fixed keys.
    const int key = degrees.contains(name) ? key_in_chord(name, chord, lowest) : key_of(name);
    notes.push_back({key, start, 1, stressed ? 1 : unstressed});
  }
  return notes;
}

Voice read_voice(const Line& line, const Score& score, const Line& chords) {
  const auto colon = std::find(line.begin() + 1, line.end(), ":");
  if (colon == line.end()) throw std::runtime_error("the voice " + line[0] + " has no ' : '");

  Voice voice;
  voice.instrument = line[0];
  int from = 1;
  int to = score.bars;
  Settings settings({line.begin() + 1, colon});
  settings.read("level", voice.level);
  settings.read("pan", voice.pan);
  settings.read("from", from);
  settings.read("to", to);
  const int lowest = key_of(settings.take("root", "C3"));
  settings.check_all_read();

  const Line steps = steps_of({colon + 1, line.end()}, score.bar);
  const int first = (from - 1) * score.bar;
  // `from` and `to` count bars from 1, and `to` is included. With 16 steps in a bar, bars 3 to 4
  // start at step 32 and last 32 steps, so a pattern of 16 is played twice.
  const int count = score.bars > 0 ? to * score.bar - first : static_cast<int>(steps.size());
  if (count % steps.size() != 0) throw std::runtime_error("the voice " + line[0] + " does not fill its bars");

  std::size_t sounding = 0;  // The notes from this one on can still be held.
  for (int i = 0; i < count; ++i) {
    const std::string& step = steps[i % steps.size()];
    if (step == "-") {
      // Lengthens the whole last step, a chord included. After a rest the span is empty and
      // nothing grows; at the start of a repeat it holds on the notes that ended the previous
      // pass.
      for (Note& note : std::span(voice.notes).subspan(sounding)) ++note.length;
      continue;
    }
    sounding = voice.notes.size();
    if (step == ".") continue;
    // Chords change once a bar, counted from the start of the score and not from the voice's first
    // bar, and start over when they run out.
    const std::string chord = chords.empty() ? "C" : chords[(first + i) / score.bar % chords.size()];
    std::ranges::copy(notes_of(step, first + i, chord, lowest), std::back_inserter(voice.notes));
  }
  return voice;
}

Score read_score(const std::vector<Line>& lines) try {
  Score score;
  // The checked access throws when the name is missing, which also makes the `begin() + 2` below
  // valid.
  score.name = lines[0].at(1);
  Settings settings({lines[0].begin() + 2, lines[0].end()});
  settings.read("step", score.step);
  settings.read("bar", score.bar);
  settings.read("bars", score.bars);
  settings.read("room", score.room);
  settings.read("gain", score.gain);
  settings.check_all_read();

  Line chords;
  for (const Line& line : std::span(lines).subspan(1)) {
    if (line[0] != "chords") {
      score.voices.push_back(read_voice(line, score, chords));
    } else if (score.bar > 0) {
      // Replaces the chords for the voices that follow; those already read keep theirs.
      chords.assign(line.begin() + 1, line.end());
    } else {
      throw std::runtime_error("chords need bars");
    }
  }
  // Made from the cut words, so a change of comments or spacing in the file leaves it the same.
  score.text = fmt::format("{}", lines);
  return score;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", fmt::join(lines[0], " "), error.what()));
}

}  // namespace

std::vector<Score> read_scores(const std::string& text) {
  std::vector<std::vector<Line>> sections;
  for (const Line& line : lines_of(text)) {
    if (line[0] == "sound") sections.emplace_back();
    if (sections.empty()) throw std::runtime_error("a score begins with 'sound', not with " + line[0]);
    std::vector<Line>& section = sections.back();
    if (line[0] == "|") {
      // The leading bar line is kept, so steps_of checks its place as well.
      section.back().insert(section.back().end(), line.begin(), line.end());
    } else {
      section.push_back(line);
    }
  }
  std::vector<Score> scores;
  std::ranges::transform(sections, std::back_inserter(scores), read_score);
  return scores;
}

}  // namespace quorin::art
