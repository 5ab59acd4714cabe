// Reading and checking of the character content: each model (a glTF file: its node tree, meshes
// and animations checked by the glTF reader, the game's data in the scene's extras), then the
// cross-checks of attachment rules against the bodies they name.
#include "content/CharacterContentValidator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ContentFileReader.h"
#include "platform/AnimationClipLoader.h"
#include "platform/ContentError.h"
#include "platform/GltfModel.h"

namespace content {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The spellings that "kind" accepts. FileReader::Enum lists them in this order when it refuses a
// value, and the comparison is exact, so "Runner" is refused.
const std::vector<std::pair<std::string_view, ModelKind>>& KindNames() {
  static const std::vector<std::pair<std::string_view, ModelKind>> names = {
      {"runner", ModelKind::runner}, {"pursuer", ModelKind::pursuer}, {"prop", ModelKind::prop},
      {"camera", ModelKind::camera}, {"item", ModelKind::item}};
  return names;
}

// Zero fails as well as negative values: a size of (1, 0, 1) is refused because one axis is flat.
bool Positive(platform::Vec3 v) { return v.x > 0.0f && v.y > 0.0f && v.z > 0.0f; }

// The object names a model's template gets: clips may only animate these paths.
std::set<std::string> ObjectPaths(const ModelDesign& model) {
  // The empty path stands for the template's root object, so a curve may move the whole model. The
  // other paths start below the root and do not carry its name.
  std::set<std::string> paths{""};
  std::vector<std::pair<std::string, std::string>> nodePaths;  // name, path
  // Gives the path of a node already walked. An unknown name gives an empty path, which the loop
  // below treats as a node directly under the root.
  auto pathOf = [&](const std::string& node) -> std::string {
    for (const auto& [name, path] : nodePaths)
      if (name == node) return path;
    return {};
  };
  // Each path is built from the stored path of its parent, so parents must stand before their
  // children in model.nodes. For "hips" followed by "spine" under it, the set gains "hips" and
  // then "hips/spine".
  for (const ModelNode& node : model.nodes) {
    std::string parent = node.parent.empty() ? std::string() : pathOf(node.parent);
    std::string path = parent.empty() ? node.name : parent + "/" + node.name;
    nodePaths.emplace_back(node.name, path);
    paths.insert(path);
  }
  // Both children hang directly under the root, so their paths are bare names. They count only
  // when the model has them, which is why Read fills collider and probe before it checks the
  // clips.
  if (model.collider) paths.insert("myCollider");
  if (model.probe) paths.insert("pointCheckRay");
  return paths;
}

// Fills one ModelDesign from a glTF model and the JSON of its extras. A faulty field is reported
// through the reader and reading goes on with the next, so one pass collects the faults of the
// whole file.
class ModelReader {
 public:
  explicit ModelReader(FileReader& reader) : r_(reader) {}

