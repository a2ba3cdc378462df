#pragma once

#include <map>
#include <string>
#include <vector>

// The recipe language is described in data/sound/README.md. Times are in seconds and pitches are MIDI note numbers.
namespace drophop::synth {

// A sine, or a band of noise, at a multiple of the note's frequency.
struct Layer {
  double ratio = 1;
  double level = 1;
  // The time in which it falls to about a third.
  double decay = 1;
  // Zero for a sine; for noise, the larger the narrower its band.
  double resonance = 0;
};

struct Instrument {
  std::vector<Layer> layers;
  double attack = 0.002;
  double release = 0.1;
  // A note starts `bend` semitones off and closes in on its pitch with the time constant `bendTime`.
  double bend = 0;
  double bendTime = 0.05;
  // In semitones and hertz.
  double vibrato = 0;
  double vibratoRate = 5;
};

// `start` and `length` are in steps.
struct Note {
  int start;
  int length;
  int pitch;
  double level;
};

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
  int steps = 0;
  double level = 1;
  double pan = 0;
  double echo = 0;
  double fromBar = 0;
  double times = 1;
  // Steps of this part to one step of the clip.
  double speed = 1;
};

struct Clip {
  std::string name;
  std::vector<Part> parts;
  double step = 0.06;
  // The share of a step by which every second step is late.
  double swing = 0;
  // The length of the loop; zero for a clip that plays once.
  double bars = 0;
  // Of the loudest tenth of a second, in decibels below full scale.
  double loudness = -18;
  double room = 0.1;
};

constexpr int StepsPerBar = 8;

// Collects the clips of several files. A file may use the instruments and chords of those read before it.
class RecipeBook {
 public:
  // Throws an error that names the file and the line.
  void Read(const std::string& path);
  const std::vector<Clip>& Clips() const { return clips; }

 private:
  void ReadLine(const std::string& line);
  void ReadStep(const std::string& word, Part& part) const;

  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::string> chords;
  std::vector<Clip> clips;
};

}  // namespace drophop::synth
