// Animation clips from JSON files.
//
// One clip per file, an object with these fields (unknown fields are errors):
//   "name":   string, optional (default: the file's stem, or "clip" for text)
//   "length": seconds >= 0, optional (default: the time of the last key or event)
//   "wrap":   "once" (default) | "loop" | "clampForever" | "pingPong"
//   "curves": array, optional, of
//       { "path": "Hips/Spine/Head",   optional, "" = the animated object itself
//         "property": "localPosition" | "localRotation" | "localEulerAngles" | "localScale"
//                   | "color" | "alpha" | "active",
//         "interpolation": "linear" (default) | "smooth" | "step",   (active is always step)
//         "keys": [ { "t": seconds, "v": value }, ... ]  in time order, at least one }
//     where value is [x, y, z] for position, scale and Euler angles (degrees),
//     [x, y, z, w] for a rotation quaternion, [r, g, b, a] for colour (0..1),
//     a number for alpha and a number or true/false for active.
//   "events": array, optional, of
//       { "time": seconds, "method": "DeactiveBox", "arg": 3 | 0.5 | "text" | true }  (arg optional)
//     Integer args call int methods, other numbers float methods.
//
// Example: { "name": "TriClose", "length": 0.25,
//            "curves": [ { "path": "Box", "property": "localScale",
//                          "keys": [ {"t": 0, "v": [1, 1, 1]}, {"t": 0.25, "v": [0, 0, 0]} ] } ],
//            "events": [ { "time": 0.25, "method": "DeactiveBox" } ] }
//
// Every error is a ContentError naming the file (or source) and the field, e.g.
// "ui/close.json: curves[0].keys[1].v: localScale takes 3 values, got 2".
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/AnimationClip.h"

namespace platform {

class AnimationClipLoader {
 public:
  // `source` names the text in errors.
  static ClipPtr FromJson(std::string_view text, std::string_view source = "clip");
  static ClipPtr FromFile(const std::filesystem::path& path);
};

}  // namespace platform