  // The order of the steps matters. The kind decides which roles and tunables are allowed; nodes,
  // collider and probe must be in place before the clip paths are checked; the clips must be in
  // place before roles, default clip and animator states look them up by name.
  void Read(platform::GltfModel gltf, const json& root, ModelDesign& model) {
    // Extras that are no object end the reading here, and the model keeps its default values,
    // without nodes or clips.
    if (!r_.IsObject(root, "")) return;
    r_.OnlyKeys(root, "", {"code", "kind", "collider", "probe", "roles", "defaultClip", "attachments", "pickupScale",
                           "animator", "tunables", "comment"});
    model.file = r_.file();
    // String already reports a missing or mistyped code, so emptiness is tested only after a
    // successful read. That keeps it to one problem per fault.
    if (r_.String(root, "code", "", model.code, true) && model.code.empty()) r_.Problem("/code", "must not be empty");
    r_.Enum(root, "kind", "", KindNames(), model.kind, true);
    Nodes(gltf, model);
    Collider(root, model);
    // Read into a local so that model.probe stays unset when the field is absent or malformed.
    platform::Vec3 probe(0.0f);
    if (r_.Vector3(root, "probe", "", probe)) model.probe = probe;
    model.clips = gltf.clips;
    CheckClipPaths(model);
    Roles(root, model);
    // An absent default clip is no fault: String returns false without a problem for an optional
    // field, and the lookup is skipped.
    if (r_.String(root, "defaultClip", "", model.defaultClip) && !model.FindClip(model.defaultClip))
      r_.Problem("/defaultClip", "no clip named \"" + model.defaultClip + "\" in the model's animations");
    r_.Array(root, "attachments", "", false, [&](const json& v, const std::string& p) { Attachment(v, p, model); });
    if (r_.Number(root, "pickupScale", "", model.pickupScale) && model.pickupScale <= 0.0f)
      r_.Problem("/pickupScale", "must be positive");
    if (const json* animator = r_.Field(root, "animator", "", false)) Animator(*animator, "/animator", model);
    if (const json* tunables = r_.Field(root, "tunables", "", false)) Tunables(*tunables, model);
    // Runs after the other checks because it judges what they stored, such as the node list and
    // the attachment rules.
    CheckKind(root, model);
    // The glTF model is moved away only now, since the steps above still read its nodes and clips.
    // From here on the design holds it as shared, unchangeable data.
    model.gltf = std::make_shared<const platform::GltfModel>(std::move(gltf));
  }

 private:
  // The node tree below the root: bones, attachment points and the objects clips move. Names
  // are unique (the glTF reader sees to it); two are the template's own children.
  void Nodes(const platform::GltfModel& gltf, ModelDesign& model) {
    // Index 0 is the root, which becomes the template object itself, so the walk starts at 1. An
    // empty node list never enters the loop.
    for (std::size_t i = 1; i < gltf.nodes.size(); ++i) {
      const platform::GltfNode& node = gltf.nodes[i];
      if (node.name == "myCollider" || node.name == "pointCheckRay") {
        // A node of this name would collide with the child the template adds itself. It is
        // reported and left out, and the remaining nodes are still read.
        r_.Problem("/nodes/" + std::to_string(i) + "/name", "\"" + node.name + "\" is the name of the collider or probe child");
        continue;
      }
      // A parent index of 0 means the root and is stored as an empty parent name; a higher index
      // is stored as that node's name. The rotation is turned from a quaternion into Euler angles
      // on the way.
      model.nodes.push_back({node.name, node.parent > 0 ? gltf.nodes[node.parent].name : std::string(), node.translation,
                             platform::EulerFromQuat(node.rotation)});
    }
  }

  void Collider(const json& root, ModelDesign& model) {
    // Optional at this point; CheckKind reports the absence for runners, the one kind that must
    // have a collider.
    const json* value = r_.Field(root, "collider", "", false);
    if (!value || !r_.IsObject(*value, "/collider")) return;
    r_.OnlyKeys(*value, "/collider", {"position", "scale", "comment"});
    // The collider is stored even when its position or scale was reported, so curves on
    // "myCollider" do not draw a second complaint about an unknown path.
    ModelCollider collider;
    r_.Vector3(*value, "position", "/collider", collider.position, true);
    if (r_.Vector3(*value, "scale", "/collider", collider.scale, true) && !Positive(collider.scale))
      r_.Problem("/collider/scale", "every size must be positive");
    model.collider = collider;
  }

  // A curve on a path the template does not have would silently animate nothing.
  void CheckClipPaths(const ModelDesign& model) {
    // Built once for all clips, from the nodes, collider and probe read before.
    const std::set<std::string> paths = ObjectPaths(model);
    for (std::size_t c = 0; c < model.clips.size(); ++c) {
      const auto& curves = model.clips[c]->curves();
      for (std::size_t i = 0; i < curves.size(); ++i) {
        // The clip is named and the curve counted from 0: a bad path in the third curve of a clip
        // "run" is reported at "/animations/run/curves/2/path". The two tests below are
        // independent, so one curve can give two problems.
        const std::string at = "/curves/" + std::to_string(i);
        const std::string clip = "/animations/" + model.clips[c]->name();
        if (!paths.count(curves[i].path))
          r_.Problem(clip + at + "/path", "unknown bone \"" + curves[i].path.str() + "\" in model " + model.code);
        if (curves[i].property == platform::CurveProperty::color ||
            curves[i].property == platform::CurveProperty::alpha)
          r_.Problem(clip + at + "/property", "model parts have no colour to animate; switch parts with \"active\"");
      }
    }
  }

