/*
 * Builds keyframe clips and plays them in ticks. Each `Animate` poses the clip at its new time,
 * then runs the cues the tick passed over, then reports the end if it was reached. `Play` only
 * poses the first frame, so a cue at 0 waits for the next `Animate`.
 */
#include "platform/tween/clip_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/ui/canvas.h"

namespace drophop {
namespace {

float ValueAt(const std::vector<Clip::Key>& keys, float time) {
  // Finds the first key later than `time`, so the divisor below is above zero even where two keys
  // share a time; there the value jumps to the later key. Linear keys (0, 0) and (2, 10) give 2.5
  // at 0.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  if (next == keys.begin()) return next->value;
  const Clip::Key& before = *std::prev(next);
  if (next == keys.end()) return before.value;
  return std::lerp(before.value, next->value, Evaluate(next->ease, (time - before.time) / (next->time - before.time)));
}

void Set(Object& object, Clip::Channel channel, float value) {
  switch (channel) {
    case Clip::Channel::X: object.position.x = value; break;
    case Clip::Channel::Y: object.position.y = value; break;
    case Clip::Channel::Scale: object.SetScale(value); break;
    case Clip::Channel::ScaleX: object.scale.x = value; break;
    case Clip::Channel::ScaleY: object.scale.y = value; break;
    case Clip::Channel::Rotation: object.rotation = value; break;
    case Clip::Channel::Alpha: object.GetOrAdd<CanvasGroup>().alpha = value; break;
    case Clip::Channel::Active: object.SetActive(value > 0.5f); break;
  }
}

}  // namespace

Clip& Clip::Track(Object& target, Channel channel, std::vector<Key> keys) {
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
    throw std::logic_error(fmt::format("a track of {} needs keys in order of time", target.Path()));
  }
  Last(keys.back().time);
  tracks.push_back({target, channel, std::move(keys)});
  return *this;
}

Clip& Clip::Cue(float time, Action action) {
  cues.emplace_back(time, std::move(action));
  return Last(time);
}

Clip& Clip::Last(float seconds) {
  length = std::max(length, seconds);
  return *this;
}

void Clip::Pose(float time) const {
  for (const KeyTrack& track : tracks) {
    if (Object* target = track.target.Get()) Set(*target, track.channel, ValueAt(track.keys, time));
  }
}

void Clip::RunCues(float from, float to) const {
  for (const auto& [time, action] : cues) {
    // Half-open, so a cue on the border between two ticks runs in just one of them.
    if (time >= from && time < to) action();
  }
}

const Clip& ClipPlayer::GetClip(const std::string& name) const {
  const auto found = clips.find(name);
  if (found == clips.end()) throw std::logic_error(fmt::format("{} has no clip \"{}\"", object.Path(), name));
  return found->second;
}

void ClipPlayer::Play(const std::string& name, bool loop) {
  playing = &GetClip(name);
  currentName = name;
  isLooping = loop;
  ticks = 0;
  playing->Pose(0);
}

void ClipPlayer::Animate() {
  if (!playing) return;
  const Clip& clip = *playing;
  const float from = static_cast<float>(ticks) * Time::Delta;
  const bool isAtEnd = ++ticks >= Time::TicksFor(clip.Length());
  // The last tick reaches to the largest float, so tracks show their last key and a cue exactly at
  // the clip's length still runs.
  const float to = isAtEnd ? std::numeric_limits<float>::max() : static_cast<float>(ticks) * Time::Delta;
  clip.Pose(to);
  if (isAtEnd) {
    // Reset before any cue or handler runs, because these may call `Play`, whose new state must
    // not be overwritten. The name is copied for the same reason.
    ticks = 0;
    if (!isLooping) playing = nullptr;
  }
  const std::string name = isAtEnd ? currentName : std::string();
  clip.RunCues(from, to);
  if (isAtEnd) onComplete(name);
}

}  // namespace drophop
