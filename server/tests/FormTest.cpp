// The form parser and the field checks: what a stranger can send and what it becomes.
#include <gtest/gtest.h>

#include "Form.h"

namespace trundelo::server {
namespace {

TEST(FormParse, DecodesFieldsInOrder) {
  FormFields fields;
  // The parser returns a refusal, so false means accepted. The empty piece between the two "&" is
  // skipped, and "x" without "=" becomes a field with an empty value, which gives four fields.
  ASSERT_FALSE(ParseForm("table=useTrundelo&name=Ann+Lee&avatar=https%3A%2F%2Fx.example%2Fa.png&&x", fields));
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"table", "useTrundelo"}));
  EXPECT_EQ(fields[1].second, "Ann Lee");
  EXPECT_EQ(fields[2].second, "https://x.example/a.png");
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"x", ""}));
}

TEST(FormParse, RefusesMalformedInput) {
  // Escapes cut short, escapes with a digit that is not hexadecimal, a broken escape in a name,
  // and a name given twice.
  const char* cases[] = {"a=%", "a=%4", "a=%zz", "a=%4g", "%=1", "a=1&a=2"};
  for (const char* text : cases) {
    FormFields fields;
    EXPECT_TRUE(ParseForm(text, fields)) << text;
  }
  std::string many;
  // Runs to one field more than the limit. The names all differ, so a refusal for repeated names
  // cannot be what makes this pass.
  for (int i = 0; i <= static_cast<int>(kMaxFormFields); ++i) many += "f" + std::to_string(i) + "=1&";
  FormFields fields;
  EXPECT_TRUE(ParseForm(many, fields));
}

// A valid post that the tests below change one field at a time. Its order matters: the test of the
// range edges reaches name, avatar, score, country and win by positions 2 to 6.
FormFields GoodPost() {
  return {{"table", "useTrundelo"}, {"idUser", "a1b2c3"}, {"name", "Ann"}, {"avatar", "Null"}, {"score", "120"},
          {"country", "vn"}, {"win", "0"}, {"lose", "0"}, {"fail", "0"}};
}

TEST(ReadPost, TakesTheGamesPost) {
  PlayerPost post;
  ASSERT_FALSE(ReadPost(GoodPost(), post));
  EXPECT_EQ(post.game, "useTrundelo");
  EXPECT_EQ(post.idUser, "a1b2c3");
  EXPECT_EQ(post.name, "Ann");
  EXPECT_EQ(post.avatar, "Null");
  EXPECT_EQ(post.score, 120);
  // Sent as "vn": the country is turned into capitals, so both spellings land on one board.
  EXPECT_EQ(post.country, "VN");
}

TEST(ReadPost, RefusesEveryMissingField) {
  // Leaves out one field per round, so a field added to the good post is covered without further
  // work here.
  for (const auto& [name, value] : GoodPost()) {
    FormFields fields;
    for (const auto& field : GoodPost())
      if (field.first != name) fields.push_back(field);
    PlayerPost post;
    const auto refusal = ReadPost(fields, post);
    ASSERT_TRUE(refusal) << name;
    // The whole text is compared, so the refusal must name the field that was left out and not
    // another.
    EXPECT_EQ(refusal->reason, name + ": missing");
  }
}

struct BadValue {
  const char* field;
  std::string value;
  const char* reason;  // the start of the refusal
};