  void Roles(const json& root, ModelDesign& model) {
    const json* roles = r_.Field(root, "roles", "", false);
    // Stays null for kinds without clip roles; for those a "roles" field is itself the fault, and
    // its absence is fine.
    const std::vector<character_names::RoleField>* expected = nullptr;
    if (model.kind == ModelKind::runner) expected = &character_names::RunnerRoles();
    if (model.kind == ModelKind::pursuer) expected = &character_names::PursuerRoles();
    if (!expected) {
      if (roles) r_.Problem("/roles", "only runner and pursuer models have clip roles");
      return;
    }
    if (!roles) {
      r_.Problem("/roles", "missing field");
      return;
    }
    if (!r_.IsObject(*roles, "/roles")) return;
    // Two passes are needed: this one finds keys that are not in the role table, the next finds
    // roles of the table that the file lacks. OnlyKeys does not fit, as the allowed names come
    // from a table chosen at run time.
    for (auto it = roles->begin(); it != roles->end(); ++it) {
      bool known = std::any_of(expected->begin(), expected->end(), [&](const auto& f) { return it.key() == f.field; });
      if (!known) r_.Problem("/roles/" + it.key(), "unknown role");
    }
    for (const auto& field : *expected) {
      const std::string p = std::string("/roles/") + field.field;
      auto it = roles->find(field.field);
      if (it == roles->end()) {
        r_.Problem(p, "no clip for this role");
        continue;
      }
      // Roles are added in the order of the table, not in that of the file. A role whose clip
      // names were refused is still added, perhaps with no clips.
      ModelRole role{field.field, {}};
      if (field.isList) {
        // An empty list is refused too, because the role would be left without a clip to play.
        if (!it->is_array() || it->empty()) {
          r_.Problem(p, "wrong type: expected a list of at least one clip name");
          continue;
        }
        for (std::size_t i = 0; i < it->size(); ++i) RoleClip((*it)[i], p + "/" + std::to_string(i), model, role);
      } else {
        RoleClip(*it, p, model, role);
      }
      model.roles.push_back(std::move(role));
    }
  }

  // Adds one clip name to the role. A name without a matching clip is reported and still kept; a
  // value that is no string is reported and dropped.
  void RoleClip(const json& value, const std::string& p, const ModelDesign& model, ModelRole& role) {
    if (!value.is_string()) {
      r_.Problem(p, "wrong type: expected a clip name");
      return;
    }
    const std::string name = value.get<std::string>();
    if (!model.FindClip(name)) r_.Problem(p, "no clip named \"" + name + "\" in the model's animations");
    role.clips.push_back(name);
  }

  // Reads one rule without looking up its body or bone. The body may be in a file that is read
  // later or by the other thread, so CheckAttachments does that once every model is there. Vectors
  // that are absent keep the defaults of ModelAttachment.
  void Attachment(const json& v, const std::string& p, ModelDesign& model) {
    if (!r_.IsObject(v, p)) return;
    r_.OnlyKeys(v, p, {"codeBody", "bone", "localPoint", "localAngle", "localScale", "comment"});
    ModelAttachment rule;
    r_.String(v, "codeBody", p, rule.codeBody, true);
    r_.String(v, "bone", p, rule.bone, true);
    r_.Vector3(v, "localPoint", p, rule.localPoint);
    r_.Vector3(v, "localAngle", p, rule.localAngle);
    if (r_.Vector3(v, "localScale", p, rule.localScale) && !Positive(rule.localScale))
      r_.Problem(p + "/localScale", "every factor must be positive");
    model.attachments.push_back(std::move(rule));
  }

