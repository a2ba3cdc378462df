// Turns sound recipes into WAV files:  drophop-synth FOLDER RECIPE...

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "mixdown.h"

namespace drophop::synth {
namespace {

// Sixteen-bit stereo.
void WriteWav(const std::filesystem::path& path, const Stereo& sound) {
  constexpr int BytesPerFrame = 4;
  std::string bytes;
  const auto put = [&](auto value, int size) {
    // Lowest byte first, as WAV wants: 300 in two bytes becomes 44, 1.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  const size_t dataSize = sound[0].size() * BytesPerFrame;
  bytes += "RIFF";
  // The size of what follows this field: 36 bytes of headers and then the samples, so 100 frames
  // give 436.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // the size of the format record
  put(1, 2);   // plain samples
  put(sound.size(), 2);
  put(SampleRate, 4);
  put(SampleRate * BytesPerFrame, 4);
  put(BytesPerFrame, 2);
  put(16, 2);  // bits a sample
  bytes += "data";
  put(dataSize, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    // Left and right alternate within a frame. Samples must lie within -1 to 1 to fit; MixDown
    // holds the peak to 0.7, about 22937 here.
    for (const Signal& side : sound) put(std::lround(side[i] * INT16_MAX), 2);
  }
  std::ofstream file(path, std::ios::binary);
  // Flushed before the test, so that a full disk is noticed too.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// Reads all recipes before it writes the first file, so a faulty recipe stops the run with nothing
// written. One book takes them in the order given, because a recipe may use instruments from those
// before it.
void Run(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) throw std::runtime_error("usage: drophop-synth FOLDER RECIPE...");
  RecipeBook book;
  for (size_t i = 1; i < arguments.size(); ++i) book.Read(arguments[i]);
  const std::filesystem::path folder = arguments[0];
  std::filesystem::create_directories(folder);
  for (const Clip& clip : book.Clips()) WriteWav(folder / (clip.name + ".wav"), MixDown(clip));
}

}  // namespace
}  // namespace drophop::synth

int main(int argc, char** argv) {
  try {
    drophop::synth::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "drophop-synth: " << error.what() << '\n';
    return 1;
  }
}
