#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace drophop {

// A keyframe animation over any objects: it stands for both a skeleton's animation and an animator's clip.
class Clip {
 public:
  // `Alpha` is the opacity of the object and all below it; `Active` shows it while the value is above a half.
  enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

  struct Key {
    float time;
    float value;
    // How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
  };

  // Before its first key a track shows that key's value, after its last key that one's.
  Clip& Track(Object& target, Channel channel, std::vector<Key> keys);
  // Runs `action` whenever the clip passes `time`: for particles and the like.
  Clip& Cue(float time, Action action);
  // Makes the clip last at least this long; otherwise it ends with its last key or cue.
  Clip& Last(float seconds);

  float Length() const { return length; }
  void Pose(float time) const;
  // Runs the cues from `from` up to, but not including, `to`.
  void RunCues(float from, float to) const;

 private:
  struct KeyTrack {
    Handle<Object> target;
    Channel channel;
    std::vector<Key> keys;
  };

  std::vector<KeyTrack> tracks;
  std::vector<std::pair<float, Action>> cues;
  float length = 0;
};

// Holds named clips and plays one at a time. It stands still while its object is inactive.
class ClipPlayer : public Component {
 public:
  Clip& AddClip(const std::string& name) { return clips[name]; }
  // Throws when there is no such clip.
  const Clip& GetClip(const std::string& name) const;

  // Poses the first frame at once.
  void Play(const std::string& name, bool loop = false);
  void Stop() { playing = nullptr; }
  bool IsPlaying() const { return playing != nullptr; }
  // The clip that was started last.
  const std::string& CurrentClip() const { return currentName; }

  // Called with the clip's name at its end, and at the end of each loop.
  Handlers<const std::string&> onComplete;

 private:
  void Animate() override;

  std::map<std::string, Clip> clips;
  const Clip* playing = nullptr;
  std::string currentName;
  int64_t ticks = 0;
  bool isLooping = false;
};

}  // namespace drophop
