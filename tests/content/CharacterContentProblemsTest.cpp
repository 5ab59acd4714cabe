// Broken character content: every fault is reported with its file, its JSON path and the reason.
// The shipped content is copied into a fresh folder; each case breaks one thing in it, reads it
// back and puts the file back as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "content/CharacterContentValidator.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the content reader and validator over a private copy of the character files and compares
// the reported problems with the expected ones. The constructor makes the copy for every test, so
// edits never reach this source folder or another test. The large test works from a table: it
// edits one file, validates the whole folder, restores the file and looks for the expected
// problem. The smaller tests cover unchanged content, an unreadable file, several faults at once,
// values that are read back and a folder that does not exist.
const fs::path kCharactersDir = fs::path(TRUNDELO_CONTENT_DIR) / "characters";

class CharacterContentProblems : public testing::Test {
 protected:
  CharacterContentProblems() {
    // Recursive because the clips lie in subfolders, such as clips/N01, and the models refer to
    // them.
    fs::copy(kCharactersDir, folder.Path() / "characters", fs::copy_options::recursive);
  }

  fs::path Dir() const { return folder.Path() / "characters"; }

  // Parses the file, lets the caller change the value in memory and writes it back. The text is
  // laid out anew on the way, so a caller who wants the old file again has to keep its bytes, as
  // the table test does.
  void Edit(const std::string& file, const std::function<void(json&)>& change) {
    json value = json::parse(testing_support::ReadFileBytes(Dir() / file));
    change(value);
    testing_support::WriteFileBytes(Dir() / file, value.dump(1));
  }

  // The problems as "file:path: reason" lines, for failure messages.
  static std::string Listed(const std::vector<content::ContentProblem>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem.ToString() + "\n";
    return text;
  }

  testing_support::TempFolder folder;
};

TEST_F(CharacterContentProblems, TheCopiedContentIsValid) {
  // Comparing the listing with an empty string, instead of testing for an empty vector, prints
  // each problem when this fails. The other tests depend on this baseline: a problem already in
  // the content could satisfy a case by accident or upset an exact count.
  EXPECT_EQ(Listed(content::ValidateCharacterContent(Dir())), "");
}

// One row of the table: which file to break and how, and what the validator has to say about it.
// The name serves only to identify the row in a failure.
struct ProblemCase {
  const char* name;
  const char* file;  // the file broken
  std::function<void(json&)> change;
  // Kept apart from the broken file because a fault can be reported elsewhere: renaming the clip
  // in P01Jump.json to P01Run is reported against P01Run.json.
  const char* problemFile;
  // Compared in full, as a path from the file's root with array positions counted from 0:
  // /parts/0/bone is the bone of the first part. A fault of the whole file has the path "/".
  const char* path;
  const char* reason;  // a part of the reason
};

