// Broken character content: every fault is reported with its file, its path and the reason (a
// JSON path into the game's data, the scene's extras, or the glTF reader's reason for the file).
// The shipped content is copied into a fresh folder; each case breaks one thing in a model's
// glTF document, reads it back and puts the file back as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "content/CharacterContentValidator.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Damages character models on purpose and checks that the validator names each fault. The fixture
// first builds a reduced folder that is valid; EditDocument then rewrites the JSON of one .glb in
// place, and Edit narrows that to the extras of the first scene. An edit lasts until the file is
// written back, but GoogleTest builds a new fixture for each test, so it never reaches another
// test. Only the table test, which breaks many files in turn within one fixture, has to restore
// them. Listed turns the problems into text, so that a failed expectation shows what was really
// reported.
const fs::path kCharactersDir = fs::path(TRUNDELO_CONTENT_DIR) / "characters";

class CharacterContentProblems : public testing::Test {
 protected:
  // A small copy of the content: the first runner, the pursuer and every other model, with the
  // items' attachment rules for that runner only. Each case validates the whole folder, so the
  // further runners (the same skeleton and clips in other clothes) would only slow it down.
  CharacterContentProblems() {
    // The folder must exist first, since the copies below go to names inside it.
    fs::create_directories(Dir());
    for (const auto& entry : fs::directory_iterator(kCharactersDir)) {
      const std::string name = entry.path().filename().string();
      if (IsFurtherRunner(name)) continue;
      fs::copy(entry.path(), Dir() / name, fs::copy_options::recursive);
    }
    // Works on the copies, never on the shipped files. Each .glb here is rewritten by
    // EditDocument, even when the change leaves it alone.
    for (const auto& entry : fs::directory_iterator(Dir())) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".glb") continue;
      EditDocument(name, [&](json& d) {
        json& extras = d["scenes"][0]["extras"];
        // The type test must come first: value() throws on anything but an object, and `extras` is
        // null when the scene has none, because [] on a mutable json adds the missing key.
        if (!extras.is_object() || extras.value("kind", "") != "item") return;
        json kept = json::array();
        // Rules for other bodies have to go because those bodies are not copied; a rule naming an
        // absent body is itself a fault, as the "Z99" case below shows. The kept rules are
        // gathered in a new array, so nothing is erased from the one being walked.
        for (const json& rule : extras["attachments"])
          if (rule.value("codeBody", "") == "N01") kept.push_back(rule);
        extras["attachments"] = kept;
      });
    }
  }

  // N02.glb ... N09.glb: the runners after the first.
  static bool IsFurtherRunner(const std::string& name) {
    // The length is tested first because substr(3) throws on a name shorter than 3. "N02.glb" has
    // 7 characters, starts with N, has ".glb" from index 3 and "02" at index 1, so it is skipped;
    // "N01.glb" fails only the last test and is copied.
    return name.size() == 7 && name[0] == 'N' && name.substr(3) == ".glb" && name.substr(1, 2) != "01";
  }

  fs::path Dir() const { return folder.Path() / "characters"; }

  // Changes the glTF document (the JSON chunk) of a .glb file; its binary chunk stays.
  void EditDocument(const std::string& file, const std::function<void(json&)>& change) {
    // A .glb starts with a 12-byte header, then the JSON chunk: its length at byte 12, its type at
    // 16 and its text from 20. The offsets below rest on that layout and on the JSON chunk being
    // first.
    const std::string bytes = testing_support::ReadFileBytes(Dir() / file);
    std::uint32_t jsonLength = 0;
    // Copied byte by byte instead of through a cast pointer, which would break aliasing rules. The
    // file stores the number little-endian, so this expects a little-endian machine.
    std::memcpy(&jsonLength, bytes.data() + 12, 4);
    json document = json::parse(bytes.substr(20, jsonLength));
    const std::string binary = bytes.substr(20 + jsonLength);  // the BIN chunk with its header
    change(document);
    // The edited text rarely keeps its old length, so it is padded and measured anew. Chunks must
    // fill whole groups of 4 bytes, and spaces at the end do not change JSON: 10 bytes of text get
    // 2 spaces and become 12.
    std::string text = document.dump();
    while (text.size() % 4 != 0) text += ' ';
    // The four raw bytes of a number as a string, ready to be joined to the rest of the file.
    auto word = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // 20 is the file header of 12 bytes plus the JSON chunk's own header of 8. With 12 bytes of
    // text and 100 of binary the file length written is 132.
    const auto total = static_cast<std::uint32_t>(20 + text.size() + binary.size());
    // Both lengths match the new text, so the container stays well formed and the checker meets
    // the intended fault instead of a bad header. The binary part is unchanged whatever the JSON
    // now says about it, which is how the case with a buffer of 16 bytes gets its mismatch.
    testing_support::WriteFileBytes(Dir() / file, "glTF" + word(2) + word(total) +
                                                      word(static_cast<std::uint32_t>(text.size())) + "JSON" + text + binary);
  }
  // Changes the game's data of a model: its scene's extras.
  void Edit(const std::string& file, const std::function<void(json&)>& change) {
    // The extras are passed by reference into the parsed document, so whatever `change` does is
    // part of what EditDocument writes back.
    EditDocument(file, [&](json& document) { change(document["scenes"][0]["extras"]); });
  }

  // Finds the index of the first node with this name, so that the cases need not depend on the
  // order in which nodes are stored. It gives -1 when there is none; the cases use the result as
  // an index, so they must ask for a name the file has.
  static int NodeNamed(const json& document, const std::string& name) {
    for (std::size_t i = 0; i < document["nodes"].size(); ++i)
      if (document["nodes"][i]["name"] == name) return static_cast<int>(i);
    return -1;
  }

  // The problems as "file:path: reason" lines, for failure messages.
  static std::string Listed(const std::vector<content::ContentProblem>& problems) {
    // No problems give an empty string, so comparing with "" checks for none and prints them all
    // on failure.
    std::string text;
    for (const auto& problem : problems) text += problem.ToString() + "\n";
    return text;
  }

  // Declared last, yet ready for the constructor: members are initialised before its body runs, so
  // Dir() works there.
  testing_support::TempFolder folder;
};

