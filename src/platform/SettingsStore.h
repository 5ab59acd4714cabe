// The persistent key/value settings store: string and integer entries under byte-string keys,
// kept in one file in the profile folder and saved atomically on every change. The game keeps
// all progress here. One thread uses a store; one store per profile folder.
//
// Saves are immediate (the caller waits for the write and its fsync) or, for the game, handed to a
// writer thread of the store's own: the caller encodes the entries and hands the bytes over
// without waiting. The writer writes each hand-over atomically, in order; when it falls behind,
// only the newest bytes are written (each is the whole store), so after a crash the file holds
// one complete state that was saved, never a mix, and never one older than the last one written.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "platform/AtomicFile.h"

namespace platform {

enum class SaveMode : std::uint8_t { immediate, background };

class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.store";

  // $XDG_DATA_HOME/trundelo, else $HOME/.local/share/trundelo.
  static std::filesystem::path DefaultDataDir();

  // Loads the store of the profile in `folder` (created when missing). A store file that cannot
  // be read or parsed (not a regular file, above kStoreFileLimit, damaged) is moved aside as the
  // first free name of "settings.store.damaged", "settings.store.damaged.1", ... (never deleted,
  // never overwritten) and the store starts empty. When it cannot be moved aside it stays in
  // place and this session saves nothing.
  explicit SettingsStore(const std::filesystem::path& folder, SaveMode mode = SaveMode::immediate);
  // A background store writes what was handed over before it goes.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // An entry read as the other type gives the fallback.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  bool HasKey(std::string_view key) const;
  std::size_t Size() const { return entries_.size(); }

  // Each change is saved at once. False means the save failed: the error is logged, the old
  // file stays intact and the change is kept in memory, to be saved by the next successful write.
  // With background saves the write happens later: false then only means that this session
  // saves nothing (a damaged file could not be moved aside); a failed write is logged by the
  // writer and the next change saves everything again.
  bool SetString(std::string_view key, std::string_view value);
  // Several string entries in ONE atomic save: after a crash either all of them or none are new
  // (a value and its check copy must never disagree).
  bool SetStrings(std::span<const std::pair<std::string_view, std::string_view>> entries);
  bool SetInt(std::string_view key, std::int64_t value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Every key, in key order.
  std::vector<std::string> Keys() const;

  // Writes the entries as they are now to a new file beside the store, named the store's file name
  // + `suffix`, or + `suffix` + ".1", ".2", ... when that exists (an earlier copy is never
  // overwritten). The path written, or "" when it failed (logged).
  std::string KeepCopy(std::string_view suffix);

  // Background saves: returns once everything handed over so far is written (or failed).
  void WaitForSaves();
  SaveMode mode() const { return mode_; }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path FilePath() const { return folder_ / kFileName; }

  using Value = std::variant<std::int64_t, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  // The file format: Decode fills `entries` from a whole file's bytes (false, with `entries`
  // cleared, when the bytes are damaged in any way); Encode writes the bytes Decode reads back.
  static bool Decode(std::string_view bytes, Entries& entries);
  static void Encode(const Entries& entries, std::string& bytes);

 private:
  void Load();
  void MoveDamagedAside();
  void Serialise();
  bool PutString(std::string_view key, std::string_view value);  // true when the entry changed
  bool Save();
  bool HandOver();
  bool Unsaved() const { return unsaved_ || writeFailed_.load(std::memory_order_relaxed); }
  void WriterLoop();

  std::filesystem::path folder_;
  AtomicFile file_;
  Entries entries_;
  std::string buffer_;  // reused by every save
  bool unsaved_ = false;  // memory holds changes the file lacks
  bool readOnly_ = false;  // a damaged file could not be moved aside: never overwrite it

  // The writer thread's side (background saves): the newest bytes handed over, and the bytes it is
  // writing; the three buffers trade places, so that steady saves allocate nothing.
  SaveMode mode_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string handedOver_;
  std::string writing_;
  bool pending_ = false;
  bool busy_ = false;
  bool stopping_ = false;
  std::atomic<bool> writeFailed_{false};
  std::thread writer_;
};

}  // namespace platform
