// The objects a player's clips animate, resolved once when the clips are bound, and the blend of
// the samples of several clips into one pose.
#pragma once

#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Object.h"

namespace platform {

class ColorTarget;
class GameObject;

class AnimationPose {
 public:
  // Resolves the curve paths of `clip` under `root` and sets `curveChannels` to one channel
  // index per curve (-1 where the path or the colour component is missing; that is logged).
  void Bind(const AnimationClip& clip, GameObject& root, std::vector<int>& curveChannels);
  void Clear() { channels_.clear(); }
  std::size_t channelCount() const { return channels_.size(); }

  // One blend per frame: Begin, Add for each clip with its weight, then Apply.
  void Begin();
  void Add(const AnimationClip& clip, const std::vector<int>& curveChannels, float sampleTime, float weight);
  // Writes the blended values. Returns false when the component `owner` was destroyed by a
  // callback that switching an object's active flag ran (the caller must then return at once).
  bool Apply(Handle owner);

 private:
  struct Channel {
    Handle object;
    Handle component;  // the colour component, for colour and alpha channels
    ColorTarget* color = nullptr;
    CurveProperty property = CurveProperty::localPosition;
    Vec4 sum{0.0f};
    float weight = 0.0f;
    Vec4 top{0.0f};  // the sample with the largest weight (stepped values do not blend)
    float topWeight = 0.0f;
  };
  int ChannelFor(GameObject& target, ColorTarget* color, Handle component, CurveProperty property);
  bool ApplyChannel(Channel& channel, Handle owner);

  std::vector<Channel> channels_;
};

}  // namespace platform
