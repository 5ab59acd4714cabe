// A small glTF model built with tinygltf's own structures and written as .glb: a root, two bones
// in a row and a skinned strip of two triangles (the near vertices on the first bone, the far
// ones on the second), a rigid unlit marker on the second bone, one animation turning the second
// bone, extras on the scene and the animation. Tests break single fields of it.
#pragma once

#include <nlohmann/json.hpp>
#include "platform/TinyGltf.h"

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gltf_test {

inline int AddAccessor(tinygltf::Model& model, const std::vector<float>& values, int type, std::size_t count) {
  tinygltf::Buffer& buffer = model.buffers[0];
  const std::size_t offset = buffer.data.size();
  buffer.data.resize(offset + values.size() * sizeof(float));
  std::memcpy(buffer.data.data() + offset, values.data(), values.size() * sizeof(float));
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = offset;
  view.byteLength = values.size() * sizeof(float);
  model.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  accessor.type = type;
  accessor.count = count;
  model.accessors.push_back(accessor);
  return static_cast<int>(model.accessors.size()) - 1;
}

inline int AddIndices(tinygltf::Model& model, const std::vector<std::uint16_t>& indices) {
  tinygltf::Buffer& buffer = model.buffers[0];
  const std::size_t offset = buffer.data.size();
  buffer.data.resize(offset + indices.size() * 2 + (indices.size() % 2) * 2);
  std::memcpy(buffer.data.data() + offset, indices.data(), indices.size() * 2);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = offset;
  view.byteLength = indices.size() * 2;
  model.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
  accessor.type = TINYGLTF_TYPE_SCALAR;
  accessor.count = indices.size();
  model.accessors.push_back(accessor);
  return static_cast<int>(model.accessors.size()) - 1;
}

inline tinygltf::Model Model() {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.buffers.emplace_back();
  // Nodes: 0 root, 1 bone "upper" at the origin, 2 bone "lower" 1 up, 3 body mesh, 4 marker.
  tinygltf::Node root, upper, lower, body, marker;
  root.name = "Strip";
  root.children = {1, 3};
  upper.name = "upper";
  upper.children = {2};
  lower.name = "lower";
  lower.translation = {0.0, 1.0, 0.0};
  lower.children = {4};
  body.name = "Body";
  body.mesh = 0;
  body.skin = 0;
  marker.name = "Marker";
  marker.mesh = 1;
  marker.translation = {0.0, 0.5, 0.0};
  model.nodes = {root, upper, lower, body, marker};
  tinygltf::Scene scene;
  scene.nodes = {0};
  model.scenes.push_back(scene);
  model.defaultScene = 0;
  // The strip: x from -0.5 to 0.5, y from 0 to 2 (vertices 0, 1 at y 0; 2, 3 at y 2).
  const int positions = AddAccessor(model, {-0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 2, 0, -0.5f, 2, 0}, TINYGLTF_TYPE_VEC3, 4);
  const int normals = AddAccessor(model, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3, 4);
  const int colours = AddAccessor(model, {1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1}, TINYGLTF_TYPE_VEC4, 4);
  const int weights = AddAccessor(model, {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}, TINYGLTF_TYPE_VEC4, 4);
  const int joints = AddIndices(model, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});
  model.accessors[joints].type = TINYGLTF_TYPE_VEC4;
  model.accessors[joints].count = 4;
  const int indices = AddIndices(model, {0, 1, 2, 0, 2, 3});
  tinygltf::Primitive strip;
  strip.attributes = {{"POSITION", positions}, {"NORMAL", normals}, {"COLOR_0", colours}, {"JOINTS_0", joints},
                      {"WEIGHTS_0", weights}};
  strip.indices = indices;
  strip.mode = TINYGLTF_MODE_TRIANGLES;
  strip.material = 0;
  tinygltf::Mesh stripMesh;
  stripMesh.name = "StripMesh";
  stripMesh.primitives = {strip};
  tinygltf::Primitive dot;
  dot.attributes = {{"POSITION", positions}, {"NORMAL", normals}};
  dot.indices = indices;
  dot.material = 1;
  tinygltf::Mesh dotMesh;
  dotMesh.name = "MarkerMesh";
  dotMesh.primitives = {dot};
  model.meshes = {stripMesh, dotMesh};
  tinygltf::Material lit, glow;
  lit.pbrMetallicRoughness.baseColorFactor = {0.5, 1.0, 1.0, 1.0};
  glow.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
  model.materials = {lit, glow};
  model.extensionsUsed = {"KHR_materials_unlit"};
  // Inverse bind matrices: the bones at (0,0,0) and (0,1,0) in the bind pose.
  tinygltf::Skin skin;
  skin.joints = {1, 2};
  skin.inverseBindMatrices = AddAccessor(
      model, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1},
      TINYGLTF_TYPE_MAT4, 2);
  model.skins.push_back(skin);
  // "Bend": the lower bone turns a quarter round z in one second.
  const int times = AddAccessor(model, {0.0f, 1.0f}, TINYGLTF_TYPE_SCALAR, 2);
  const float half = 0.70710678f;
  const int turns = AddAccessor(model, {0, 0, 0, 1, 0, 0, half, half}, TINYGLTF_TYPE_VEC4, 2);
  tinygltf::Animation bend;
  bend.name = "Bend";
  tinygltf::AnimationSampler sampler;
  sampler.input = times;
  sampler.output = turns;
  sampler.interpolation = "LINEAR";
  bend.samplers = {sampler};
  tinygltf::AnimationChannel channel;
  channel.sampler = 0;
  channel.target_node = 2;
  channel.target_path = "rotation";
  bend.channels = {channel};
  model.animations = {bend};
  return model;
}

// The model as .glb: tinygltf writes the JSON, the edits are set at their JSON pointers (extras,
// broken fields), and the buffer goes in the binary chunk.
using Edits = std::vector<std::pair<std::string, nlohmann::json>>;

inline std::string Glb(const tinygltf::Model& model, const Edits& edits = {}) {
  std::ostringstream text;
  tinygltf::TinyGLTF writer;
  tinygltf::Model copy = model;
  writer.WriteGltfSceneToStream(&copy, text, false, false);
  nlohmann::json document = nlohmann::json::parse(text.str());
  document["buffers"][0].erase("uri");
  document["buffers"][0]["byteLength"] = model.buffers[0].data.size();
  document["scenes"][0]["extras"] = {{"kind", "prop"}};
  document["nodes"][2]["extras"] = {{"note", "the second bone"}};
  document["animations"][0]["extras"] = nlohmann::json::parse(
      R"({"wrap": "loop", "curves": [{"path": "upper/lower/Marker", "property": "active", "keys": [{"t": 0, "v": true}, {"t": 0.5, "v": false}]}], "events": [{"time": 1.0, "method": "Bent"}]})");
  for (const auto& [pointer, value] : edits) document[nlohmann::json::json_pointer(pointer)] = value;
  std::string json = document.dump();
  while (json.size() % 4 != 0) json += ' ';
  std::string bin(model.buffers[0].data.begin(), model.buffers[0].data.end());
  while (bin.size() % 4 != 0) bin += '\0';
  auto word = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  const auto total = static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size());
  return "glTF" + word(2) + word(total) + word(static_cast<std::uint32_t>(json.size())) + "JSON" + json +
         word(static_cast<std::uint32_t>(bin.size())) + std::string("BIN\0", 4) + bin;
}

}  // namespace gltf_test
