/*
 * Turns recipe text into clips, line by line. The first word picks what a line defines, and a line
 * with no known first word is read as notes. Settings go straight into the new object through a
 * map from names to pointers. Parts and notes attach to the last clip and part begun, so the order
 * of lines matters. Faults are runtime errors, to which Read adds the file and line.
 */
#include "recipe.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace drophop::synth {
namespace {

constexpr double SoftLevel = 0.5;

using Settings = std::map<std::string, double*>;

void Require(bool condition, const std::string& fault) {
  if (!condition) throw std::runtime_error(fault);
}

template <class Value>
Value Next(std::istream& words) {
  Value value{};
  Require(static_cast<bool>(words >> value), "a value is missing");
  return value;
}

template <class Value>
const Value& Named(const std::map<std::string, Value>& known, const std::string& name) {
  // Checked here because `at` would throw a logic error, which Read does not catch.
  Require(known.contains(name), "unknown word " + name);
  return known.at(name);
}

void ReadSettings(std::istream& words, const Settings& settings) {
  for (std::string name; words >> name;) *Named(settings, name) = Next<double>(words);
}

Instrument ReadInstrument(std::istream& words) {
  Instrument instrument;
  const Settings settings{{"attack", &instrument.attack},   {"release", &instrument.release},
                          {"bend", &instrument.bend},       {"bendTime", &instrument.bendTime},
                          {"vibrato", &instrument.vibrato}, {"vibratoRate", &instrument.vibratoRate}};
  for (std::string name; words >> name;) {
    if (name == "sine" || name == "noise") {
      // Braces evaluate from left to right, so the words are taken as ratio, level, decay and, for
      // noise alone, resonance.
      instrument.layers.push_back(
          {Next<double>(words), Next<double>(words), Next<double>(words), name == "noise" ? Next<double>(words) : 0});
    } else {
      *Named(settings, name) = Next<double>(words);
    }
  }
  return instrument;
}

// "C4" is 60; "F#4" and "Gb4" are 66.
int Pitch(const std::string& name) {
  // The place in the string is the semitone: C 0, D 2, E 4, F 5. "F#4" then gives 12 * 5 + 5 + 1 =
  // 66.
  const size_t semitone = std::string_view("C.D.EF.G.A.B").find(name[0]);
  const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
  // A middle character other than # or b leaves the accidental at 0, and the length test then
  // refuses the name.
  Require(name.size() == (accidental ? 3u : 2u) && std::isupper(name[0]) && semitone != std::string_view::npos &&
              std::isdigit(name.back()),
          "not a note: " + name);
  return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

}  // namespace

void RecipeBook::Read(const std::string& path) {
  std::ifstream file(path);
  Require(file.is_open(), "cannot read " + path);
  int number = 1;
  for (std::string line; std::getline(file, line); ++number) {
    try {
      if (!line.starts_with('#')) ReadLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
    }
  }
}

void RecipeBook::ReadLine(const std::string& line) {
  std::istringstream words(line.substr(0, line.find(" = ")));
  std::string word;
  if (!(words >> word)) return;
  const size_t equals = line.find(" = ");
  const std::string afterEquals = equals == std::string::npos ? "" : line.substr(equals + 3);

  if (word == "instrument") {
    // Read in a statement of its own: the right side of an assignment runs first and would take
    // the name for a setting.
    const auto name = Next<std::string>(words);
    instruments[name] = ReadInstrument(words);
  } else if (word == "chord") {
    // Kept as text, so a bad note in a chord is reported where the chord is played.
    chords[Next<std::string>(words)] = afterEquals;
  } else if (word == "clip") {
    Clip& clip = clips.emplace_back(Clip{Next<std::string>(words)});
    ReadSettings(words, {{"step", &clip.step},
                         {"swing", &clip.swing},
                         {"bars", &clip.bars},
                         {"loudness", &clip.loudness},
                         {"room", &clip.room}});
  } else if (word == "part") {
    Require(!clips.empty(), "a part outside a clip");
    // The part holds a copy of the instrument; defining that name again later leaves it unchanged.
    Part& part = clips.back().parts.emplace_back(Part{Named(instruments, Next<std::string>(words))});
    ReadSettings(words, {{"level", &part.level},
                         {"pan", &part.pan},
                         {"echo", &part.echo},
                         {"from", &part.fromBar},
                         {"times", &part.times},
                         {"speed", &part.speed}});
    ReadLine(afterEquals);
  } else {
    Require(!clips.empty() && !clips.back().parts.empty(), "notes outside a part");
    do {
      ReadStep(word, clips.back().parts.back());
    } while (words >> word);
  }
}

void RecipeBook::ReadStep(const std::string& word, Part& part) const {
  if (word == "|") return Require(part.steps % StepsPerBar == 0, "a bar does not have eight steps");
  if (word == "-") {
    // Adds one step to the notes that end right here. "C4 -" gives a note of length 2; after a
    // rest no note ends here, so a hold is then silent.
    for (Note& note : part.notes) note.length += note.start + note.length == part.steps;
  } else if (word != ".") {
    const bool isSoft = word.ends_with('?');
    const std::string name = word.substr(0, word.size() - isSoft);
    // A chord's name goes before a note's; otherwise the word itself is the notes, such as C4+E4.
    std::istringstream notes(chords.contains(name) ? chords.at(name) : name);
    for (std::string note; std::getline(notes, note, '+');) {
      part.notes.push_back({part.steps, 1, Pitch(note), isSoft ? SoftLevel : 1});
    }
  }
  ++part.steps;
}

}  // namespace drophop::synth
