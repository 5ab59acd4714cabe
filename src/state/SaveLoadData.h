// The settings-store wrapper that keeps every value twice: in plain text under its key and as a
// copy scrambled with a per-device key under the key followed by "mh". A value whose copy is
// missing or does not unscramble to the plain text reads as missing ("").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class SaveLoadData {
 public:
  static constexpr std::size_t kTableSize = 67;
  static constexpr std::string_view kCheckSuffix = "mh";

  // The character table of the scrambling. It holds everything the game stores and every
  // character of a device identifier: the digits and both alphabets (lowercase hexadecimal
  // identifiers, numbers, character, board and segment codes, language and country codes, "YES",
  // "No", "Null", challenge words), '-' (negative numbers, identifiers such as "test-device-1"),
  // ';' (lists, dates, mission and challenge records), ',' (the challenge reward range "min,max"),
  // and '.' and ' ' for the free-text fields of the mission server's records. A value holding
  // any other character (':', '|', '_', non-ASCII bytes ...) gets a shorter copy, so it never
  // passes the check and reads back as missing.
  static constexpr std::array<std::string_view, kTableSize> banKyTu = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
      "-", ";", ",", ".", " "};

  // The scrambling key. It starts as the build's initial key (InitialKey) and the start-up load
  // replaces it with the device identifier's first characters, before any value is read.
  static std::string khoaBiMat;

  // The build setting TRUNDELO_INITIAL_SCRAMBLE_KEY: 6 letters and digits, checked at compile
  // time.
  static std::string_view InitialKey();

  // Stores `data` under `varName` and, with `maHoa`, its scrambled copy under `varName` + "mh";
  // the store writes each change to disk at once. Without a settings store: logged, nothing kept.
  static void SaveData(std::string_view varName, std::string_view data, bool maHoa);
  // The plain text under `varName` ("" if none). With `maHoa`, "" unless the copy is present and
  // unscrambles to exactly that text. Never changes the store.
  static std::string LoadData(std::string_view varName, bool maHoa);
  // Deletes `varName` and its copy.
  static void DeleteVar(std::string_view varName);

  // The stored values that read as missing because their check copy is absent or does not
  // unscramble to them with the current key, each as "key (why)", in key order.
  static std::vector<std::string> UnmatchedValues();

  // `khoa` stretched (cut or repeated) to the length of `chuoi`, as table positions; a key
  // character outside the table writes nothing, so later positions move up and the last stay 0.
  // An empty key gives all zeros.
  static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
  // Shifts each character of `banro` forward in the table by the key position at its place;
  // characters outside the table are dropped.
  static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
  // The inverse shift; characters outside the table are dropped.
  static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);

  // The first table position holding `c`, or -1.
  static int TablePosition(char c);
};