  // States are read first, because the default state and both ends of a transition are checked
  // against their names.
  void Animator(const json& v, const std::string& p, ModelDesign& model) {
    if (!r_.IsObject(v, p)) return;
    r_.OnlyKeys(v, p, {"states", "default", "transitions", "comment"});
    AnimatorDesign design;
    r_.Array(v, "states", p, true, [&](const json& s, const std::string& sp) {
      if (!r_.IsObject(s, sp)) return;
      r_.OnlyKeys(s, sp, {"name", "clip", "speed", "unscaledTime", "comment"});
      AnimatorStateDesign state;
      r_.String(s, "name", sp, state.name, true);
      if (r_.String(s, "clip", sp, state.clip, true) && !model.FindClip(state.clip))
        r_.Problem(sp + "/clip", "no clip named \"" + state.clip + "\" in the model's clip folders");
      r_.Number(s, "speed", sp, state.speed);
      r_.Bool(s, "unscaledTime", sp, state.unscaledTime);
      // A state is kept even when its clip or speed was refused, so transitions that name it are
      // not reported as well.
      design.states.push_back(std::move(state));
    });
    // Array accepts an empty list without a problem, so that case is caught here.
    if (design.states.empty()) r_.Problem(p + "/states", "an animator needs at least one state");
    auto known = [&](const std::string& name) {
      return std::any_of(design.states.begin(), design.states.end(), [&](const auto& s) { return s.name == name; });
    };
    if (r_.String(v, "default", p, design.defaultState) && !known(design.defaultState))
      r_.Problem(p + "/default", "unknown state \"" + design.defaultState + "\"");
    r_.Array(v, "transitions", p, false, [&](const json& t, const std::string& tp) {
      if (!r_.IsObject(t, tp)) return;
      r_.OnlyKeys(t, tp, {"from", "to", "trigger", "exitTime", "canTransitionToSelf", "comment"});
      AnimatorTransitionDesign transition;
      // "Any State" is accepted as a source without being declared. As a target it gets no such
      // exception and must be the name of a declared state.
      if (r_.String(t, "from", tp, transition.from, true) && transition.from != "Any State" && !known(transition.from))
        r_.Problem(tp + "/from", "unknown state \"" + transition.from + "\"");
      if (r_.String(t, "to", tp, transition.to, true) && !known(transition.to))
        r_.Problem(tp + "/to", "unknown state \"" + transition.to + "\"");
      r_.String(t, "trigger", tp, transition.trigger);
      r_.Bool(t, "canTransitionToSelf", tp, transition.canTransitionToSelf);
      // The starting value never reaches the transition: it is copied only after Number has
      // overwritten it. Without the field, transition.exitTime is left as it was.
      float exitTime = 1.0f;
      if (r_.Number(t, "exitTime", tp, exitTime)) transition.exitTime = exitTime;
      // An empty trigger text counts as no trigger, so a transition with "trigger": "" still needs
      // an exit time.
      if (transition.trigger.empty() && !transition.exitTime)
        r_.Problem(tp, "a transition needs a trigger or an exit time");
      design.transitions.push_back(std::move(transition));
    });
    model.animator = std::move(design);
  }

  void Tunables(const json& v, ModelDesign& model) {
    if (model.kind != ModelKind::runner) {
      r_.Problem("/tunables", "only runner models have tunables");
      return;
    }
    if (!r_.IsObject(v, "/tunables")) return;
    const auto& names = character_names::RunnerTunables();
    // Each entry passes through name, type and range in that order and stops at the first failure,
    // so it gives either one tunable or one problem.
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string p = "/tunables/" + it.key();
      if (std::find(names.begin(), names.end(), it.key()) == names.end())
        r_.Problem(p, "unknown tunable");
      else if (!it->is_number())
        r_.Problem(p, "wrong type: expected a number");
      else if (const std::optional<float> number = platform::JsonContentFloat(*it))
        model.tunables.emplace_back(it.key(), *number);
      else
        r_.Problem(p, FileReader::OutOfRange(*it));
    }
  }