// The baseline of the other tests: dropping the further runners and their rules leaves no fault
// behind. As the constructor passed each .glb through EditDocument, it also shows that rewriting a
// file does not damage it.
TEST_F(CharacterContentProblems, TheCopiedContentIsValid) {
  EXPECT_EQ(Listed(content::ValidateCharacterContent(Dir())), "");
}

// One row of the table: how to break a file and what must be reported for it.
struct ProblemCase {
  const char* name;
  const char* file;  // the file broken
  // `wholeDocument` decides which of the two the function receives, so the flag and the paths used
  // inside the function must agree.
  std::function<void(json&)> change;  // of the game's data (extras), or of the whole document
  bool wholeDocument;
  const char* problemFile;
  // An empty path accepts a problem at any path; it is used where the reason alone identifies the
  // fault.
  const char* path;    // the start of the path reported
  // Empty accepts any reason, so that such a row checks only the file and the path.
  const char* reason;  // a part of the reason
};

TEST_F(CharacterContentProblems, EachFaultIsReportedWithFilePathAndReason) {
  // Names for the `wholeDocument` values, so that each row says what its function receives.
  const bool data = false, document = true;
  // Each row assumes valid content, so rows can be added in any order. The infinite tunable is
  // written as 1e39 because JSON has no infinity: it fits a double but lies above the largest
  // float, about 3.4e38.
  const ProblemCase cases[] = {
      {"a node outside the file", "N01.glb", [](json& d) { d["nodes"][0]["children"].push_back(999); }, document,
       "N01.glb", "", "node 999 does not exist"},
      {"duplicate bone", "N01.glb", [](json& d) { d["nodes"][NodeNamed(d, "spine")]["name"] = "hips"; }, document,
       "N01.glb", "", "two nodes are named 'hips'"},
      {"body without a required bone", "P01.glb", [](json& d) { d["nodes"][NodeNamed(d, "foot.R")]["name"] = "paw"; },
       document, "P01.glb", "/nodes", "lacks the bone \"foot.R\""},
      {"runner without an attachment bone", "N01.glb",
       [](json& d) { d["nodes"][NodeNamed(d, "back")]["name"] = "backpack"; }, document, "N01.glb", "/nodes",
       "lacks the bone \"back\""},
      {"a bone named like the collider", "N01.glb",
       [](json& d) { d["nodes"][NodeNamed(d, "grip")]["name"] = "myCollider"; }, document, "N01.glb", "/nodes/",
       "the name of the collider or probe child"},
      {"a mesh of points", "Magnet.glb", [](json& d) { d["meshes"][0]["primitives"][0]["mode"] = 0; }, document,
       "Magnet.glb", "", "only triangles"},
      {"a skinned vertex on no bone", "P01.glb", [](json& d) { d["skins"][0]["joints"] = {d["skins"][0]["joints"][0]}; },
       document, "P01.glb", "", "inverse bind matrix per joint"},
      {"a buffer cut short", "Skis.glb", [](json& d) { d["buffers"][0]["byteLength"] = 16; }, document, "Skis.glb",
       "", "lies outside its buffer"},
      {"clip missing for a role", "N01.glb", [](json& v) { v["roles"]["aniRunNormal"] = "N01Moonwalk"; }, data,
       "N01.glb", "/roles/aniRunNormal", "no clip named \"N01Moonwalk\""},
      {"clip missing in a role list", "N01.glb", [](json& v) { v["roles"]["aniJumpNormal"][1] = "N01Hop"; }, data,
       "N01.glb", "/roles/aniJumpNormal/1", "no clip named \"N01Hop\""},
      {"role without a clip", "N01.glb", [](json& v) { v["roles"].erase("aniDieCatch"); }, data, "N01.glb",
       "/roles/aniDieCatch", "no clip for this role"},
      {"empty role list", "N01.glb", [](json& v) { v["roles"]["aniDownSkis"] = json::array(); }, data, "N01.glb",
       "/roles/aniDownSkis", "at least one clip"},
      {"single role given a list", "P01.glb", [](json& v) { v["roles"]["aniRun"] = json::array({"P01Run"}); }, data,
       "P01.glb", "/roles/aniRun", "expected a clip name"},
      {"unknown role", "P01.glb", [](json& v) { v["roles"]["aniSwim"] = "P01Run"; }, data, "P01.glb",
       "/roles/aniSwim", "unknown role"},
      {"roles on a prop", "PoliceCar.glb", [](json& v) { v["roles"] = {{"aniRun", "PoliceCarIdle"}}; }, data,
       "PoliceCar.glb", "/roles", "only runner and pursuer"},
      {"an infinite tunable", "N01.glb", [](json& v) { v["tunables"]["speedJumpNormal"] = 1e39; }, data, "N01.glb",
       "/tunables/speedJumpNormal", "not finite"},
      {"a tunable that is not a number", "N01.glb", [](json& v) { v["tunables"]["speedJumpNormal"] = "fast"; }, data,
       "N01.glb", "/tunables/speedJumpNormal", ""},
      {"unknown field", "Cable.glb", [](json& v) { v["colour"] = "#ffffff"; }, data, "Cable.glb", "/colour",
       "unknown field"},
      {"missing kind", "Balloon.glb", [](json& v) { v.erase("kind"); }, data, "Balloon.glb", "/kind", "missing field"},
      {"runner without a collider", "N01.glb", [](json& v) { v.erase("collider"); }, data, "N01.glb", "/collider",
       "missing field"},
      {"runner without a probe point", "N01.glb", [](json& v) { v.erase("probe"); }, data, "N01.glb", "/probe",
       "missing field"},
      {"an animation without a name", "P01.glb", [](json& d) { d["animations"][0]["name"] = ""; }, document,
       "P01.glb", "", "an animation has no name"},
      {"default clip unknown", "PoliceCar.glb", [](json& v) { v["defaultClip"] = "PoliceCarSiren"; }, data,
       "PoliceCar.glb", "/defaultClip", "no clip named \"PoliceCarSiren\""},
      {"clip switching an unknown part", "PoliceCar.glb",
       [](json& d) { d["animations"][0]["extras"]["curves"][0]["path"] = "body/siren"; }, document, "PoliceCar.glb",
       "/animations/PoliceCar", "unknown bone \"body/siren\""},
      {"clip with keys out of order", "PoliceCar.glb",
       [](json& d) { d["animations"][0]["extras"]["curves"][0]["keys"][0]["t"] = 5.0; }, document, "PoliceCar.glb", "",
       "comes before the previous key"},
      {"clip animating a colour", "PoliceCar.glb",
       [](json& d) {
         // A braced list of pairs that start with a string becomes an object, other lists an
         // array, so "keys" holds one object with t 0 and v 1. The curve is complete apart from
         // its property, which leaves the colour as the thing to complain about.
         d["animations"][0]["extras"]["curves"][0] = {{"path", "body"}, {"property", "alpha"}, {"keys", {{{"t", 0}, {"v", 1}}}}};
       },
       document, "PoliceCar.glb", "/animations/PoliceCar", "no colour"},
      {"two clips of one name", "P01.glb", [](json& d) { d["animations"][1]["name"] = d["animations"][0]["name"]; },
       document, "P01.glb", "", "two animations are named"},
      {"attachment to an unknown bone", "Magnet.glb", [](json& v) { v["attachments"][0]["bone"] = "hand.X"; }, data,
       "Magnet.glb", "/attachments/0/bone", "unknown bone \"hand.X\" on body N01"},
      {"attachment to an unknown body", "Rocket.glb", [](json& v) { v["attachments"][0]["codeBody"] = "Z99"; }, data,
       "Rocket.glb", "/attachments/0/codeBody", "no character body \"Z99\""},
      {"item without attachment rules", "ShoeLeft.glb", [](json& v) { v.erase("attachments"); }, data,
       "ShoeLeft.glb", "/attachments", "at least one attachment rule"},
      {"attachment rule on a prop", "PoliceCar.glb",
       [](json& v) { v["attachments"] = {{{"codeBody", "N01"}, {"bone", "hips"}}}; }, data, "PoliceCar.glb",
       "/attachments", "only item models"},
      {"animator state on an unknown clip", "MainCamera.glb",
       [](json& v) { v["animator"]["states"][1]["clip"] = "CameraDolly"; }, data, "MainCamera.glb",
       "/animator/states/1/clip", "no clip named \"CameraDolly\""},
      {"transition to an unknown state", "MainCamera.glb",
       [](json& v) { v["animator"]["transitions"][1]["to"] = "CameraRun"; }, data, "MainCamera.glb",
       "/animator/transitions/1/to", "unknown state \"CameraRun\""},
      {"transition with neither trigger nor exit time", "MainCamera.glb",
       [](json& v) { v["animator"]["transitions"][1].erase("exitTime"); }, data, "MainCamera.glb",
       "/animator/transitions/1", "a trigger or an exit time"},
      {"camera without an animator", "MainCamera.glb", [](json& v) { v.erase("animator"); }, data, "MainCamera.glb",
       "/animator", "missing field"},
      {"unknown tunable", "N01.glb", [](json& v) { v["tunables"] = {{"jumpHeight", 5}}; }, data, "N01.glb",
       "/tunables/jumpHeight", "unknown tunable"},
      {"tunable that is not a number", "N01.glb", [](json& v) { v["tunables"] = {{"speedJumpNormal", "fast"}}; }, data,
       "N01.glb", "/tunables/speedJumpNormal", "expected a number"},
      {"tunables on the pursuer", "P01.glb", [](json& v) { v["tunables"] = {{"numSpeedAni", 1}}; }, data, "P01.glb",
       "/tunables", "only runner models"},
      {"code used twice", "ShoeRight.glb", [](json& v) { v["code"] = "ShoeLeft"; }, data, "ShoeRight.glb", "/code",
       "used by another model file"},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw bytes are kept, not the parsed document, so the file comes back exactly as it was,
    // padding and key order included.
    const std::string original = testing_support::ReadFileBytes(Dir() / c.file);
    if (c.wholeDocument) {
      EditDocument(c.file, c.change);
    } else {
      Edit(c.file, c.change);
    }
    const auto problems = content::ValidateCharacterContent(Dir());
    // Restored before anything is judged, so a row that fails does not spoil those after it.
    testing_support::WriteFileBytes(Dir() / c.file, original);  // the next case starts from valid content
    // One problem must match file, path and reason together; three problems that each match one
    // part do not count. Further problems are allowed, since one fault can cause others: a renamed
    // bone may also be missed by the items attached to it. The path is compared from its start, so
    // "/nodes/" accepts whichever node index follows.
    bool found = false;
    for (const auto& problem : problems)
      found = found || (problem.file == c.problemFile && problem.path.rfind(c.path, 0) == 0 &&
                        problem.reason.find(c.reason) != std::string::npos);
    EXPECT_TRUE(found) << "expected " << c.problemFile << ":" << c.path << ": ..." << c.reason << "...\ngot:\n"
                       << Listed(problems);
  }
}