TEST_F(CharacterContentProblems, EachFaultIsReportedWithFilePathAndReason) {
  // The changes and paths address entries by position, so they depend on the order in the content
  // files. The case for a required bone, for example, erases the last node of P01.json and expects
  // foot.R to be the one lacking; a node appended there would break the case, not the validator.
  const ProblemCase cases[] = {
      {"part on an unknown bone", "N01.json", [](json& v) { v["parts"][0]["bone"] = "tail"; }, "N01.json",
       "/parts/0/bone", "unknown bone \"tail\""},
      {"bone under an unknown parent", "N01.json", [](json& v) { v["nodes"][1]["parent"] = "pelvis"; }, "N01.json",
       "/nodes/1/parent", "unknown bone \"pelvis\""},
      {"duplicate bone", "N01.json", [](json& v) { v["nodes"][2]["name"] = "hips"; }, "N01.json", "/nodes/2/name",
       "duplicate bone \"hips\""},
      {"body without a required bone", "P01.json", [](json& v) { v["nodes"].erase(v["nodes"].size() - 1); },
       "P01.json", "/nodes", "lacks the bone \"foot.R\""},
      {"runner without an attachment bone", "N01.json",
       [](json& v) {
         // Builds a new array without the bone instead of erasing inside the loop, which would
         // invalidate the loop's iterators. Searching by name also keeps this case independent of
         // the bone's position.
         json kept = json::array();
         for (auto& node : v["nodes"])
           if (node["name"] != "back") kept.push_back(node);
         v["nodes"] = kept;
       },
       "N01.json", "/nodes", "lacks the bone \"back\""},
      {"clip missing for a role", "N01.json", [](json& v) { v["roles"]["aniRunNormal"] = "N01Moonwalk"; }, "N01.json",
       "/roles/aniRunNormal", "no clip named \"N01Moonwalk\""},
      {"clip missing in a role list", "N01.json", [](json& v) { v["roles"]["aniJumpNormal"][1] = "N01Hop"; },
       "N01.json", "/roles/aniJumpNormal/1", "no clip named \"N01Hop\""},
      {"role without a clip", "N01.json", [](json& v) { v["roles"].erase("aniDieCatch"); }, "N01.json",
       "/roles/aniDieCatch", "no clip for this role"},
      {"empty role list", "N01.json", [](json& v) { v["roles"]["aniDownSkis"] = json::array(); }, "N01.json",
       "/roles/aniDownSkis", "at least one clip"},
      {"single role given a list", "P01.json", [](json& v) { v["roles"]["aniRun"] = json::array({"P01Run"}); },
       "P01.json", "/roles/aniRun", "expected a clip name"},
      {"unknown role", "P01.json", [](json& v) { v["roles"]["aniSwim"] = "P01Run"; }, "P01.json", "/roles/aniSwim",
       "unknown role"},
      {"roles on a prop", "PoliceCar.json", [](json& v) { v["roles"] = {{"aniRun", "PoliceCarIdle"}}; },
       "PoliceCar.json", "/roles", "only runner and pursuer"},
      {"part named like a bone", "N01.json", [](json& v) { v["parts"][0]["name"] = "hand.R"; }, "N01.json",
       "/parts/0/name", "the name of a bone"},
      {"bad primitive", "N01.json", [](json& v) { v["parts"][0]["primitive"] = "torus"; }, "N01.json",
       "/parts/0/primitive", "unknown value \"torus\""},
      {"part without a colour", "Magnet.json", [](json& v) { v["parts"][0].erase("colour"); }, "Magnet.json",
       "/parts/0/colour", "missing field"},
      {"badly written colour", "Magnet.json", [](json& v) { v["parts"][0]["colour"] = "red"; }, "Magnet.json",
       "/parts/0/colour", "#rrggbb"},
      {"flat part", "Skis.json", [](json& v) { v["parts"][0]["scale"] = {0.7, 0, 1.7}; }, "Skis.json",
       "/parts/0/scale", "positive"},
      {"cylinder with two sides", "Rocket.json", [](json& v) { v["parts"][1]["sides"] = 2; }, "Rocket.json",
       "/parts/1/sides", "3 to 32 sides"},
      {"unknown field", "Cable.json", [](json& v) { v["colour"] = "#ffffff"; }, "Cable.json", "/colour",
       "unknown field"},
      {"missing kind", "Balloon.json", [](json& v) { v.erase("kind"); }, "Balloon.json", "/kind", "missing field"},
      {"runner without a collider", "N01.json", [](json& v) { v.erase("collider"); }, "N01.json", "/collider",
       "missing field"},
      {"runner without a probe point", "N01.json", [](json& v) { v.erase("probe"); }, "N01.json", "/probe",
       "missing field"},
      {"missing clip folder", "P01.json", [](json& v) { v["clipFolders"] = {"clips/Nobody"}; }, "P01.json",
       "/clipFolders/0", "no clip folder"},
      {"default clip unknown", "PoliceCar.json", [](json& v) { v["defaultClip"] = "PoliceCarSiren"; },
       "PoliceCar.json", "/defaultClip", "no clip named \"PoliceCarSiren\""},
      {"clip curve on an unknown bone", "clips/N01/N01RunNormal.json",
       [](json& v) { v["curves"][0]["path"] = "hips/tail"; }, "clips/N01/N01RunNormal.json", "/curves/0/path",
       "unknown bone \"hips/tail\""},
      {"clip with keys out of order", "clips/P01/P01Run.json",
       [](json& v) { v["curves"][0]["keys"][0]["t"] = 5.0; }, "clips/P01/P01Run.json", "/",
       "comes before the previous key"},
      {"clip animating a colour", "clips/PoliceCar/PoliceCarIdle.json",
       [](json& v) { v["curves"][0] = {{"path", "body"}, {"property", "alpha"}, {"keys", {{{"t", 0}, {"v", 1}}}}}; },
       "clips/PoliceCar/PoliceCarIdle.json", "/curves/0/property", "no colour"},
      {"two clips of one name", "clips/P01/P01Jump.json", [](json& v) { v["name"] = "P01Run"; },
       "clips/P01/P01Run.json", "/name", "a second clip named \"P01Run\""},
      {"attachment to an unknown bone", "Magnet.json", [](json& v) { v["attachments"][0]["bone"] = "hand.X"; },
       "Magnet.json", "/attachments/0/bone", "unknown bone \"hand.X\" on body N01"},
      {"attachment to an unknown body", "Rocket.json", [](json& v) { v["attachments"][0]["codeBody"] = "Z99"; },
       "Rocket.json", "/attachments/0/codeBody", "no character body \"Z99\""},
      {"item without attachment rules", "ShoeLeft.json", [](json& v) { v.erase("attachments"); }, "ShoeLeft.json",
       "/attachments", "at least one attachment rule"},
      {"attachment rule on a prop", "PoliceCar.json",
       [](json& v) { v["attachments"] = {{{"codeBody", "N01"}, {"bone", "hips"}}}; }, "PoliceCar.json",
       "/attachments", "only item models"},
      {"animator state on an unknown clip", "MainCamera.json",
       [](json& v) { v["animator"]["states"][1]["clip"] = "CameraDolly"; }, "MainCamera.json",
       "/animator/states/1/clip", "no clip named \"CameraDolly\""},
      {"transition to an unknown state", "MainCamera.json",
       [](json& v) { v["animator"]["transitions"][1]["to"] = "CameraRun"; }, "MainCamera.json",
       "/animator/transitions/1/to", "unknown state \"CameraRun\""},
      {"transition with neither trigger nor exit time", "MainCamera.json",
       [](json& v) { v["animator"]["transitions"][1].erase("exitTime"); }, "MainCamera.json",
       "/animator/transitions/1", "a trigger or an exit time"},
      {"camera without an animator", "MainCamera.json", [](json& v) { v.erase("animator"); }, "MainCamera.json",
       "/animator", "missing field"},
      {"unknown tunable", "N01.json", [](json& v) { v["tunables"] = {{"jumpHeight", 5}}; }, "N01.json",
       "/tunables/jumpHeight", "unknown tunable"},
      {"tunable that is not a number", "N01.json", [](json& v) { v["tunables"] = {{"speedJumpNormal", "fast"}}; },
       "N01.json", "/tunables/speedJumpNormal", "expected a number"},
      {"tunables on the pursuer", "P01.json", [](json& v) { v["tunables"] = {{"numSpeedAni", 1}}; }, "P01.json",
       "/tunables", "only runner models"},
      {"code used twice", "ShoeRight.json", [](json& v) { v["code"] = "ShoeLeft"; }, "ShoeRight.json", "/code",
       "used by another model file"},
  };
  for (const ProblemCase& c : cases) {
    // Adds the row's name to any failure inside this pass, since all rows share the same lines of
    // code.
    SCOPED_TRACE(c.name);
    // The exact bytes are kept, not the parsed value, so that the restored file is identical to
    // the copied one.
    const std::string original = testing_support::ReadFileBytes(Dir() / c.file);
    Edit(c.file, c.change);
    // The whole folder is validated, not only the edited file, because some rules reach across
    // files, such as a code used twice or an attachment to a body described elsewhere.
    const auto problems = content::ValidateCharacterContent(Dir());
    testing_support::WriteFileBytes(Dir() / c.file, original);  // the next case starts from valid content
    // One match is enough, and further problems are allowed: renaming or removing a bone can also
    // upset parts, curves or child bones that refer to it. File and path must be equal, while the
    // reason need only contain the expected words, so its wording may grow around them.
    bool found = false;
    for (const auto& problem : problems)
      found = found || (problem.file == c.problemFile && problem.path == c.path &&
                        problem.reason.find(c.reason) != std::string::npos);
    // EXPECT instead of ASSERT, so that one failing row does not stop the rows after it.
    EXPECT_TRUE(found) << "expected " << c.problemFile << ":" << c.path << ": ..." << c.reason << "...\ngot:\n"
                       << Listed(problems);
  }
}