  void CheckKind(const json& root, const ModelDesign& model) {
    // Both kinds of body need the common bones. The attachment bones, the collider and the probe
    // are demanded of runners alone.
    const bool body = model.kind == ModelKind::runner || model.kind == ModelKind::pursuer;
    if (body) RequireBones(character_names::BodyBones(), model);
    if (model.kind == ModelKind::runner) {
      RequireBones(character_names::AttachmentBones(), model);
      // A present but broken field has reported its own fault.
      if (!root.contains("collider")) r_.Problem("/collider", "missing field");
      if (!root.contains("probe")) r_.Problem("/probe", "missing field");
    }
    // Tests the rules that were read, not the field, so a missing list and an empty one are both
    // caught.
    if (model.kind == ModelKind::item && model.attachments.empty())
      r_.Problem("/attachments", "an item model needs at least one attachment rule");
    if (model.kind != ModelKind::item && !model.attachments.empty())
      r_.Problem("/attachments", "only item models have attachment rules");
    if (model.kind == ModelKind::camera && !root.contains("animator"))
      r_.Problem("/animator", "missing field");
  }

  // Every missing bone is a problem of its own. The path is just "/nodes", since there is no node
  // to point at.
  void RequireBones(const std::vector<std::string>& bones, const ModelDesign& model) {
    for (const std::string& bone : bones)
      if (!model.FindNode(bone)) r_.Problem("/nodes", "the body lacks the bone \"" + bone + "\"");
  }

 private:
  FileReader& r_;
};

// Matches every rule with the body it names, across files, so it can run only when all models are
// read. Problems are added directly, each under the file of the item model that holds the rule.
void CheckAttachments(CharacterContent& content, std::vector<ContentProblem>& problems) {
  for (const ModelDesign& model : content.models)
    for (std::size_t i = 0; i < model.attachments.size(); ++i) {
      const ModelAttachment& rule = model.attachments[i];
      const std::string path = "/attachments/" + std::to_string(i);
      const ModelDesign* body = content.Find(rule.codeBody);
      // An unknown code and a model of another kind give the same problem. The bone is then not
      // looked up, as there is no body to search.
      if (!body || (body->kind != ModelKind::runner && body->kind != ModelKind::pursuer)) {
        problems.push_back({model.file, path + "/codeBody", "no character body \"" + rule.codeBody + "\""});
        continue;
      }
      if (!body->FindNode(rule.bone))
        problems.push_back({model.file, path + "/bone", "unknown bone \"" + rule.bone + "\" on body " + rule.codeBody});
    }
}

// One model file read and checked: its model (none when the file is no readable glTF) and its
// problems, in reading order.
struct ModelFileRead {
  std::optional<ModelDesign> model;
  std::vector<ContentProblem> problems;
};

// Turns a ContentError from the glTF reader into a problem of this file and returns no model.
// Other exceptions pass through to ReadModelFiles.
ModelFileRead ReadModelFile(const fs::path& file) {
  ModelFileRead read;
  FileReader reader(file.filename().string(), read.problems);
  platform::GltfModel gltf;
  try {
    gltf = platform::ReadGltfFile(file);
  } catch (const platform::ContentError& fault) {
    std::string reason = fault.what();
    // Cuts the leading path and the ": " after it, hence the 2, because each problem already names
    // its file. With the file "c/hero.glb", "c/hero.glb: bad header" becomes "bad header".
    if (reason.rfind(file.string() + ": ", 0) == 0) reason = reason.substr(file.string().size() + 2);
    reader.Problem("", reason);
    return read;
  }
  // The game's data: the scene's extras, the root of every path reported.
  json root = json::parse(gltf.extras.empty() ? std::string("{}") : gltf.extras, nullptr, false);
  ModelDesign model;
  // Parsing was told not to throw, so extras that are not valid JSON arrive as a discarded value.
  // Read refuses that as no object and reports it at "/".
  ModelReader(reader).Read(std::move(gltf), root, model);
  read.model = std::move(model);
  return read;
}

