// The scrambling of the check copies: the key stretched to the text, the shift over the
// character table with its wrap, the exact inverse, and characters outside the table dropped.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "state/SaveLoadData.h"

namespace {

// Checks the scrambling behind the check copies from the bottom up: first the character table,
// then the stretching of a key into one shift per text character, then the scrambling and its
// inverse. A character at position j moves to (j + shift) modulo the table size, and unscrambling
// moves it back. Later tests build their expected results from the table and from the stretched
// key, so a failure in the early tests explains failures further down.
constexpr int kSize = static_cast<int>(SaveLoadData::kTableSize);

// Joins the entries in table order, giving a text in which each position occurs once.
std::string WholeTable() {
  std::string text;
  for (const auto entry : SaveLoadData::banKyTu) text += entry;
  return text;
}

// Gives -1 for a character that is not in the table.
int Position(char c) { return SaveLoadData::TablePosition(c); }

TEST(SaveLoadDataTableTest, HoldsEveryCharacterTheGameStoresAndEveryIdentifierCharacter) {
  const std::string needed =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-;,. ";
  // Ten digits, 52 letters and five other characters make 67. With equal sizes, finding each
  // needed character and no duplicates means the table holds nothing else.
  ASSERT_EQ(needed.size(), SaveLoadData::kTableSize);
  for (const char c : needed) EXPECT_GE(Position(c), 0) << "missing '" << c << "'";
  for (int i = 0; i < kSize; ++i) {
    const auto entry = SaveLoadData::banKyTu[static_cast<std::size_t>(i)];
    ASSERT_EQ(entry.size(), 1u);
    // If a character stood in two places, the lookup could return only one of them and the other
    // index would fail.
    EXPECT_EQ(Position(entry[0]), i) << "the table holds '" << entry << "' twice";
  }
  // Printed as numbers on failure, because some of these are control characters or lone bytes.
  for (const char c : std::string(":|_/\\\"'\n\t\x7f\xc3")) EXPECT_EQ(Position(c), -1) << int(c);
}

TEST(SaveLoadDataTableTest, InitialKeyIsSixLettersAndDigitsOfTheTable) {
  const std::string_view key = SaveLoadData::InitialKey();
  ASSERT_EQ(key.size(), 6u);
  for (const char c : key) {
    // The cast matters: std::isalnum is undefined for a negative char.
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    EXPECT_GE(Position(c), 0) << c;
  }
}

struct StretchCase {
  const char* name;
  std::string chuoi;
  std::string khoa;
  // One shift per character of chuoi, so its length follows the text and not the key.
  std::vector<int> expected;
};

class KeyPositionsTest : public testing::TestWithParam<StretchCase> {};

TEST_P(KeyPositionsTest, StretchesTheKeyToTheTextLength) {
  const StretchCase& c = GetParam();
  // The key is repeated to the text's length before outside characters are skipped. For "wxyz" and
  // "a:b" it becomes "a:ba"; the ':' gives no position, so 10, 11, 10 move up and the last place
  // stays 0.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa(c.chuoi, c.khoa), c.expected);
}

// Positions: '0'..'9' are 0..9, 'a' 10, 'b' 11, 'c' 12, 'd' 13, 'e' 14, 'A' 36, '-' 62, ' ' 66.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyPositionsTest,
    testing::Values(
        StretchCase{"shorterTextCutsTheKey", "xyz", "abcde", {10, 11, 12}},
        StretchCase{"equalLengthsUseTheKey", "xyz", "a-A", {10, 62, 36}},
        StretchCase{"longerTextRepeatsTheKeyWholeThenInPart", "1234567", "abc", {10, 11, 12, 10, 11, 12, 10}},
        StretchCase{"outsideKeyCharactersShiftLaterPositionsUp", "wxyz", "a:b", {10, 11, 10, 0}},
        StretchCase{"onlyOutsideKeyCharactersLeaveZeros", "abc", "::", {0, 0, 0}},
        StretchCase{"emptyKeyGivesZeros", "abc", "", {0, 0, 0}},
        StretchCase{"emptyTextGivesNothing", "", "abc", {}}),
    [](const testing::TestParamInfo<StretchCase>& param) { return param.param.name; });

// With one-character texts and keys, this goes through every pair of table positions. Shift 0
// leaves the character as it is, and sums past the end start again at 0.
TEST(SaveLoadDataScrambleTest, EveryCharacterShiftsByEveryKeyPositionAndWrapsAround) {
  for (int shift = 0; shift < kSize; ++shift) {
    const std::string key(SaveLoadData::banKyTu[static_cast<std::size_t>(shift)]);
    for (int j = 0; j < kSize; ++j) {
      const std::string plain(SaveLoadData::banKyTu[static_cast<std::size_t>(j)]);
      const std::string scrambled = SaveLoadData::MaHoaVigenere(plain, key);
      ASSERT_EQ(scrambled, SaveLoadData::banKyTu[static_cast<std::size_t>((j + shift) % kSize)])
          << "plain '" << plain << "' key '" << key << "'";
      ASSERT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, key), plain) << "key '" << key << "'";
    }
  }
}

