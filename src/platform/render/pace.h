#pragma once

namespace drophop {

// What a frame does about the pictures that it would have to rasterise first.
enum class Pace {
  // It rasterises them all.
  Complete,
  // When that takes too long, it leaves what is still fading in to the next frames, so a new page opens without a jolt.
  Smooth,
};

}  // namespace drophop