TEST_F(CharacterContentProblems, AFileThatIsNotGltfIsReportedAndTheOthersStillRead) {
  // The text begins with the four letters a real .glb begins with, so looking at those alone would
  // not be enough to refuse it.
  testing_support::WriteFileBytes(Dir() / "Broken.glb", "glTF, or so it says");
  const auto result = content::ReadCharacterContent(Dir());
  // Exactly one: the unreadable file must not cause problems in the models around it. The
  // assertion also guards the index below.
  ASSERT_EQ(result.problems.size(), 1u) << Listed(result.problems);
  EXPECT_EQ(result.problems[0].file, "Broken.glb");
  EXPECT_NE(result.problems[0].reason.find("not a glTF 2.0 file"), std::string::npos);
  EXPECT_NE(result.content.Find("N01"), nullptr);
}

TEST_F(CharacterContentProblems, AllFaultsOfTheContentAreReportedTogether) {
  // Two faults in one file and one in another, so the count of 3 fails if the check stops at the
  // first fault of a file or at the first faulty file. It also fails if one fault is reported
  // twice.
  Edit("N01.glb", [](json& v) {
    v["colour"] = "#ff0000";
    v["roles"]["aniRunNormal"] = "N01Moonwalk";
  });
  Edit("Magnet.glb", [](json& v) { v["attachments"][0]["bone"] = "hand.X"; });
  EXPECT_EQ(content::ValidateCharacterContent(Dir()).size(), 3u) << Listed(content::ValidateCharacterContent(Dir()));
}