// Each kept character moves by the key position ViTriPhanTuKhoa gives its place, whatever the key
// holds: characters outside the table in the key or the text, a key longer or shorter than the
// text, an empty key.
TEST(SaveLoadDataScrambleTest, EachCharacterMovesByTheStretchedKeysPositionAtItsPlace) {
  // Mixes outside characters into the text, the key or neither, with keys both shorter and longer
  // than the text.
  const struct {
    std::string plain, key;
  } cases[] = {{"2", "Tr8nd5"},           {"12;abc;3", "a:b"},  {"x:y|z", "3f9a2"}, {"abcdef", "::"},
               {"abcdef", ""},            {"-12345", "z_z_z"},  {"", "abc"},        {"7;3;2024", "ab:cdefghijklmno"},
               {"0000000000", "1:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("plain '" + c.plain + "' key '" + c.key + "'");
    const std::vector<int> shifts = SaveLoadData::ViTriPhanTuKhoa(c.plain, c.key);
    std::string expected;
    for (std::size_t i = 0; i < c.plain.size(); ++i) {
      const int j = Position(c.plain[i]);
      // The shift is taken by the place in the original text, and dropped characters still use up
      // their place. In "x:y|z" with key "3f9a2", the y at index 2 moves by 9 and the z at index 4
      // by 2.
      if (j >= 0) expected += SaveLoadData::banKyTu[static_cast<std::size_t>((j + shifts[i]) % kSize)];
    }
    EXPECT_EQ(SaveLoadData::MaHoaVigenere(c.plain, c.key), expected);
    std::string kept;
    for (const char ch : c.plain)
      if (Position(ch) >= 0) kept += ch;
    // Only a text that lost no character can come back whole, so the inverse is checked just for
    // those.
    if (kept.size() == c.plain.size()) {
      EXPECT_EQ(SaveLoadData::GiaiMaVigenere(expected, c.key), c.plain);
    }
  }
}

TEST(SaveLoadDataScrambleTest, KnownValues) {
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("abc", "1"), "bcd");
  EXPECT_EQ(SaveLoadData::MaHoaVigenere(" ", "1"), "0");  // the last entry wraps to the first
  // The key repeats as "1212", and each '0' at position 0 moves to its key character.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("0000", "12"), "1212");
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere("0", "1"), " ");
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere("1212", "12"), "0000");
}

TEST(SaveLoadDataScrambleTest, RoundTripOverTheWholeTableWithManyKeys) {
  const std::string table = WholeTable();
  const std::string reversed(table.rbegin(), table.rend());
  const std::vector<std::string> texts = {table, reversed, table + reversed + table, "7;3;2024",
                                          "12;abc;3;25;0;500", "x;y;RUN;2;100,300", "-12345"};
  // The last key is longer than the table text but shorter than the tripled one, so it is cut for
  // one and repeated for the other.
  const std::vector<std::string> keys = {std::string(SaveLoadData::InitialKey()), "3f9a2", "test-", "Z",
                                         " ;.,-", table + "extra"};
  for (const std::string& key : keys) {
    for (const std::string& text : texts) {
      const std::string scrambled = SaveLoadData::MaHoaVigenere(text, key);
      EXPECT_EQ(scrambled.size(), text.size());
      // Holds only while a key moves at least one character of the text; a key made of '0' alone
      // would return it unchanged.
      EXPECT_NE(scrambled, text) << "key '" << key << "'";
      // Scrambled text stays inside the table, so unscrambling has nothing to drop.
      for (const char c : scrambled) ASSERT_GE(Position(c), 0);
      EXPECT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, key), text) << "key '" << key << "'";
    }
  }
}

// The keys differ only in their fifth character, so the copies differ at the fifth, tenth and
// fifteenth places. A text of four characters would get the same copy from both.
TEST(SaveLoadDataScrambleTest, DifferentKeysGiveDifferentCopies) {
  const std::string text = "12;abc;3;25;0;500";
  EXPECT_NE(SaveLoadData::MaHoaVigenere(text, "3f9a2"), SaveLoadData::MaHoaVigenere(text, "3f9a3"));
  EXPECT_NE(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere(text, "3f9a2"), "3f9a3"), text);
}

TEST(SaveLoadDataScrambleTest, CharactersOutsideTheTableAreDropped) {
  // The key keeps its place: the shift of a position belongs to the position, not the character.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("a:b", "111"), "bc");
  // With no character left to keep, the result is empty and not an error.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("_|\xc3\xa9", "abc"), "");
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere("b:c", "111"), "ab");
  // A value with an outside character never unscrambles to itself.
  const std::string value = "12:30";
  // The ':' is lost in scrambling, so four characters come back instead of five.
  EXPECT_NE(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere(value, "3f9a2"), "3f9a2"), value);
}

TEST(SaveLoadDataScrambleTest, EmptyTextAndEmptyKey) {
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("", "abc"), "");
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere("", "abc"), "");
  // An empty key stretches to zeros, so the text passes through unchanged in both directions.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("abc", ""), "abc");
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere("abc", ""), "abc");
}

}  // namespace