// Every file read, in the files' order. The files are independent, so two threads share them (a
// runner's glTF file is the bulk of the content check); a fault the reading did not foresee is
// thrown as it would be reading them in order.
std::vector<ModelFileRead> ReadModelFiles(const std::vector<fs::path>& files) {
  // Both lists have their full size before the threads start, and each slot is written only by the
  // thread that drew its index. So no lock is needed, and the results keep the order of the files.
  std::vector<ModelFileRead> reads(files.size());
  std::vector<std::exception_ptr> faults(files.size());
  std::atomic<std::size_t> next{0};
  auto readSome = [&] {
    // The atomic increment hands out each index once. With three files the threads share 0, 1 and
    // 2, then draw 3 and 4 and stop.
    for (std::size_t i = next++; i < files.size(); i = next++) {
      try {
        reads[i] = ReadModelFile(files[i]);
      } catch (...) {
        // Kept in the file's slot, so that the remaining files are still read and the fault can be
        // chosen by file order afterwards.
        faults[i] = std::current_exception();
      }
    }
  };
  std::future<void> helper;
  // The async policy asks for a real thread; a deferred task would run only at get(). A single
  // file is read without a helper.
  if (files.size() > 1) helper = std::async(std::launch::async, readSome);
  readSome();
  // The helper works on local variables by reference, so it must have finished before faults and
  // reads are looked at or returned.
  if (helper.valid()) helper.get();
  // The fault of the earliest file wins, whichever thread met its fault first.
  for (const std::exception_ptr& fault : faults)
    if (fault) std::rethrow_exception(fault);
  return reads;
}

CharacterContentReadResult ReadCharacterContentOrThrow(const fs::path& charactersDir) {
  CharacterContentReadResult result;
  std::error_code error;
  // The overload with an error code returns false on a failure instead of throwing, so an
  // unreadable folder is reported like a missing one.
  if (!fs::is_directory(charactersDir, error)) {
    result.problems.push_back({charactersDir.string(), "/", "no character content folder"});
    return result;
  }
  std::vector<fs::path> files;
  // Every .json entry, whatever its kind: one that is not a regular file is reported by the read.
  for (fs::directory_iterator it(charactersDir, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".glb") files.push_back(it->path());
  // A directory is listed in no fixed order. Sorting makes the order of models and problems
  // repeatable, and with it which file is blamed for a repeated code.
  std::sort(files.begin(), files.end());
  std::vector<ModelFileRead> reads = ReadModelFiles(files);
  std::set<std::string> codes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    ModelFileRead& read = reads[i];
    FileReader reader(files[i].filename().string(), result.problems);
    // The file's own problems go in first, so a repeated code found below is listed after them.
    result.problems.insert(result.problems.end(), std::make_move_iterator(read.problems.begin()),
                           std::make_move_iterator(read.problems.end()));
    if (!read.model) continue;
    // The insertion fails when the code is taken: if a.glb and b.glb both say "hero", b.glb is
    // reported. Empty codes are skipped, or several files without a code would be reported as
    // duplicates.
    if (!read.model->code.empty() && !codes.insert(read.model->code).second)
      reader.Problem("/code", "the code \"" + read.model->code + "\" is used by another model file");
    // A model with problems is added as well, so rules that name it as a body are still checked
    // against it.
    result.content.models.push_back(std::move(*read.model));
  }
  CheckAttachments(result.content, result.problems);
  return result;
}

}  // namespace

CharacterContentReadResult ReadCharacterContent(const fs::path& charactersDir) {
  try {
    return ReadCharacterContentOrThrow(charactersDir);
  } catch (const std::exception& fault) {
    // A fault the checks did not foresee is still a content fault, never an abort.
    CharacterContentReadResult result;
    // The result starts afresh, so problems gathered before the exception are dropped and this one
    // stands alone.
    result.problems.push_back({charactersDir.filename().string(), "/",
                               std::string("the character content cannot be read: ") + fault.what()});
    return result;
  }
}

// Does the complete read, clips included, and discards the content. A caller that needs both
// should call ReadCharacterContent once.
std::vector<ContentProblem> ValidateCharacterContent(const fs::path& charactersDir) {
  return ReadCharacterContent(charactersDir).problems;
}

}  // namespace content
