#include "ui/scene/motion.h"

namespace drophop::motion {

void PopIn(Clip& clip, Object& object, float at, float seconds) {
  clip.Track(object, Clip::Channel::Scale, {{at, 0}, {at + seconds, object.scale.x, Ease::OutBack}});
}

void DropIn(Clip& clip, Object& object, float at, float height, float seconds) {
  const float rest = object.position.y;
  clip.Track(object, Clip::Channel::Y, {{at, rest + height}, {at + seconds, rest, Ease::OutBounce}});
}

void Hop(Clip& clip, Object& object, std::initializer_list<float> times, float height, float seconds) {
  const float rest = object.position.y;
  std::vector<Clip::Key> keys;
  for (const float at : times) {
    keys.insert(keys.end(),
                {{at, rest}, {at + seconds / 2, rest + height, Ease::OutQuad}, {at + seconds, rest, Ease::InQuad}});
  }
  clip.Track(object, Clip::Channel::Y, std::move(keys));
}

void Sway(Clip& clip, Object& object, Clip::Channel channel, float from, float to, float seconds) {
  clip.Track(object, channel, {{0, from}, {seconds / 2, to}, {seconds, from}});
}

}  // namespace drophop::motion