TEST(ReadPost, RefusesBadValues) {
  // The odd byte strings are a lead byte without its continuation, an encoded surrogate and an
  // overlong slash; none is valid UTF-8. The name with a zero byte is built with an explicit
  // length, since a plain literal would end at "A". 9223372036854775808 is one above the 64-bit
  // maximum. A country of "null" is refused because only the exact spelling "Null" stands for
  // none.
  const BadValue cases[] = {
      {"table", "", "table: empty"},
      {"idUser", "", "idUser: empty"},
      {"idUser", std::string(129, 'a'), "idUser: too long"},
      {"idUser", "Null", "idUser: no device"},
      {"idUser", "a'; DROP TABLE players; --", "idUser: only"},
      {"idUser", "<script>", "idUser: only"},
      {"name", "", "name: empty"},
      {"name", std::string(129, 'n'), "name: too long"},
      {"name", std::string(41, 'n'), "name: too long"},
      {"name", "Ann;Lee", "name: control"},
      {"name", "Ann\nLee", "name: control"},
      {"name", std::string("A\0B", 3), "name: control"},
      {"name", "\xC3\x28", "name: not UTF-8"},
      {"name", "\xED\xA0\x80", "name: not UTF-8"},
      {"name", "\xC0\xAF", "name: not UTF-8"},
      {"avatar", "", "avatar: empty"},
      {"avatar", "javascript:alert(1)", "avatar: not an http"},
      {"avatar", "ftp://x.example/a.png", "avatar: not an http"},
      {"avatar", "https://", "avatar: no host"},
      {"avatar", "https://x.example/a b.png", "avatar: characters"},
      {"avatar", "https://x.example/\"><script>", "avatar: characters"},
      {"avatar", "https://x.example/" + std::string(600, 'a'), "avatar: too long"},
      {"score", "", "score: empty"},
      {"score", "-1", "score: not a"},
      {"score", "+1", "score: not a"},
      {"score", "12.5", "score: not a"},
      {"score", "1e9", "score: not a"},
      {"score", "9223372036854775808", "score: out of range"},
      {"score", "99999999999999999999999", "score: out of range"},
      {"country", "", "country: not"},
      {"country", "VNM", "country: not"},
      {"country", "V1", "country: not"},
      {"country", "null", "country: not"},
      {"win", "x", "win: not a"},
      {"lose", "1001", "lose: out of range"},
      {"fail", "-0", "fail: not a"},
  };
  for (const BadValue& bad : cases) {
    FormFields fields = GoodPost();
    // Only the named field is replaced and the rest stays valid, so the refusal can come from
    // nothing else.
    for (auto& field : fields)
      if (field.first == bad.field) field.second = bad.value;
    PlayerPost post;
    const auto refusal = ReadPost(fields, post);
    ASSERT_TRUE(refusal) << bad.field << "=" << bad.value;
    EXPECT_EQ(refusal->reason.rfind(bad.reason, 0), 0u) << refusal->reason;
  }
}

TEST(ReadPost, AcceptsTheEdgesOfEachRange) {
  FormFields fields = GoodPost();
  // Letters of two and three bytes, to show that a name is not limited to ASCII.
  fields[2].second = "Nguyễn Văn An 日本語";
  fields[3].second = "http://graph.example/123/picture?type=large";
  // The largest 64-bit value; one more is refused in the test above.
  fields[4].second = "9223372036854775807";
  // Kept exactly as written, not turned into capitals like a country code.
  fields[5].second = "Null";
  // The highest count accepted, as 1001 is refused above.
  fields[6].second = "1000";
  PlayerPost post;
  ASSERT_FALSE(ReadPost(fields, post));
  EXPECT_EQ(post.score, INT64_MAX);
  EXPECT_EQ(post.country, "Null");
  EXPECT_EQ(post.wins, 1000);
}

TEST(ReadList, LimitDefaultsCapsAndRefuses) {
  struct Case {
    FormFields fields;
    bool refused;
    int limit;
  };
  // Too large a limit is lowered to 100, even one with more digits than 64 bits can hold, while
  // zero, a sign, an empty value or a word is refused. The last case has a good limit but no
  // table.
  const Case cases[] = {
      {{{"table", "useTrundelo"}}, false, 30},
      {{{"table", "useTrundelo"}, {"limit", "30"}}, false, 30},
      {{{"table", "useTrundelo"}, {"limit", "7"}}, false, 7},
      {{{"table", "useTrundelo"}, {"limit", "100"}}, false, 100},
      {{{"table", "useTrundelo"}, {"limit", "101"}}, false, 100},
      {{{"table", "useTrundelo"}, {"limit", "99999999999999999999999"}}, false, 100},
      {{{"table", "useTrundelo"}, {"limit", "0"}}, true, 0},
      {{{"table", "useTrundelo"}, {"limit", "-5"}}, true, 0},
      {{{"table", "useTrundelo"}, {"limit", ""}}, true, 0},
      {{{"table", "useTrundelo"}, {"limit", "ten"}}, true, 0},
      {{{"limit", "30"}}, true, 0},
  };
  for (const Case& c : cases) {
    ListRequest request;
    const auto refusal = ReadList(c.fields, false, request);
    EXPECT_EQ(static_cast<bool>(refusal), c.refused);
    // A refused request has no limit to compare; the 0 in those cases is only a filler.
    if (!c.refused) {
      EXPECT_EQ(request.limit, c.limit);
    }
  }
}

TEST(ReadList, CountryListNeedsACountry) {
  ListRequest request;
  // The true argument asks for the country board, where a missing country or a single letter is
  // refused; the same fields without a country pass for the world list.
  EXPECT_TRUE(ReadList({{"table", "useTrundelo"}, {"limit", "30"}}, true, request));
  EXPECT_TRUE(ReadList({{"table", "useTrundelo"}, {"country", "V"}}, true, request));
  ASSERT_FALSE(ReadList({{"table", "useTrundelo"}, {"limit", "30"}, {"country", "de"}}, true, request));
  // Capitals again, so that "de" finds the rows stored as "DE".
  EXPECT_EQ(request.country, "DE");
}

}  // namespace
}  // namespace trundelo::server
