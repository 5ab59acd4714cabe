// The Graph API's replies as the readers take them: good ones, and garbage, truncation, wrong
// types and enormous bodies, which read as errors or as nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/GraphReplies.h"

namespace {

using namespace platform;

// Passes literal reply bodies to the Graph reply readers and checks the plain values they return,
// with no network or engine involved. The readers take raw text and report trouble in their
// result: a broken status, an empty optional, a page marked invalid or a cancelled return. The
// tests share no state and can run in any order. Most put a well-formed reply next to near misses,
// so a reader that grows stricter or looser shows up here.
TEST(GraphRepliesTest, TheLoginStatusReadsEachOfTheServicesAnswers) {
  struct Case {
    const char* body;
    LoginStatus status;
  } cases[] = {
      {R"({"access_token":"EAAB","expires_in":5183944})", LoginStatus::granted},
      {R"({"error":{"message":"pending","code":31,"error_subcode":1349174}})", LoginStatus::pending},
      {R"({"error":{"message":"slow","code":31,"error_subcode":1349172}})", LoginStatus::slowDown},
      {R"({"error":{"message":"expired","code":31,"error_subcode":1349152}})", LoginStatus::expired},
      {R"({"error":"authorization_pending"})", LoginStatus::pending},
      {R"({"error":"slow_down"})", LoginStatus::slowDown},
      {R"({"error":"expired_token"})", LoginStatus::expired},
      {R"({"error":{"message":"The user denied","code":190}})", LoginStatus::denied},
      {R"({"error":7})", LoginStatus::denied},
      {R"({"access_token":""})", LoginStatus::broken},
      {R"({"access_token":12.5})", LoginStatus::broken},
      {R"({"access_tok)", LoginStatus::broken},
      {"<html>502 Bad Gateway</html>", LoginStatus::broken},
      {"[]", LoginStatus::broken},
      {"", LoginStatus::broken},
  };
  // Code 31 covers three different answers in the table, so the code alone cannot settle the
  // status. An error that matches no known answer reads as denied, even the bare number 7, while a
  // body with neither an error nor a usable token reads as broken.
  for (const Case& c : cases) EXPECT_EQ(ReadLoginStatus(c.body).status, c.status) << c.body;
  EXPECT_EQ(ReadLoginStatus(R"({"access_token":"EAAB"})").accessToken, "EAAB");
}

TEST(GraphRepliesTest, ADeviceCodeNeedsEveryFieldWithItsType) {
  const auto good = ReadDeviceCode(
      R"({"code":"C","user_code":"AB-12","verification_uri":"https://www.facebook.com/device","expires_in":420,"interval":5})");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->userCode, "AB-12");
  EXPECT_EQ(good->interval, 5);
  EXPECT_EQ(good->expiresIn, 420);
  // Each body spoils one thing: a missing code, a user code that is a number, an empty user code,
  // a cut-off body, or JSON that is no object. The result is then empty, not half filled.
  for (const char* bad : {R"({"user_code":"AB","verification_uri":"u"})", R"({"code":"C","user_code":5,"verification_uri":"u"})",
                          R"({"code":"C","user_code":"","verification_uri":"u"})", R"({"code":"C","user_co)", "null", "7"})
    EXPECT_FALSE(ReadDeviceCode(bad)) << bad;
  // Numbers out of range are held in range; the wrong type falls back.
  const auto odd = ReadDeviceCode(R"({"code":"C","user_code":"A","verification_uri":"u","expires_in":-5,"interval":"x"})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->expiresIn, 0);
  EXPECT_EQ(odd->interval, 5);
}

TEST(GraphRepliesTest, APageReadsItsEntriesAndNextLinkAndAnythingElseReadsAsNoPage) {
  // Entries are counted whatever their type, so the object, the number and the string make three.
  const GraphPage page = ReadGraphPage(R"({"data":[{"score":5},7,"x"],"paging":{"next":"https://g/next"}})");
  EXPECT_TRUE(page.valid);
  EXPECT_EQ(page.entries.size(), 3u);
  EXPECT_EQ(page.next, "https://g/next");
  for (const char* bad : {R"({"data":{}})", R"({"error":{"code":190}})", R"({"data":[1,2)", "[1]", "\xff\xfe"})
    EXPECT_FALSE(ReadGraphPage(bad).valid) << bad;
  EXPECT_FALSE(ReadGraphPage(R"({"data":[]})").next.size());
  // The body is well-formed JSON, 13 bytes over the limit once its brackets, key and quotes are
  // added, so its size is what must make it invalid.
  const std::string enormous = R"({"data":[")" + std::string(kMaxGraphReplyBytes, 'a') + R"("]})";
  EXPECT_FALSE(ReadGraphPage(enormous).valid);
}

TEST(GraphRepliesTest, TheTokenGoesOnlyToLinksUnderTheGraphsOwnAddress) {
  EXPECT_TRUE(LinkIsUnder("https://graph.facebook.com/v19.0/app/scores?after=2", "https://graph.facebook.com/"));
  // Scheme and host compare without regard to case, and a base without its closing slash works
  // too. The refusals below need the host to end where the base's host ends: text before an @ is
  // user information, not the host.
  EXPECT_TRUE(LinkIsUnder("HTTPS://Graph.Facebook.com/x", "https://graph.facebook.com"));
  EXPECT_FALSE(LinkIsUnder("https://graph.facebook.com.evil.example/x", "https://graph.facebook.com/"));
  EXPECT_FALSE(LinkIsUnder("https://graph.facebook.com@evil.example/x", "https://graph.facebook.com/"));
  EXPECT_FALSE(LinkIsUnder("http://graph.facebook.com/x", "https://graph.facebook.com/"));
  EXPECT_FALSE(LinkIsUnder("https://graph.facebook.com", "https://graph.facebook.com/"));
}

TEST(GraphRepliesTest, ADialogReturnJoinsTheInvitedFriendsAndSaysWhenThePlayerCancelled) {
  // The escapes %5B and %5D are square brackets, so to[0]=11 and to[1]=12 are gathered under the
  // one name "to".
  const DialogReturn invited = ReadDialogReturn("request=77&to%5B0%5D=11&to%5B1%5D=12");
  EXPECT_FALSE(invited.cancelled);
  EXPECT_EQ(*ReadTopLevelText(invited.json, "to"), "11,12");
  EXPECT_EQ(*ReadTopLevelText(invited.json, "request"), "77");
  const DialogReturn cancelled = ReadDialogReturn("error_code=4201&error_message=User+canceled+the+Dialog+flow");
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(*ReadTopLevelText(cancelled.json, "error_message"), "User canceled the Dialog flow");
  EXPECT_FALSE(ReadTopLevelText(ReadDialogReturn("").json, "to"));
  // Broken escapes and empty names must still give JSON that can be read, just without the field.
  EXPECT_FALSE(ReadTopLevelText(ReadDialogReturn("%zz=%&&=&to").json, "request"));
}

TEST(GraphRepliesTest, AnErrorReplyGivesItsCodeAndAShortMessage) {
  const auto error = ReadGraphError(R"({"error":{"message":")" + std::string(5000, 'm') + R"(","code":190}})");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kGraphTokenInvalid);
  EXPECT_LE(error->message.size(), 200u);
  EXPECT_FALSE(ReadGraphError(R"({"data":[]})"));
  EXPECT_FALSE(ReadGraphError("not json"));
  EXPECT_EQ(ReadGraphError(R"({"error":{"code":"190"}})")->code, 0);  // a code of the wrong type is no code
}

}  // namespace
