// The check copies of stored values: a Vigenère shift over the character table with the
// per-device key, and the store access around it.
#include "state/SaveLoadData.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

// The key the check copies use before the start-up load binds them to the device; a build sets
// it with -DTRUNDELO_INITIAL_SCRAMBLE_KEY=... (the CMake cache variable of the same name).
#ifndef TRUNDELO_INITIAL_SCRAMBLE_KEY
#define TRUNDELO_INITIAL_SCRAMBLE_KEY "Tr8nd5"
#endif

namespace {

using Table = decltype(SaveLoadData::banKyTu);
constexpr int kTableSize = static_cast<int>(SaveLoadData::kTableSize);

constexpr bool IsDistinctSingleCharacters(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].size() != 1) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j] == table[i]) return false;
    }
  }
  return true;
}
static_assert(IsDistinctSingleCharacters(SaveLoadData::banKyTu),
              "the character table must hold distinct one-character strings");

// Byte -> first table position, -1 for bytes outside the table.
constexpr std::array<signed char, 256> BuildPositions(const Table& table) {
  std::array<signed char, 256> positions{};
  for (auto& position : positions) position = -1;
  for (int i = kTableSize - 1; i >= 0; --i) {
    positions[static_cast<unsigned char>(table[static_cast<std::size_t>(i)][0])] = static_cast<signed char>(i);
  }
  return positions;
}
constexpr std::array<signed char, 256> kPositions = BuildPositions(SaveLoadData::banKyTu);

constexpr bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsValidInitialKey(std::string_view key) {
  if (key.size() != 6) return false;
  for (const char c : key) {
    if (!IsLetterOrDigit(c) || kPositions[static_cast<unsigned char>(c)] < 0) return false;
  }
  return true;
}
static_assert(IsValidInitialKey(TRUNDELO_INITIAL_SCRAMBLE_KEY),
              "TRUNDELO_INITIAL_SCRAMBLE_KEY must be 6 letters and digits of the character table");

platform::SettingsStore* FindStore() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine ? engine->FindSystem<platform::SettingsStore>() : nullptr;
}

std::string CheckKey(std::string_view varName) {
  std::string key(varName);
  key += SaveLoadData::kCheckSuffix;
  return key;
}

// The key stretched to a text of `length` characters (ViTriPhanTuKhoa), read one place at a
// time without a table of its own: key characters outside the table are passed over, and the
// places after the last key character that fits are 0.
class KeyShifts {
 public:
  KeyShifts(std::string_view key, std::size_t length) : key_(key), length_(length) {}
  int Next() {
    if (key_.empty()) return 0;
    while (read_ < length_) {
      const int position = SaveLoadData::TablePosition(key_[read_++ % key_.size()]);
      if (position >= 0) return position;
    }
    return 0;
  }

 private:
  std::string_view key_;
  std::size_t length_;
  std::size_t read_ = 0;  // key places looked at, at most one per text character
};

// Scrambles (direction 1) or unscrambles (-1) `text` into `out`, reusing its storage.
void ShiftInto(std::string_view text, std::string_view key, int direction, std::string& out) {
  out.clear();
  KeyShifts shifts(key, text.size());
  for (const char c : text) {
    const int shift = shifts.Next();
    const int j = SaveLoadData::TablePosition(c);
    if (j < 0) continue;
    const int shifted = (j + direction * shift + kTableSize) % kTableSize;
    out += SaveLoadData::banKyTu[static_cast<std::size_t>(shifted)][0];
  }
}

}  // namespace

std::string SaveLoadData::khoaBiMat{TRUNDELO_INITIAL_SCRAMBLE_KEY};

std::string_view SaveLoadData::InitialKey() { return TRUNDELO_INITIAL_SCRAMBLE_KEY; }

int SaveLoadData::TablePosition(char c) { return kPositions[static_cast<unsigned char>(c)]; }

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool maHoa) {
  platform::SettingsStore* store = FindStore();
  if (!store) {
    platform::Log().warn("no settings store: '{}' is not saved", varName);
    return;
  }
  // The value and its check copy go to disk in one atomic save, so a crash can never leave a
  // pair that disagrees (which would read as missing and lose the value).
  if (maHoa) {
    // Saved during play (the hoverboard's stock): the copy's key and text are built in storage
    // kept from one save to the next, which the store copies from.
    static std::string checkKey;
    static std::string scrambled;
    checkKey.assign(varName);
    checkKey += kCheckSuffix;
    ShiftInto(data, khoaBiMat, 1, scrambled);
    const std::pair<std::string_view, std::string_view> pair[] = {{varName, data}, {checkKey, scrambled}};
    store->SetStrings(pair);
  } else {
    store->SetString(varName, data);
  }
}

std::string SaveLoadData::LoadData(std::string_view varName, bool maHoa) {
  const platform::SettingsStore* store = FindStore();
  if (!store) {
    platform::Log().warn("no settings store: '{}' reads as missing", varName);
    return {};
  }
  std::string plain = store->GetString(varName);
  if (!maHoa) return plain;
  const std::string copy = store->GetString(CheckKey(varName));
  if (plain.empty() || copy.empty()) return {};
  if (GiaiMaVigenere(copy, khoaBiMat) == plain) return plain;
  return {};
}

std::vector<std::string> SaveLoadData::UnmatchedValues() {
  std::vector<std::string> unmatched;
  const platform::SettingsStore* store = FindStore();
  if (!store) return unmatched;
  const std::vector<std::string> keys = store->Keys();
  const auto has = [&](const std::string& key) { return std::binary_search(keys.begin(), keys.end(), key); };
  for (const std::string& key : keys) {
    const bool isCopy = key.size() > kCheckSuffix.size() && key.ends_with(kCheckSuffix) &&
                        has(key.substr(0, key.size() - kCheckSuffix.size()));
    if (isCopy || !store->HasKey(key)) continue;
    const std::string plain = store->GetString(key);
    if (plain.empty()) continue;  // an integer entry, or an empty value: nothing to check
    // A value with a character outside the table never passes its check, whatever the key.
    if (std::any_of(plain.begin(), plain.end(), [](char c) { return TablePosition(c) < 0; })) continue;
    const std::string copy = store->GetString(CheckKey(key));
    if (!has(CheckKey(key))) {
      // Integer entries and values stored without a copy are not checked values.
      continue;
    }
    if (copy.empty()) unmatched.push_back(key + " (its check copy is empty)");
    else if (GiaiMaVigenere(copy, khoaBiMat) != plain) unmatched.push_back(key + " (its check copy does not match)");
  }
  return unmatched;
}

void SaveLoadData::DeleteVar(std::string_view varName) {
  platform::SettingsStore* store = FindStore();
  if (!store) {
    platform::Log().warn("no settings store: '{}' is not deleted", varName);
    return;
  }
  store->DeleteKey(varName);
  store->DeleteKey(CheckKey(varName));
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
  std::vector<int> positions(chuoi.size(), 0);
  if (khoa.empty()) return positions;  // nothing to stretch: every shift is 0
  std::size_t next = 0;
  for (std::size_t i = 0; i < chuoi.size(); ++i) {
    // Cutting the key or repeating it whole and then in part both read it cyclically.
    const int position = TablePosition(khoa[i % khoa.size()]);
    if (position >= 0) positions[next++] = position;
  }
  return positions;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
  std::string result;
  result.reserve(banro.size());
  ShiftInto(banro, khoa, 1, result);
  return result;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
  std::string result;
  result.reserve(banma.size());
  ShiftInto(banma, khoa, -1, result);
  return result;
}
