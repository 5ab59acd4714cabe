// Broken track content: every fault is reported with its file, its JSON path and the reason,
// and all faults of a content set are reported together.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "content/TrackContentValidator.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using content::ContentProblem;

// A ground piece centred on z, covering z minus to plus half the length: Box(0, 20) spans -10 to
// 10. The ground has to cover exactly the segment's length, so callers pass the same number for
// both.
json Box(float z, float length) {
  return {{"position", {0, -1.5, z}}, {"scale", {16, 1, length}}, {"colour", "#808080"}};
}

// Names no shape and no sides, so it is read as a plain box. The table adds those fields to it to
// provoke their faults.
json MeshBox() { return {{"position", {0, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#ffff00"}}; }

// The smallest valid content: two scenes, two segments, one barrier with a substitute, a pickup
// and a coin row.
json ValidScenes() {
  // Scene one lists S0 beside S1 because S0 is a variant of S1, and a variant has to be in the
  // same scene. S0 has no variants and can stand alone in scene two. Both scenes are listed as
  // normal since at least two different ones are required.
  return {{"scheduler", {{"listIndexScenesNormal", {0, 1}}, {"listIndexScenesBonus", {1}}}},
          {"segmentFiles", {"segments/a.json"}},
          {"scenes", {{{"name", "one"}, {"codes", {"S0", "S1"}}}, {{"name", "two"}, {"codes", {"S0"}}}}}};
}

// The table addresses these objects by index, so their order matters: display 0 is the barrier,
// display 1 the pickup and segment 1 the one with the variant. Reordering them would send the
// changes to the wrong objects.
json ValidSegments() {
  // The barrier stands on the middle lane, and its collider is 4 wide, so it spans x -2 to 2. Its
  // objectOther has to match the id of the instead below.
  json barrier = {{"kind", "barrier"}, {"position", {0, -0.25, 0}}, {"lengthBarrier", 1},
                  {"farMoreHide", 5}, {"objectOther", "Sub"},
                  {"colliders", {{{"position", {0, 0, 0}}, {"scale", {4, 1.5, 1}}, {"colour", "#ff0000"}}}}};
  json pickup = {{"kind", "pickup"}, {"typeItem", "coin"}, {"position", {5, 0, 3}}, {"meshShow", MeshBox()}};
  json instead = {{"kind", "pickup"}, {"id", "Sub"}, {"typeItem", "key"}, {"position", {0, 0, 0}},
                  {"meshShow", MeshBox()}};
  // The coins of a row stand 3 apart, so four of them from z -9 end at z 0, inside the segment's
  // -10 to 10.
  json s0 = {{"code", "S0"}, {"length", 20}, {"ground", {Box(0, 20)}},
             {"displays", {barrier, pickup}}, {"insteads", {instead}},
             {"coinRows", {{{"lane", -1}, {"z", -9}, {"count", 4}}}}};
  json s1 = {{"code", "S1"}, {"length", 10}, {"variants", {"S0"}}, {"percentRan", 50},
             {"ground", {Box(0, 10)}}};
  return {{"segments", {s0, s1}}};
}

// Each test gets a temporary folder of its own, so the files of one case cannot influence the
// next.
class TrackContentProblems : public testing::Test {
 protected:
  // The subfolder is created first because the segment file is written into it. Its name has to
  // match the segmentFiles entry in ValidScenes, or the validator would look for another file.
  void Write(const json& scenes, const json& segments) {
    std::filesystem::create_directories(folder / "segments");
    testing_support::WriteFileBytes(folder / "scenes.json", scenes.dump(2));
    testing_support::WriteFileBytes(folder / "segments" / "a.json", segments.dump(2));
  }
  // Validates whatever the folder holds at the moment of the call, so the files have to be written
  // before it.
  std::vector<ContentProblem> Check() { return content::ValidateTrackContent(folder.Path()); }

  testing_support::TempFolder folder;
};

// Puts one problem on each line for failure messages. An empty list gives an empty text.
std::string Describe(const std::vector<ContentProblem>& problems) {
  std::string text;
  for (const auto& problem : problems) text += "  " + problem.ToString() + "\n";
  return text;
}

// The base for every case below: a change proves something about its own fault only if the
// unchanged content has no problems.
TEST_F(TrackContentProblems, TheFixtureIsValid) {
  Write(ValidScenes(), ValidSegments());
  EXPECT_TRUE(Check().empty()) << Describe(Check());
}

// One row of the table: a single change to the valid content and the problem it has to cause.
struct BrokenCase {
  const char* name;
  bool inScenes;          // the change goes to scenes.json, else to segments/a.json
  // The place of the change can differ from the path that is reported. Raising a row's count, for
  // example, is reported at its z.
  const char* pointer;    // where the change goes
  // Replaces whatever stands there, or adds a field that was absent, such as percentShow or the
  // misspelled lenght.
  json value;             // the new value; null removes the field
  // File, path and reason are compared word for word, so a new wording in the validator has to be
  // repeated in the table.
  ContentProblem expected;
};

// googletest finds this function through the type of its argument and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

// Adds the table's parameter to the fixture, so each row runs as a test with its own folder.
class BrokenContent : public TrackContentProblems, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContent, ReportsFilePathAndReason) {
  const BrokenCase& broken = GetParam();
  json scenes = ValidScenes();
  json segments = ValidSegments();
  // A reference, so the edit reaches the document that Write saves. Both documents are built anew
  // for each case, and the other one stays valid.
  json& target = broken.inScenes ? scenes : segments;
  json::json_pointer pointer(broken.pointer);
  // Assigning null would leave the field in place with a null value, so a removal erases the last
  // key from its parent: for /segments/0/length that is length from /segments/0. Erasing by key
  // works on objects, so a null row cannot remove an array element. Assigning through a pointer
  // creates a missing key, and it also appends when the index is the array's size, as
  // /segmentFiles/1 does.
  if (broken.value.is_null())
    target[pointer.parent_pointer()].erase(pointer.back());
  else
    target[pointer] = broken.value;
  Write(scenes, segments);

  auto problems = Check();
  // One change may cause further problems, so the expected one is searched for and others beside
  // it are accepted. All three parts have to match in the same problem.
  bool found = false;
  for (const auto& problem : problems)
    found = found || (problem.file == broken.expected.file && problem.path == broken.expected.path &&
                      problem.reason == broken.expected.reason);
  EXPECT_TRUE(found) << "expected " << broken.expected.ToString() << "\ngot:\n" << Describe(problems);
}

// Files are named as the problems report them: relative to the content folder and with forward
// slashes.
const std::string kA = "segments/a.json";
const std::string kScenes = "scenes.json";

// The numbers in the reasons follow from the valid content. A collider 4 wide at x 9 spans 7 to
// 11. Ten coins from z -9 are nine steps of 3 and end at 18. A length of 30 needs ground from -15
// to 15 while the piece still covers -10 to 10. Some faults concern two fields and are reported at
// the other one: a changed length at the ground, and a nextGate type at the absent pointFllow. The
// function at the end uses the row's name as the test name, so names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    testing::Values(
        BrokenCase{"UnknownCode", true, "/scenes/1/codes/0", "ZZ",
                   {kScenes, "/scenes/1/codes/0", "unknown code \"ZZ\": no segment has it"}},
        BrokenCase{"VariantNotInScene", true, "/scenes/1/codes/0", "S1",
                   {kScenes, "/scenes/1/codes/0", "the variant \"S0\" of \"S1\" is not listed in the same scene \"two\""}},
        BrokenCase{"UnknownVariant", false, "/segments/1/variants/0", "Q9",
                   {kA, "/segments/1/variants/0", "unknown code \"Q9\": no segment has it"}},
        BrokenCase{"OwnVariant", false, "/segments/1/variants/0", "S1",
                   {kA, "/segments/1/variants/0", "a segment cannot be its own variant"}},
        BrokenCase{"BarrierOffLanes", false, "/segments/0/displays/0/position", json({2, -0.25, 0}),
                   {kA, "/segments/0/displays/0/position", "x 2 is off the lanes (-5, 0, 5); only walls may stand beside them"}},
        BrokenCase{"ColliderOffTrack", false, "/segments/0/displays/0/colliders/0/position", json({9, 0, 0}),
                   {kA, "/segments/0/displays/0/colliders/0/position", "the collider spans x 7 to 11, off the track (-10 to 10)"}},
        BrokenCase{"BarrierOutsideSegment", false, "/segments/0/displays/0/position", json({0, -0.25, 12}),
                   {kA, "/segments/0/displays/0/position", "z 12 lies outside the segment (-10 to 10)"}},
        BrokenCase{"PickupOffLanes", false, "/segments/0/displays/1/position", json({4, 0, 3}),
                   {kA, "/segments/0/displays/1/position", "x 4 is off the lanes (-5, 0, 5)"}},
        BrokenCase{"LengthDoesNotMatchGround", false, "/segments/0/length", 30,
                   {kA, "/segments/0/ground", "the ground spans z -10 to 10 but the length 30 needs -15 to 15"}},
        BrokenCase{"GroundTooShort", false, "/segments/1/ground/0/scale", json({16, 1, 8}),
                   {kA, "/segments/1/ground", "the ground spans z -4 to 4 but the length 10 needs -5 to 5"}},
        BrokenCase{"MissingBarrierLength", false, "/segments/0/displays/0/lengthBarrier", nullptr,
                   {kA, "/segments/0/displays/0/lengthBarrier", "missing field"}},
        BrokenCase{"MissingFarMoreHide", false, "/segments/0/displays/0/farMoreHide", nullptr,
                   {kA, "/segments/0/displays/0/farMoreHide", "missing field"}},
        BrokenCase{"MissingGround", false, "/segments/1/ground", nullptr,
                   {kA, "/segments/1/ground", "missing field"}},
        BrokenCase{"MissingPickupKind", false, "/segments/0/displays/1/typeItem", nullptr,
                   {kA, "/segments/0/displays/1/typeItem", "missing field"}},
        BrokenCase{"MissingScheduler", true, "/scheduler", nullptr, {kScenes, "/scheduler", "missing field"}},
        BrokenCase{"GateWithoutCameraPoint", false, "/segments/0/displays/1/typeItem", "nextGate",
                   {kA, "/segments/0/displays/1/pointFllow", "missing field: a gate needs the point the camera follows"}},
        BrokenCase{"PercentAsText", false, "/segments/1/percentRan", "50",
                   {kA, "/segments/1/percentRan", "wrong type: expected an integer"}},
        BrokenCase{"PercentOutOfRange", false, "/segments/0/displays/0/percentShow", 150,
                   {kA, "/segments/0/displays/0/percentShow", "a chance in percent must be 0 to 100, not 150"}},
        BrokenCase{"FlagAsNumber", false, "/segments/0/supportMenu", 1,
                   {kA, "/segments/0/supportMenu", "wrong type: expected true or false"}},
        BrokenCase{"PositionTooShort", false, "/segments/0/displays/1/position", json({0, 0}),
                   {kA, "/segments/0/displays/1/position", "wrong type: expected an array of 3 numbers"}},
        BrokenCase{"SegmentNotObject", false, "/segments/1", 7, {kA, "/segments/1", "wrong type: expected an object"}},
        BrokenCase{"UnknownBarrierType", false, "/segments/0/displays/0/colliders/0/typeBarrier", "sticky",
                   {kA, "/segments/0/displays/0/colliders/0/typeBarrier",
                    "unknown value \"sticky\" (one of: normal, alwaysFall, neverFall, slowSpeed)"}},
        BrokenCase{"UnknownCrashKind", false, "/segments/0/displays/0/colliders/0/typeFalling", "sideways",
                   {kA, "/segments/0/displays/0/colliders/0/typeFalling",
                    "unknown value \"sideways\" (one of: front, back, backScene, policeCatch)"}},
        BrokenCase{"UnknownObjectKind", false, "/segments/0/displays/1/kind", "tree",
                   {kA, "/segments/0/displays/1/kind", "unknown kind \"tree\" (one of: barrier, pickup, group)"}},
        BrokenCase{"SubstituteMissing", false, "/segments/0/displays/0/objectOther", "Nope",
                   {kA, "/segments/0/displays/0/objectOther", "\"Nope\" names no instead or coin instead of this segment"}},
        BrokenCase{"MisspelledField", false, "/segments/0/lenght", 20, {kA, "/segments/0/lenght", "unknown field"}},
        BrokenCase{"CoinRowOutsideSegment", false, "/segments/0/coinRows/0/count", 10,
                   {kA, "/segments/0/coinRows/0/z", "the row runs from z -9 to 18, outside the segment (-10 to 10)"}},
        BrokenCase{"CoinRowOffLanes", false, "/segments/0/coinRows/0/lane", 2,
                   {kA, "/segments/0/coinRows/0/lane", "a lane is -1, 0 or 1, not 2"}},
        BrokenCase{"BadColour", false, "/segments/0/ground/0/colour", "grey",
                   {kA, "/segments/0/ground/0/colour", "a colour is written #rrggbb, not \"grey\""}},
        BrokenCase{"DuplicateCode", false, "/segments/1/code", "S0",
                   {kA, "/segments/1/code", "the code \"S0\" is already used in segments/a.json"}},
        BrokenCase{"SceneIndexOutOfRange", true, "/scheduler/listIndexScenesBonus/0", 5,
                   {kScenes, "/scheduler/listIndexScenesBonus/0", "scene index 5 does not exist (2 scenes)"}},
        BrokenCase{"OneNormalScene", true, "/scheduler/listIndexScenesNormal", json({0, 0}),
                   {kScenes, "/scheduler/listIndexScenesNormal",
                    "needs at least two different normal scenes (a new scene must differ from the current one)"}},
        BrokenCase{"UnknownShape", false, "/segments/0/displays/1/meshShow/shape", "star",
                   {kA, "/segments/0/displays/1/meshShow/shape",
                    "unknown value \"star\" (one of: box, wedge, cylinder, cone, ball, disc, quad)"}},
        BrokenCase{"UnknownShapeInScenery", false, "/segments/1/scenery",
                   json({{{"position", {9, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#00ff00"}, {"shape", "tree"}}}),
                   {kA, "/segments/1/scenery/0/shape",
                    "unknown value \"tree\" (one of: box, wedge, cylinder, cone, ball, disc, quad)"}},
        BrokenCase{"ShapedCollider", false, "/segments/0/displays/0/colliders/0/shape", "cylinder",
                   {kA, "/segments/0/displays/0/colliders/0/shape", "a collider is a box; the shape \"cylinder\" is only for looks"}},
        BrokenCase{"ShapedGround", false, "/segments/0/ground/0/shape", "wedge",
                   {kA, "/segments/0/ground/0/shape", "a collider is a box; the shape \"wedge\" is only for looks"}},
        BrokenCase{"SidesOnABox", false, "/segments/0/displays/1/meshShow/sides", 6,
                   {kA, "/segments/0/displays/1/meshShow/sides", "only a cylinder, cone or disc has sides"}},
        BrokenCase{"TooManySides", false, "/segments/0/displays/1/meshShow",
                   json({{"position", {0, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#ffff00"}, {"shape", "cone"}, {"sides", 40}}),
                   {kA, "/segments/0/displays/1/meshShow/sides", "a shape has 3 to 32 sides, not 40"}},
        BrokenCase{"ModelWithoutParts", false, "/segments/0/displays/1/meshShow",
                   json({{"position", {0, 0, 0}}, {"parts", json::array()}}),
                   {kA, "/segments/0/displays/1/meshShow/parts", "a model needs at least one part"}},
        BrokenCase{"ModelPartWithoutColour", false, "/segments/0/displays/1/meshShow",
                   json({{"position", {0, 0, 0}}, {"parts", {{{"position", {0, 0, 0}}, {"scale", {1, 1, 1}}}}}}),
                   {kA, "/segments/0/displays/1/meshShow/parts/0/colour", "missing field"}},
        BrokenCase{"ModelPartWithUnknownShape", false, "/segments/0/displays/1/meshShow",
                   json({{"position", {0, 0, 0}},
                         {"parts", {{{"position", {0, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#ffffff"}, {"shape", "gem"}}}}}),
                   {kA, "/segments/0/displays/1/meshShow/parts/0/shape",
                    "unknown value \"gem\" (one of: box, wedge, cylinder, cone, ball, disc, quad)"}},
        BrokenCase{"TurnedModel", false, "/segments/0/displays/1/meshShow",
                   json({{"position", {0, 0, 0}}, {"rotation", {90, 0, 0}},
                         {"parts", {{{"position", {0, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#ffffff"}}}}}),
                   {kA, "/segments/0/displays/1/meshShow/rotation",
                    "a model of parts stands unturned (its spin starts upright); turn its parts"}},
        BrokenCase{"MissingSegmentFile", true, "/segmentFiles/1", "segments/none.json",
                   {"segments/none.json", "/", "the file cannot be opened"}}),
    [](const testing::TestParamInfo<BrokenCase>& row) { return std::string(row.param.name); });

// A display and an instead sharing one id would make the substitute ambiguous.
TEST_F(TrackContentProblems, AnIdSharedByADisplayAndAnInsteadIsReported) {
  json segments = ValidSegments();
  // The pickup takes the id that the instead already has. The problem is expected at the instead,
  // the second place where the id occurs, and not at the display that was changed.
  segments["segments"][0]["displays"][1]["id"] = "Sub";
  Write(ValidScenes(), segments);
  auto problems = Check();
  // An ASSERT, because the next line reads the first problem.
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems[0].ToString(), "segments/a.json:/segments/0/insteads/0/id: the id \"Sub\" is used twice");
}

// Puts three faults into the segment file and one into scenes.json, each in a different place, so
// that stopping at the first fault in an object, a segment or a file would be noticed.
TEST_F(TrackContentProblems, EveryFaultIsReportedNotOnlyTheFirst) {
  json scenes = ValidScenes();
  json segments = ValidSegments();
  // The scene already holds two codes, so the new one gets index 2 in the expected path.
  scenes["scenes"][0]["codes"].push_back("NOPE");
  segments["segments"][0]["displays"][0].erase("lengthBarrier");
  segments["segments"][0]["displays"][1]["position"] = json({1, 0, 0});
  // A JSON boolean does not count as an integer, even though C++ would convert it to one.
  segments["segments"][1]["percentRan"] = true;
  Write(scenes, segments);
  auto problems = Check();
  std::vector<std::string> paths;
  // Leaves out the reasons, whose wording is the table's concern. What counts here is which places
  // are reported and in what order.
  for (const auto& problem : problems) paths.push_back(problem.file + ":" + problem.path);
  // Compares the whole list, so an extra, repeated or reordered problem fails too. Within the
  // segment file the problems follow the order of the document, and those of scenes.json come
  // after them.
  EXPECT_EQ(paths, (std::vector<std::string>{"segments/a.json:/segments/0/displays/0/lengthBarrier",
                                             "segments/a.json:/segments/0/displays/1/position",
                                             "segments/a.json:/segments/1/percentRan",
                                             "scenes.json:/scenes/0/codes/2"}))
      << Describe(problems);
}

// Text that cannot be parsed has no fields to point at, so the problem names the file and uses /
// as its path.
TEST_F(TrackContentProblems, InvalidJsonNamesTheFile) {
  Write(ValidScenes(), ValidSegments());
  // Overwrites the valid segment file with one that breaks off inside its list. It has to come
  // after Write, which would replace it again.
  testing_support::WriteFileBytes(folder / "segments" / "a.json", "{\"segments\": [");
  auto problems = Check();
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems[0].file, "segments/a.json");
  EXPECT_EQ(problems[0].path, "/");
  // Searching backwards from position 0 finds the prefix at the very start or not at all, so this
  // tests how the reason begins. The rest is the parser's own message and is left open.
  EXPECT_EQ(problems[0].reason.rfind("not valid JSON: ", 0), 0u) << problems[0].reason;
}

// Exactly one problem is expected: the names of the segment files are listed in scenes.json, so
// without it there is no further file to miss.
TEST_F(TrackContentProblems, AMissingFolderIsReported) {
  auto problems = content::ValidateTrackContent(folder / "nowhere");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].ToString(), "scenes.json:/: the file cannot be opened");
}

// Shapes, their sides and turns, and a pickup model made of parts are read as written; a box
// without a shape stays a box with the default sides.
TEST_F(TrackContentProblems, ShapesAndModelPartsAreReadAsWritten) {
  json segments = ValidSegments();
  // The order has to match the expected array further down, as both are read with the same index.
  const char* shapes[] = {"box", "wedge", "cylinder", "cone", "ball", "disc", "quad"};
  json scenery = json::array();
  for (const char* shape : shapes)
    scenery.push_back({{"position", {9, 0, 0}}, {"scale", {1, 2, 3}}, {"rotation", {0, 90, 0}},
                       {"colour", "#336699"}, {"shape", shape}});
  // Index 3 is the cone. The cylinder at index 2 gets no sides, so the two together show a written
  // value and the default.
  scenery[3]["sides"] = 4;
  // The eighth piece has neither shape nor rotation and shows what is read when the shape is left
  // out.
  scenery.push_back({{"position", {9, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#336699"}});
  segments["segments"][1]["scenery"] = scenery;
  // Replaces the pickup's plain box with a model of two parts. The model itself has a position but
  // no scale, rotation or colour, as these belong to its parts.
  segments["segments"][0]["displays"][1]["meshShow"] = {
      {"position", {0, 0.5, 0}},
      {"parts", {{{"position", {0, 0, 0}}, {"scale", {1, 1, 1}}, {"colour", "#ff0000"}, {"shape", "ball"}},
                 {{"position", {0, -1, 0}}, {"scale", {0.2, 1, 0.2}}, {"colour", "#00ff00"}, {"shape", "cylinder"}, {"sides", 5}}}}};
  Write(ValidScenes(), segments);
  // Reads instead of only validating, because the test needs the parsed content as well as the
  // problems.
  content::TrackContentReadResult result = content::ReadTrackContent(folder.Path());
  ASSERT_TRUE(result.problems.empty()) << Describe(result.problems);
  const content::TrackSegment* s1 = result.content.FindSegment("S1");
  ASSERT_NE(s1, nullptr);
  ASSERT_EQ(s1->scenery.size(), 8u);
  const content::TrackShape expected[] = {content::TrackShape::box,  content::TrackShape::wedge,
                                          content::TrackShape::cylinder, content::TrackShape::cone,
                                          content::TrackShape::ball, content::TrackShape::disc,
                                          content::TrackShape::quad};
  // Stops before the last piece, which has no rotation and no entry in the two arrays of shapes.
  // It is checked by itself below.
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(s1->scenery[i].shape, expected[i]) << shapes[i];
    EXPECT_EQ(s1->scenery[i].rotation, platform::Vec3(0, 90, 0)) << shapes[i];
  }
  EXPECT_EQ(s1->scenery[3].sides, 4);
  // The cylinder named no sides and gets the default of 8.
  EXPECT_EQ(s1->scenery[2].sides, 8);
  EXPECT_EQ(s1->scenery[7].shape, content::TrackShape::box);
  // Displays are variants of several kinds. Entry 0 is the barrier and entry 1 the pickup, and
  // std::get throws if the entry holds another kind.
  const auto& pickup = std::get<content::TrackPickup>(result.content.FindSegment("S0")->displays[1]);
  ASSERT_EQ(pickup.parts.size(), 2u);
  EXPECT_EQ(pickup.mesh.position, platform::Vec3(0, 0.5, 0));
  EXPECT_EQ(pickup.mesh.scale, platform::Vec3(1.0f)) << "a model keeps its parts' sizes";
  EXPECT_EQ(pickup.parts[0].shape, content::TrackShape::ball);
  EXPECT_EQ(pickup.parts[1].sides, 5);
  // The text #00ff00 has no digits for alpha, so the colour is read as fully opaque, with each
  // channel scaled to 0 to 1.
  EXPECT_EQ(pickup.parts[1].colour, platform::Vec4(0, 1, 0, 1));
}

}  // namespace
