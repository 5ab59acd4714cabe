// Clips from JSON: a full clip, derived defaults, and errors that name the file and the field.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/AnimationClipLoader.h"
#include "platform/ContentError.h"

namespace platform {
namespace {

// Turns JSON text and files into clips and checks the values, the derived defaults and the error
// texts. FromJson takes the text and, optionally, a source name, which supplies the default clip
// name and the start of each error message. FromFile is tested through a fixture that gives every
// test a folder of its own, and there the path plays the part of the source. Content that cannot
// be used ends in a ContentError, so no clip comes back for it.
TEST(AnimationClipLoaderTest, ReadsEveryPartOfAClip) {
  ClipPtr clip = AnimationClipLoader::FromJson(R"({
    "name": "TriClose", "length": 0.5, "wrap": "pingPong",
    "curves": [
      { "path": "Box", "property": "localScale", "interpolation": "smooth",
        "keys": [ {"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [0, 0, 0]} ] },
      { "property": "localRotation", "keys": [ {"t": 0, "v": [0, 0, 0, 2]} ] },
      { "path": "Box/Title", "property": "active", "keys": [ {"t": 0, "v": true}, {"t": 0.25, "v": 0} ] },
      { "path": "Box", "property": "color", "keys": [ {"t": 0, "v": [1, 0.5, 0, 1]} ] }
    ],
    "events": [
      { "time": 0.5, "method": "DeactiveBox" },
      { "time": 0.1, "method": "Count", "arg": 3 },
      { "time": 0.2, "method": "Volume", "arg": 0.5 },
      { "time": 0.3, "method": "Say", "arg": "hi" },
      { "time": 0.4, "method": "Show", "arg": false }
    ]
  })");
  EXPECT_EQ(clip->name(), "TriClose");
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->wrapMode(), WrapMode::pingPong);
  // This has to be an ASSERT: the lines below index into the curves, and a shorter list would be
  // read past its end. The events further down are guarded in the same way.
  ASSERT_EQ(clip->curves().size(), 4u);
  const AnimationCurve& scale = clip->curves()[0];
  EXPECT_EQ(scale.path, "Box");
  EXPECT_EQ(scale.property, CurveProperty::localScale);
  EXPECT_EQ(scale.interpolation, Interpolation::smooth);
  EXPECT_FLOAT_EQ(scale.keys[1].time, 0.5f);
  const AnimationCurve& rotation = clip->curves()[1];
  EXPECT_EQ(rotation.path, "");
  // The key in the JSON is [0, 0, 0, 2], with w last. Its length is 2, so dividing by it gives w =
  // 2 / 2 = 1.
  EXPECT_FLOAT_EQ(rotation.keys[0].value.w, 1.0f) << "quaternions are normalised";
  // This curve names no interpolation. An active curve then gets step, where other properties get
  // linear.
  EXPECT_EQ(clip->curves()[2].interpolation, Interpolation::step);
  // The flag is stored as a number in x, so true reads back as 1. The second key writes its flag
  // as the number 0, which is accepted too.
  EXPECT_FLOAT_EQ(clip->curves()[2].keys[0].value.x, 1.0f);
  EXPECT_FLOAT_EQ(clip->curves()[3].keys[0].value.g, 0.5f);

  ASSERT_EQ(clip->events().size(), 5u);
  // The JSON lists the event at 0.5 s first, yet events are stored by time: Count at 0.1, Volume
  // at 0.2, Say at 0.3, Show at 0.4 and DeactiveBox at 0.5. The indexes below follow that order.
  EXPECT_EQ(clip->events()[0].method, "Count");
  // std::get throws when the variant holds another type, so these lines check the type as well as
  // the value: 3 must become an int and 0.5 a float.
  EXPECT_EQ(std::get<int>(clip->events()[0].arg), 3);
  EXPECT_FLOAT_EQ(std::get<float>(clip->events()[1].arg), 0.5f);
  EXPECT_EQ(std::get<std::string>(clip->events()[2].arg), "hi");
  EXPECT_EQ(std::get<bool>(clip->events()[3].arg), false);
  // DeactiveBox has no "arg" field, which is kept as monostate and so stays distinct from 0, false
  // or an empty string.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(clip->events()[4].arg));
}

TEST(AnimationClipLoaderTest, DefaultsComeFromTheContent) {
  ClipPtr clip = AnimationClipLoader::FromJson(R"({
    "curves": [ { "property": "alpha", "keys": [ {"t": 0, "v": 0}, {"t": 0.75, "v": 1} ] } ],
    "events": [ { "time": 1.25, "method": "End" } ]
  })", "ui/fade_in.json");
  // The name comes from the source "ui/fade_in.json" without its folder and extension.
  EXPECT_EQ(clip->name(), "fade_in");
  // The last key is at 0.75 s and the event at 1.25 s. The later of the two sets the length,
  // otherwise the event would lie after the clip's end.
  EXPECT_FLOAT_EQ(clip->length(), 1.25f);
  EXPECT_EQ(clip->wrapMode(), WrapMode::once);
  EXPECT_EQ(clip->curves()[0].interpolation, Interpolation::linear);
}

TEST(AnimationClipLoaderTest, ErrorsNameTheSourceTheFieldAndTheReason) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each message is a fragment that the error must contain. Positions count from 0, so
  // curves[0].keys[1].v is the value of the second key in the first curve. The last case shows
  // that a length given in the JSON is binding: an event at 2 s does not stretch a clip of 1 s,
  // but is refused.
  const Case cases[] = {
      {R"({"name": "x", )", "not valid JSON"},
      {R"([1, 2])", "a clip must be a JSON object"},
      {R"({"lenght": 1})", "unknown field 'lenght'"},
      {R"({"wrap": "bounce"})", "wrap: 'bounce' is not a wrap mode"},
      {R"({"length": -2})", "length: -2 is not a time >= 0"},
      {R"({"name": 5})", "name: must be a string"},
      {R"({"curves": {}})", "curves: must be an array"},
      {R"({"curves": [ {"keys": [ {"t": 0, "v": 1} ]} ]})", "curves[0]: field 'property' is missing"},
      {R"({"curves": [ {"property": "size", "keys": [ {"t": 0, "v": 1} ]} ]})", "curves[0].property: 'size' is not a property"},
      {R"({"curves": [ {"property": "alpha", "keys": []} ]})", "curves[0].keys: must be an array of at least one key"},
      {R"({"curves": [ {"property": "localScale", "keys": [ {"t": 0, "v": [1, 1, 1]}, {"t": 1, "v": [1, 1]} ]} ]})",
       "curves[0].keys[1].v: localScale takes 3 values, got 2"},
      {R"({"curves": [ {"property": "alpha", "keys": [ {"t": 0.5, "v": 1}, {"t": 0.1, "v": 0} ]} ]})",
       "curves[0].keys[1]: at 0.1 s it comes before the previous key"},
      {R"({"curves": [ {"property": "alpha", "keys": [ {"t": 0, "v": "full"} ]} ]})", "curves[0].keys[0].v: alpha takes a number"},
      {R"({"curves": [ {"property": "alpha", "keys": [ {"time": 0, "v": 1} ]} ]})", "curves[0].keys[0]: unknown field 'time'"},
      {R"({"curves": [ {"property": "localRotation", "keys": [ {"t": 0, "v": [0, 0, 0, 0]} ]} ]})", "not a quaternion"},
      {R"({"curves": [ {"property": "alpha", "interpolation": "cubic", "keys": [ {"t": 0, "v": 1} ]} ]})",
       "'cubic' is not an interpolation"},
      {R"({"events": [ {"time": 0.5} ]})", "events[0]: field 'method' is missing"},
      {R"({"events": [ {"method": "Go"} ]})", "events[0]: field 'time' is missing"},
      {R"({"events": [ {"time": 0.5, "method": "Go", "arg": [1]} ]})", "events[0].arg: must be a number, a string or true/false"},
      {R"({"length": 1, "events": [ {"time": 2, "method": "Late"} ]})", "after the clip's end"},
  };
  for (const Case& c : cases) {
    try {
      AnimationClipLoader::FromJson(c.json, "ui/broken.json");
      // Reached only when the loader returned without throwing. ADD_FAILURE records the failure
      // and lets the loop go on, so one bad case does not hide the rest.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const ContentError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << "for " << c.json << "\ngot: " << what;
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means that the text begins with the source.
      EXPECT_EQ(what.rfind("ui/broken.json: ", 0), 0u) << "starts with the source: " << what;
    }
  }
}

class ClipFileTest : public ::testing::Test {
 protected:
  ClipFileTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name together keep tests that run at the same time in separate
    // processes out of each other's folder.
    dir = std::filesystem::temp_directory_path() /
          ("trundelo-clips-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::create_directories(dir);
  }
  // The fixture is destroyed after a failed assertion too, so the folder and its files go away in
  // either case.
  ~ClipFileTest() override { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = dir / name;
    // The stream is a temporary that is closed at the end of this statement. The text is therefore
    // written out before the path is returned and the loader opens the file.
    std::ofstream(path) << text;
    return path;
  }
  std::filesystem::path dir;
};

TEST_F(ClipFileTest, LoadsAClipFile) {
  auto path = Write("wave.json", R"({"wrap": "loop", "curves": [ {"property": "localPosition",
      "keys": [ {"t": 0, "v": [0, 0, 0]}, {"t": 2, "v": [0, 1, 0]} ]} ]})");
  ClipPtr clip = AnimationClipLoader::FromFile(path);
  EXPECT_EQ(clip->name(), "wave");
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  // No interpolation is given, so the curve is linear: 1 s is half way between the keys at 0 and 2
  // s, and y is half way from 0 to 1.
  EXPECT_NEAR(clip->curves()[0].Evaluate(1.0f).y, 0.5f, 1e-6f);
}

TEST_F(ClipFileTest, BadOrMissingFilesGiveAClearError) {
  // This is valid JSON whose curve lacks its keys, so the error must come from checking the
  // content and still carry the full path of the file.
  auto bad = Write("bad.json", "{ \"curves\": [ { \"property\": \"alpha\" } ] }");
  try {
    AnimationClipLoader::FromFile(bad);
    ADD_FAILURE() << "no error";
  } catch (const ContentError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find(bad.string()), std::string::npos) << what;
    EXPECT_NE(what.find("curves[0]: field 'keys' is missing"), std::string::npos) << what;
  }
  try {
    // The folder exists but this file was never written, so opening it is the step that fails.
    AnimationClipLoader::FromFile(dir / "absent.json");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find("absent.json"), std::string::npos) << what;
    EXPECT_NE(what.find("cannot open"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace platform
