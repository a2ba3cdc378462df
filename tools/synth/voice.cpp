/*
 * Renders one note into a buffer of samples. The pitch curve is worked out once for the whole
 * length, then each layer adds its decaying sine or filtered noise to the sum. The attack and
 * release envelope comes last, as it scales that finished sum.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace drophop::synth {
namespace {

constexpr double Pi = std::numbers::pi;
// In turns a sample. Anything higher would fold back as a harsh, unrelated tone.
constexpr double HighestFrequency = 0.4;

// Rises smoothly from 0 to 1.
double Ramp(double share) {
  share = std::clamp(share, 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

// White noise through a state-variable band-pass filter, about as loud as a sine whatever its band.
class NoiseBand {
 public:
  double Next(double frequency, double resonance) {
    const double white = 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1;
    // The tangent puts the filter's peak on the requested frequency. It blows up at 0.5, so
    // AddLayer caps the frequency first.
    const double g = std::tan(Pi * frequency);
    const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / resonance));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    // Peak gain equals the resonance and bandwidth is frequency / resonance, so noise power grows
    // with their product.
    return band * std::sqrt(0.3 / (frequency * resonance));
  }

 private:
  // The fixed seed makes a note render the same every time.
  std::minstd_rand generator{12345};
  double bandState = 0;
  double lowState = 0;
};

// The note's frequency at each sample, in turns a sample.
std::vector<double> PitchCurve(const Instrument& instrument, int pitch, size_t frames) {
  std::vector<double> curve(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
    const double vibrato = instrument.vibrato * std::sin(2 * Pi * instrument.vibratoRate * time);
    // Bend and vibrato are in semitones: pitch 69 gives 440 Hz, 81 gives 880.
    curve[i] = 440 * std::exp2((pitch - 69 + bend + vibrato) / 12) / SampleRate;
  }
  return curve;
}

void AddLayer(const Layer& layer, const std::vector<double>& curve, Signal& note) {
  constexpr double Inaudible = 1e-5;
  // Brings the level down to 1/e after `decay` seconds.
  const double fall = std::exp(-1 / (layer.decay * SampleRate));
  NoiseBand noise;
  double level = layer.level;
  double phase = 0;
  for (size_t i = 0; i < note.size() && level > Inaudible; ++i, level *= fall) {
    const double frequency = curve[i] * layer.ratio;
    // Summing steps keeps the wave continuous while the pitch moves.
    phase += frequency;
    if (layer.resonance > 0) {
      note[i] += static_cast<float>(level * noise.Next(std::min(frequency, HighestFrequency), layer.resonance));
    } else if (frequency < HighestFrequency) {
      note[i] += static_cast<float>(level * std::sin(2 * Pi * phase));
    }
  }
}

}  // namespace

Signal PlayNote(const Instrument& instrument, int pitch, double seconds) {
  Signal note(Frames(seconds + instrument.release));
  const std::vector<double> curve = PitchCurve(instrument, pitch, note.size());
  for (const Layer& layer : instrument.layers) AddLayer(layer, curve, note);
  for (size_t i = 0; i < note.size(); ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    // The second ramp is clamped to 1 until `seconds`, then falls to 0 over the release.
    note[i] *= static_cast<float>(Ramp(time / instrument.attack) * Ramp(1 - (time - seconds) / instrument.release));
  }
  return note;
}

}  // namespace drophop::synth
