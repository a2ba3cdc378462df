#pragma once

#include <array>

#include "voice.h"

namespace drophop::synth {

using Stereo = std::array<Signal, 2>;

// The finished clip, at its loudness and safely below full scale.
Stereo MixDown(const Clip& clip);

}  // namespace drophop::synth
