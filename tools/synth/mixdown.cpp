#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drophop::synth {
namespace {

constexpr double TailSeconds = 2.5;
constexpr float HighestPeak = 0.7f;

void Add(Signal& mix, const Signal& signal, size_t start, double level) {
  mix.resize(std::max(mix.size(), start + signal.size()));
  for (size_t i = 0; i < signal.size(); ++i) mix[start + i] += static_cast<float>(level) * signal[i];
}

double TimeOf(double step, const Clip& clip) {
  const double fromBeat = 1 - std::abs(std::fmod(step, 2) - 1);
  return (step + clip.swing * fromBeat) * clip.step;
}

Signal PlayPart(const Part& part, const Clip& clip) {
  Signal signal;
  std::map<std::pair<int, size_t>, Signal> played;  // by pitch and frames held
  for (int pass = 0; pass < part.times; ++pass) {
    for (const Note& note : part.notes) {
      const double step = part.fromBar * StepsPerBar + (pass * part.steps + note.start) / part.speed;
      const double start = TimeOf(step, clip);
      const double seconds = TimeOf(step + note.length / part.speed, clip) - start;
      Signal& sound = played[{note.pitch, Frames(seconds)}];
      if (sound.empty()) sound = PlayNote(part.instrument, note.pitch, seconds);
      Add(signal, sound, Frames(start), note.level * part.level);
    }
  }
  return signal;
}

// Places a part between the speakers, with echoes three steps apart that bounce from side to side.
void AddPart(Stereo& mix, const Part& part, const Clip& clip) {
  constexpr int Echoes = 3;
  const Signal signal = PlayPart(part, clip);
  const double angle = (part.pan + 1) * std::numbers::pi / 4;
  Add(mix[0], signal, 0, std::cos(angle));
  Add(mix[1], signal, 0, std::sin(angle));
  // With swing, three steps on is off the grid; two steps on never is.
  const double gap = (clip.swing > 0 ? 2 : 3) * clip.step;
  for (int echo = 1; echo <= Echoes && part.echo > 0; ++echo) {
    Add(mix[echo % 2], signal, Frames(echo * gap), std::pow(part.echo, echo));
  }
}

// A small room: damped feedback delays side by side, then two all-pass stages that blur them.
Signal Reverberation(const Signal& dry, size_t extraDelay) {
  constexpr float Feedback = 0.74f, Damping = 0.45f, Blur = 0.5f;
  Signal wet(dry.size());
  for (const size_t length : {1153, 1277, 1399, 1523, 1637, 1759}) {
    Signal delay(length + extraDelay);
    float damped = 0, rumble = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& cell = delay[i % delay.size()];
      wet[i] += cell / 3;
      damped = std::lerp(cell, damped, Damping);
      rumble = std::lerp(rumble, dry[i], 0.04f);
      cell = dry[i] - rumble + damped * Feedback;
    }
  }
  for (const size_t length : {491, 211}) {
    Signal delay(length + extraDelay);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& cell = delay[i % delay.size()];
      const float out = cell - Blur * wet[i];
      cell = wet[i] + Blur * out;
      wet[i] = out;
    }
  }
  return wet;
}

// Lays what rings past the end over the beginning, where the loop will be by then.
void CloseLoop(Signal& signal, size_t length) {
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

// The root mean square of the loudest tenth of a second, discounting the deep bass as the ear does.
double Loudness(const Stereo& mix) {
  const size_t window = Frames(0.1);
  std::vector<double> energy(mix[0].size() + 1);
  std::array<double, 2> bass{};
  double loudest = 0;
  for (size_t i = 0; i < mix[0].size(); ++i) {
    energy[i + 1] = energy[i];
    for (const size_t side : {0, 1}) {
      bass[side] = std::lerp(bass[side], mix[side][i], 0.015);
      energy[i + 1] += std::pow(mix[side][i] - bass[side], 2) / 2;
    }
    loudest = std::max(loudest, energy[i + 1] - energy[i < window ? 0 : i - window]);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void SetLoudness(Stereo& mix, double decibels) {
  float peak = 0;
  for (const Signal& side : mix) {
    for (const float sample : side) peak = std::max(peak, std::abs(sample));
  }
  const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20) / Loudness(mix)), HighestPeak / peak);
  for (Signal& side : mix) {
    for (float& sample : side) sample *= gain;
  }
}

void TrimSilence(Stereo& mix) {
  constexpr float Silence = 0.0005f;
  size_t length = mix[0].size();
  while (length > 0 && std::abs(mix[0][length - 1]) < Silence && std::abs(mix[1][length - 1]) < Silence) --length;
  for (Signal& side : mix) side.resize(length);
}

}  // namespace

Stereo MixDown(const Clip& clip) {
  Stereo mix;
  for (const Part& part : clip.parts) AddPart(mix, part, clip);
  const size_t length = std::max(mix[0].size(), mix[1].size()) + Frames(TailSeconds);
  size_t extraDelay = 0;
  for (Signal& side : mix) {
    side.resize(length);
    Add(side, Reverberation(side, extraDelay), 0, clip.room);
    extraDelay += 23;  // sets the two sides apart
    if (clip.bars > 0) CloseLoop(side, Frames(clip.bars * StepsPerBar * clip.step));
  }
  SetLoudness(mix, clip.loudness);
  if (clip.bars == 0) TrimSilence(mix);
  return mix;
}

}  // namespace drophop::synth
