#pragma once

#include <vector>

#include "recipe.h"

namespace drophop::synth {

constexpr int SampleRate = 44100;

using Signal = std::vector<float>;

inline size_t Frames(double seconds) { return static_cast<size_t>(seconds * SampleRate + 0.5); }

// One note held for `seconds`, and its release. It starts and ends in silence.
Signal PlayNote(const Instrument& instrument, int pitch, double seconds);

}  // namespace drophop::synth
