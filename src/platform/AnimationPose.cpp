// Binding clip curves to objects and blending weighted samples into their properties.
#include "platform/AnimationPose.h"

#include "platform/ColorTarget.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Maps clip curves onto shared property channels and turns weighted samples into one written value
// per channel. Bind gives each curve a channel index, or -1 when its target is not found, and Add
// uses those indices to accumulate samples. A blend runs Begin, then Add per clip, then Apply,
// which divides by the summed weight and writes the result. Indices from Bind hold only until the
// channels are cleared. Objects and colour components are kept as handles and resolved again at
// each write, so one destroyed since binding is skipped.
ColorTarget* FindColorTarget(GameObject& object, Handle& component) {
  for (const auto& c : object.components()) {
    if (auto* target = dynamic_cast<ColorTarget*>(c.get())) {
      component = c->handle();
      return target;
    }
  }
  return nullptr;
}

bool NeedsColor(CurveProperty property) {
  return property == CurveProperty::color || property == CurveProperty::alpha;
}

}  // namespace

void AnimationPose::Bind(const AnimationClip& clip, GameObject& root, std::vector<int>& curveChannels) {
  // Start with every curve unbound: the skipped cases below leave -1 in place, and Add passes over
  // it.
  curveChannels.assign(clip.curves().size(), -1);
  for (std::size_t i = 0; i < clip.curves().size(); ++i) {
    const AnimationCurve& curve = clip.curves()[i];
    GameObject* target = curve.path.empty() ? &root : root.FindChild(curve.path.str());
    if (!target) {
      Log().warn("clip '{}': '{}' has no child '{}'; its {} curve is ignored", clip.name(), root.name(),
                 curve.path.str(), PropertyName(curve.property));
      continue;
    }
    Handle component;
    ColorTarget* color = nullptr;
    if (NeedsColor(curve.property)) {
      color = FindColorTarget(*target, component);
      if (!color) {
        Log().warn("clip '{}': '{}' has no colour component; its {} curve is ignored", clip.name(),
                   target->name(), PropertyName(curve.property));
        continue;
      }
    }
    curveChannels[i] = ChannelFor(*target, color, component, curve.property);
  }
}

// Returns the existing channel for the same object, property and component, so curves from
// different clips meet in one sum instead of overwriting each other. Non-colour properties carry a
// default component handle.
int AnimationPose::ChannelFor(GameObject& target, ColorTarget* color, Handle component,
                              CurveProperty property) {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = channels_[i];
    if (c.object == target.handle() && c.property == property && c.component == component)
      return static_cast<int>(i);
  }
  Channel channel;
  channel.object = target.handle();
  channel.component = component;
  channel.color = color;
  channel.property = property;
  channels_.push_back(channel);
  return static_cast<int>(channels_.size() - 1);
}

void AnimationPose::Begin() {
  for (Channel& c : channels_) {
    c.weight = 0.0f;
    c.topWeight = 0.0f;
    c.sum = Vec4(0.0f);
  }
}

void AnimationPose::Add(const AnimationClip& clip, const std::vector<int>& curveChannels,
                        float sampleTime, float weight) {
  // Written as a negated test so that a NaN weight is rejected along with zero and negative ones.
  if (!(weight > 0.0f)) return;
  const auto& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size() && i < curveChannels.size(); ++i) {
    if (curveChannels[i] < 0) continue;
    Channel& c = channels_[static_cast<std::size_t>(curveChannels[i])];
    Vec4 value = curves[i].Evaluate(sampleTime);
    // Quaternions q and -q are one rotation: blend on the same side as what is summed already.
    if (c.property == CurveProperty::localRotation && c.weight > 0.0f && glm::dot(c.sum, value) < 0.0f)
      value = -value;
    c.sum += value * weight;
    c.weight += weight;
    // The strict comparison means that on equal weights the clip added first keeps the top sample.
    if (weight > c.topWeight) {
      c.topWeight = weight;
      c.top = value;
    }
  }
}

bool AnimationPose::Apply(Handle owner) {
  // Alpha after colour, so that an alpha curve wins over the alpha of a colour curve; the active
  // flag last, as switching it runs callbacks.
  for (Channel& c : channels_)
    if (c.property != CurveProperty::alpha && c.property != CurveProperty::active && !ApplyChannel(c, owner))
      return false;
  for (Channel& c : channels_)
    if (c.property == CurveProperty::alpha && !ApplyChannel(c, owner)) return false;
  for (Channel& c : channels_)
    if (c.property == CurveProperty::active && !ApplyChannel(c, owner)) return false;
  return true;
}

bool AnimationPose::ApplyChannel(Channel& c, Handle owner) {
  // A channel that got no sample this frame leaves its property untouched rather than writing
  // zero.
  if (!(c.weight > 0.0f)) return true;
  auto* object = static_cast<GameObject*>(ObjectTable::Instance().Resolve(c.object));
  if (!object) return true;
  // The raw colour pointer may be used below only because this handle still resolves.
  if (NeedsColor(c.property) && !ObjectTable::Instance().Resolve(c.component)) return true;
  // Weights need not add up to 1: samples 2 at weight 1 and 8 at weight 0.5 sum to 6, and 6 / 1.5
  // gives 4.
  const Vec4 value = c.sum / c.weight;
  Transform& t = object->transform();
  switch (c.property) {
    case CurveProperty::localPosition: t.localPosition = Vec3(value); break;
    case CurveProperty::localScale: t.localScale = Vec3(value); break;
    case CurveProperty::localEulerAngles: t.localRotation = QuatFromEuler(Vec3(value)); break;
    case CurveProperty::localRotation: {
      // Normalising the sum makes the division by weight unnecessary. If the samples nearly cancel
      // out, there is no usable direction and the old rotation stays.
      float norm = glm::length(c.sum);
      if (norm > 1e-6f) t.localRotation = Quat(c.sum.w / norm, c.sum.x / norm, c.sum.y / norm, c.sum.z / norm);
      break;
    }
    case CurveProperty::color: c.color->SetAnimatedColor(value); break;
    case CurveProperty::alpha: {
      // Reads the colour back so that only alpha changes; the colour channels have already been
      // written in this pass.
      Vec4 color = c.color->AnimatedColor();
      color.a = value.x;
      c.color->SetAnimatedColor(color);
      break;
    }
    case CurveProperty::active: {
      // Uses the heaviest sample, not the average: 1 at weight 0.4 against two 0s at 0.3 switches
      // on, though the average is 0.4.
      const bool on = c.top.x >= 0.5f;
      if (object->activeSelf() != on) {
        object->SetActive(on);
        // The callbacks may have destroyed the owner and the pose it holds, so no member or
        // channel may be touched after this fails.
        if (!ObjectTable::Instance().Resolve(owner)) return false;
      }
      break;
    }
  }
  return true;
}

}  // namespace platform