TEST_F(CharacterContentProblems, AFileThatIsNotJsonIsReportedAndTheOthersStillRead) {
  // The text breaks off after the key, so parsing fails before any field can be checked.
  testing_support::WriteFileBytes(Dir() / "Broken.json", "{ \"code\": ");
  // Calls the reader, not the validator, because the test needs the loaded models as well as the
  // problems.
  const auto result = content::ReadCharacterContent(Dir());
  // ASSERT, because the lines below index the first element, which must not be done on an empty
  // vector.
  ASSERT_EQ(result.problems.size(), 1u) << Listed(result.problems);
  EXPECT_EQ(result.problems[0].file, "Broken.json");
  EXPECT_NE(result.problems[0].reason.find("not valid JSON"), std::string::npos);
  // A model from another file is still found, so one unreadable file does not end the reading.
  EXPECT_NE(result.content.Find("N01"), nullptr);
}

TEST_F(CharacterContentProblems, AllFaultsOfTheContentAreReportedTogether) {
  // Two independent faults in one file and a third in another show that checking stops neither at
  // the first fault of a file nor at the first faulty file.
  Edit("N01.json", [](json& v) {
    v["parts"][0]["primitive"] = "torus";
    v["roles"]["aniRunNormal"] = "N01Moonwalk";
  });
  Edit("Magnet.json", [](json& v) { v["attachments"][0]["bone"] = "hand.X"; });
  // An exact count, unlike in the table test: 2 from N01.json and 1 from Magnet.json. These three
  // faults are expected to cause no further ones. The second call, which lists the problems, is
  // evaluated only when the check fails.
  EXPECT_EQ(content::ValidateCharacterContent(Dir()).size(), 3u) << Listed(content::ValidateCharacterContent(Dir()));
}