TEST_F(CharacterContentProblems, ARunnersTunablesAreRead) {
  // Replaces the whole tunables object, so the runner has these two and no others, whatever the
  // shipped file sets.
  Edit("N01.glb", [](json& v) { v["tunables"] = {{"speedJumpNormal", 3.5}, {"timeFallNormal", 0.1}}; });
  const auto result = content::ReadCharacterContent(Dir());
  EXPECT_EQ(Listed(result.problems), "");
  const content::ModelDesign* runner = result.content.Find("N01");
  // Ends the test here if the runner was not read; the lines below go through the pointer.
  ASSERT_NE(runner, nullptr);
  ASSERT_EQ(runner->tunables.size(), 2u);
  // The position is predictable because nlohmann::json keeps object keys sorted, and
  // "speedJumpNormal" comes before "timeFallNormal".
  EXPECT_EQ(runner->tunables[0].first, "speedJumpNormal");
  EXPECT_FLOAT_EQ(runner->tunables[0].second, 3.5f);
}

TEST_F(CharacterContentProblems, AMissingFolderIsOneProblem) {
  // Nothing creates this folder. The result must be a reported problem, neither an exception nor
  // an empty list that would pass for valid content.
  const auto problems = content::ValidateCharacterContent(folder.Path() / "nowhere");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].reason.find("no character content folder"), std::string::npos);
}

}  // namespace