TEST_F(CharacterContentProblems, ARunnersTunablesAreRead) {
  // The assignment replaces the whole object, so there are exactly two tunables whatever the file
  // held before. The JSON library keeps object keys sorted, which puts speedJumpNormal ahead of
  // timeFallNormal and makes index 0 below predictable.
  Edit("N01.json", [](json& v) { v["tunables"] = {{"speedJumpNormal", 3.5}, {"timeFallNormal", 0.1}}; });
  const auto result = content::ReadCharacterContent(Dir());
  EXPECT_EQ(Listed(result.problems), "");
  const content::ModelDesign* runner = result.content.Find("N01");
  // Both this check and the next end the test on failure, since the lines after them use the
  // pointer and the first element.
  ASSERT_NE(runner, nullptr);
  ASSERT_EQ(runner->tunables.size(), 2u);
  EXPECT_EQ(runner->tunables[0].first, "speedJumpNormal");
  EXPECT_FLOAT_EQ(runner->tunables[0].second, 3.5f);
}

TEST_F(CharacterContentProblems, AMissingFolderIsOneProblem) {
  // The temporary folder holds only the copied characters folder, so this path cannot exist.
  const auto problems = content::ValidateCharacterContent(folder.Path() / "nowhere");
  // One problem for the folder itself, not one for each model that could not be found in it.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].reason.find("no character content folder"), std::string::npos);
}

}  // namespace
