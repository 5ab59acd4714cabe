// The persistent settings store: round trips, types, persistence, damage, failed writes and the
// guarantee that a killed writer never leaves a damaged store.
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "support/TempFolder.h"

namespace {

using platform::SettingsStore;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;
namespace fs = std::filesystem;

// GoogleTest builds a fresh fixture object for each test, so folder_ is a new TempFolder each time
// and no test sees another's store. StoreFile() is the path a store opened on folder_.Path() reads
// and writes.
class SettingsStoreTest : public testing::Test {
 protected:
  fs::path StoreFile() const { return folder_ / "settings.store"; }
  TempFolder folder_;
};

// Appends whole numbered chunks until the size reaches 3,000,000, so the result may run a few
// bytes over. The numbers make each chunk different, so a lost or swapped block changes the text.
std::string LongValue() {
  std::string value;
  for (int i = 0; value.size() < 3'000'000; ++i) value += "chunk " + std::to_string(i) + "\n";
  return value;
}

struct StringCase {
  std::string key;
  std::string value;
};

// Keys must stay distinct: the round-trip test compares the reloaded Size() with the number of
// cases, and a repeated key would overwrite its earlier entry.
std::vector<StringCase> StringCases() {
  // The strings with embedded NULs pass explicit lengths, 3 + 1 + 3 = 7 for the key and 4 for the
  // value, because the constructor from a plain char pointer would stop at the first NUL.
  return {
      {"plain", "text"},
      {"empty value", ""},
      {"", "empty key"},
      {"newlines", "line one\nline two\r\n\n"},
      {std::string("nul\0key", 7), std::string("a\0b\0", 4)},
      {"all bytes", [] {
         std::string bytes;
         // The counter is an int because an 8-bit one could never reach 256 and the loop would not
         // end.
         for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
         return bytes;
       }()},
      {"unicode ключ 鍵", "värde 值 🎉"},
      {"long", LongValue()},
  };
}

TEST_F(SettingsStoreTest, StringsRoundTripInMemoryAndOnDisk) {
  const auto cases = StringCases();
  {
    SettingsStore store(folder_.Path());
    for (const auto& c : cases) {
      ASSERT_TRUE(store.SetString(c.key, c.value));
      // "fallback" is the value of no case, so a lost entry cannot pass for a stored one, not even
      // for the entry whose value is empty.
      EXPECT_EQ(store.GetString(c.key, "fallback"), c.value);
    }
  }
  // The first store has been destroyed by now, so these values can only come from the file.
  SettingsStore reloaded(folder_.Path());
  EXPECT_EQ(reloaded.Size(), cases.size());
  for (const auto& c : cases) {
    EXPECT_TRUE(reloaded.HasKey(c.key));
    EXPECT_EQ(reloaded.GetString(c.key, "fallback"), c.value) << c.key;
  }
}

TEST_F(SettingsStoreTest, IntegersRoundTripInMemoryAndOnDisk) {
  // The int64 operand widens the sum before it is made, giving 2147483648 instead of a 32-bit
  // overflow. It is the first value that needs more than 32 bits.
  const std::vector<std::int64_t> values = {0, 1, -1, 42, std::numeric_limits<std::int32_t>::max() + std::int64_t{1},
                                            std::numeric_limits<std::int64_t>::min(),
                                            std::numeric_limits<std::int64_t>::max()};
  {
    SettingsStore store(folder_.Path());
    for (std::size_t i = 0; i < values.size(); ++i) {
      ASSERT_TRUE(store.SetInt("int" + std::to_string(i), values[i]));
      // The fallback 99 is not among the values, so a missing entry fails even where 0 is
      // expected.
      EXPECT_EQ(store.GetInt("int" + std::to_string(i), 99), values[i]);
    }
  }
  SettingsStore reloaded(folder_.Path());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(reloaded.GetInt("int" + std::to_string(i), 99), values[i]);
  }
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheFallback) {
  SettingsStore store(folder_.Path());
  EXPECT_FALSE(store.HasKey("absent"));
  EXPECT_EQ(store.GetInt("absent", -5), -5);
  EXPECT_EQ(store.GetString("absent", "none"), "none");
  // With no fallback argument a missing string reads as empty and a missing integer as 0.
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_EQ(store.GetInt("absent"), 0);
}

TEST_F(SettingsStoreTest, ReadingTheOtherTypeGivesTheFallback) {
  {
    SettingsStore store(folder_.Path());
    ASSERT_TRUE(store.SetInt("number", 5));
    ASSERT_TRUE(store.SetString("text", "7"));
    EXPECT_EQ(store.GetString("number", "fb"), "fb");
    // The stored text "7" would parse as a number, so getting -3 shows that reads do not convert
    // between types.
    EXPECT_EQ(store.GetInt("text", -3), -3);
    // A read of the wrong type leaves the entry in place, and HasKey answers for either type.
    EXPECT_TRUE(store.HasKey("number"));
    EXPECT_TRUE(store.HasKey("text"));

    // Setting the other type replaces the entry and its type.
    ASSERT_TRUE(store.SetString("number", "five"));
    ASSERT_TRUE(store.SetInt("text", 8));
  }
  SettingsStore reloaded(folder_.Path());
  EXPECT_EQ(reloaded.GetString("number", "fb"), "five");
  EXPECT_EQ(reloaded.GetInt("number", -1), -1);
  EXPECT_EQ(reloaded.GetInt("text", -1), 8);
  EXPECT_EQ(reloaded.GetString("text", "fb"), "fb");
}

TEST_F(SettingsStoreTest, OverwritesAndDeletesPersist) {
  {
    SettingsStore store(folder_.Path());
    ASSERT_TRUE(store.SetInt("coins", 10));
    ASSERT_TRUE(store.SetInt("coins", 11));
    ASSERT_TRUE(store.SetString("name", "Ann"));
    ASSERT_TRUE(store.SetString("gone", "soon"));
    ASSERT_TRUE(store.DeleteKey("gone"));
    EXPECT_FALSE(store.HasKey("gone"));
    // Deleting a key that does not exist counts as success; false is kept for a change that could
    // not be saved.
    EXPECT_TRUE(store.DeleteKey("never there"));
  }
  {
    SettingsStore store(folder_.Path());
    EXPECT_EQ(store.GetInt("coins"), 11);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_FALSE(store.HasKey("gone"));
    // "coins" was written twice but is one entry, and "gone" was deleted, which leaves "coins" and
    // "name".
    EXPECT_EQ(store.Size(), 2u);
    ASSERT_TRUE(store.DeleteAll());
    EXPECT_EQ(store.Size(), 0u);
  }
  SettingsStore reloaded(folder_.Path());
  EXPECT_EQ(reloaded.Size(), 0u);
  EXPECT_FALSE(reloaded.HasKey("coins"));
  // DeleteAll leaves a store file with no entries rather than removing the file.
  EXPECT_TRUE(fs::exists(StoreFile()));
}

TEST_F(SettingsStoreTest, ProfilesInDifferentFoldersAreIndependent) {
  SettingsStore first(folder_ / "one");
  SettingsStore second(folder_ / "two");
  ASSERT_TRUE(first.SetInt("level", 1));
  ASSERT_TRUE(second.SetInt("level", 2));
  ASSERT_TRUE(second.SetString("only two", "x"));
  ASSERT_TRUE(first.DeleteAll());
  // The temporary store reads the folder afresh, so this checks what is on disk and not what
  // `second` holds in memory.
  EXPECT_EQ(SettingsStore(folder_ / "two").GetInt("level"), 2);
  EXPECT_TRUE(SettingsStore(folder_ / "two").HasKey("only two"));
  EXPECT_EQ(SettingsStore(folder_ / "one").Size(), 0u);
}

TEST_F(SettingsStoreTest, CreatesAMissingFolder) {
  const fs::path nested = folder_ / "a" / "b" / "profile";
  SettingsStore store(nested);
  // The constructor itself makes the whole chain of folders; this is checked before the first
  // write.
  EXPECT_TRUE(fs::is_directory(nested));
  ASSERT_TRUE(store.SetInt("x", 1));
  EXPECT_TRUE(fs::exists(nested / "settings.store"));
  EXPECT_EQ(store.FilePath(), nested / "settings.store");
}

TEST_F(SettingsStoreTest, ProfileFolderThatCannotBeMadeKeepsSettingsInMemory) {
  // A plain file in the middle of a path makes creating a folder below it fail whatever the user's
  // permissions, so the test also works as root.
  WriteFileBytes(folder_ / "blocker", "a file where the profile folder should be");
  platform::LogCapture capture;
  SettingsStore store(folder_ / "blocker" / "profile");
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "Cannot create the profile folder"));
  // A folder that cannot be made must not be reported as a damaged store, since nothing was read.
  EXPECT_FALSE(capture.Contains(spdlog::level::err, "damaged"));
  // False means only that the change was not saved; the value is still set in memory, as the next
  // line checks.
  EXPECT_FALSE(store.SetInt("a", 1));
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(ReadFileBytes(folder_ / "blocker"), "a file where the profile folder should be");
}

TEST_F(SettingsStoreTest, SameContentGivesTheSameFile) {
  {
    SettingsStore store(folder_ / "one");
    store.SetInt("b", 2);
    store.SetString("a", "1");
    store.SetInt("c", 3);
  }
  {
    SettingsStore store(folder_ / "two");
    store.SetInt("c", 3);
    store.SetInt("b", 2);
    store.SetString("a", "1");
  }
  // The entries went in as b, a, c and as c, b, a. Equal bytes mean that the file depends on the
  // content alone, not on the order of the calls.
  EXPECT_EQ(ReadFileBytes(folder_ / "one" / "settings.store"), ReadFileBytes(folder_ / "two" / "settings.store"));
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
  { SettingsStore(folder_.Path()).SetInt("kept", 3); }
  // Stands in for a writer killed before it finished its temporary file. Loading must go by
  // settings.store alone, and the next save must get past the leftover.
  WriteFileBytes(folder_ / "settings.store.tmp", "half-written garbage");
  SettingsStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("kept"), 3);
  ASSERT_TRUE(store.SetInt("more", 4));
  EXPECT_FALSE(fs::exists(folder_ / "settings.store.tmp"));
  EXPECT_EQ(SettingsStore(folder_.Path()).GetInt("more"), 4);
}

// --- Damaged files -----------------------------------------------------------------------------

std::string ValidStoreBytes(const fs::path& folder) {
  // The file is read while this store is still open, which works because a save in the default
  // mode is complete when the setter returns.
  SettingsStore store(folder);
  store.SetInt("coins", 1234);
  store.SetString("name", "runner");
  store.SetString("padding", std::string(200, 'p'));
  return ReadFileBytes(folder / "settings.store");
}

// Plain function pointers are enough because the lambdas below capture nothing. The bytes come in
// by value, so a damage may edit its own copy.
struct Damage {
  const char* name;
  std::string (*apply)(std::string);
};

// The cases that cut or replace eight bytes need at least eight to work on: substr(8) throws on a
// shorter string, and size() - 8 would wrap round.
const Damage kDamages[] = {
    {"wrong magic", [](std::string bytes) { return "NOTASTOR" + bytes.substr(8); }},
    {"foreign text", [](std::string) { return std::string("coins=1234\nname=runner\n"); }},
    {"empty file", [](std::string) { return std::string(); }},
    {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"checksum cut off", [](std::string bytes) { return bytes.substr(0, bytes.size() - 8); }},
    {"one flipped bit", [](std::string bytes) {
       // Exclusive or with 0x10 changes exactly one bit and leaves the length alone, so a check of
       // the size cannot find this damage. The cast is needed because the operands are promoted to
       // int.
       bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
       return bytes;
     }},
    {"trailing bytes", [](std::string bytes) { return bytes + "extra"; }},
};

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Each case gets its own folder; in a shared one the second damaged file would be set aside
    // under a numbered name and the check of settings.store.damaged would read the first.
    TempFolder folder;
    const std::string damaged = damage.apply(ValidStoreBytes(folder.Path()));
    WriteFileBytes(folder / "settings.store", damaged);

    // The capture starts after the valid store was written and damaged, so the messages it sees
    // come from loading the damaged file.
    platform::LogCapture capture;
    SettingsStore store(folder.Path());
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(capture.Contains(spdlog::level::err, "damaged"));
    EXPECT_EQ(ReadFileBytes(folder / "settings.store.damaged"), damaged);
    // The damaged file is moved, not copied, and no new store file appears until something is set.
    EXPECT_FALSE(fs::exists(folder / "settings.store"));

    // The store works from empty and the damaged file stays.
    ASSERT_TRUE(store.SetInt("fresh", 1));
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("fresh"), 1);
    EXPECT_EQ(ReadFileBytes(folder / "settings.store.damaged"), damaged);
  }
}

// Each pair of lines plants bytes that are not a store and opens a store on them, which moves them
// aside. The names go .damaged, .damaged.1, .damaged.2, so earlier evidence is kept.
TEST_F(SettingsStoreTest, EarlierDamagedFilesAreNeverOverwritten) {
  WriteFileBytes(StoreFile(), "first damage");
  { SettingsStore store(folder_.Path()); }
  WriteFileBytes(StoreFile(), "second damage");
  { SettingsStore store(folder_.Path()); }
  WriteFileBytes(StoreFile(), "third damage");
  { SettingsStore store(folder_.Path()); }
  EXPECT_EQ(ReadFileBytes(folder_ / "settings.store.damaged"), "first damage");
  EXPECT_EQ(ReadFileBytes(folder_ / "settings.store.damaged.1"), "second damage");
  EXPECT_EQ(ReadFileBytes(folder_ / "settings.store.damaged.2"), "third damage");
}

TEST_F(SettingsStoreTest, UnreadableStoreIsMovedAsideToo) {
  // A directory cannot be read as a file, but it can be renamed like one, so the path becomes free
  // for a new store.
  fs::create_directory(StoreFile());  // something that is not a file where the store should be
  platform::LogCapture capture;
  SettingsStore store(folder_.Path());
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "settings.store"));
  EXPECT_TRUE(fs::is_directory(folder_ / "settings.store.damaged"));
  EXPECT_TRUE(store.SetInt("x", 1));
  EXPECT_EQ(SettingsStore(folder_.Path()).GetInt("x"), 1);
}

// A store that is not a plain file of sane size: each is refused at once (never read whole, never
// waited on), the message names the file, the file is moved aside and the store starts empty.
struct HostileStore {
  const char* name;
  // Creates the hostile item at the path where the store will look for its file.
  void (*make)(const fs::path& store);
};

TEST_F(SettingsStoreTest, HostileStoreFilesAreRefusedAtOnceAndMovedAside) {
  // The three fail a naive reader in different ways: the sparse file is too large for memory,
  // /dev/zero has no end, and opening a FIFO for reading blocks until a writer comes.
  const HostileStore cases[] = {
      {"a 64 GiB sparse file", [](const fs::path& store) {
         WriteFileBytes(store, "TRNDSTOR");
         // Growing the file leaves a hole, so 64 << 30 = 68,719,476,736 bytes take almost no disk
         // space where sparse files are supported. The shift is done in uintmax_t because it would
         // overflow an int.
         fs::resize_file(store, std::uintmax_t{64} << 30);
       }},
      {"a link to /dev/zero", [](const fs::path& store) { fs::create_symlink("/dev/zero", store); }},
      {"a FIFO", [](const fs::path& store) { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    TempFolder folder;
    hostile.make(folder / "settings.store");
    // In a child, so that a store that blocks or exhausts memory fails the test instead of hanging it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The alarm's signal ends the child after 20 seconds by default, so the parent's waitpid
    // returns even if the store blocks.
    if (child == 0) {
      ::alarm(20);
      platform::LogCapture capture;
      SettingsStore store(folder.Path());
      const bool named = capture.Contains(spdlog::level::err, (folder / "settings.store").string());
      // The order matters: the second store must open the folder after the first has saved, and &&
      // makes sure of that.
      const bool saved = store.SetInt("fresh", 1) && SettingsStore(folder.Path()).GetInt("fresh") == 1;
      // _Exit ends the child without running destructors or the rest of the test, which belong to
      // the parent. A size of 1 shows that the store started empty and holds only "fresh".
      std::_Exit(named && saved && store.Size() == 1 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has not exited normally, so a hang cut short by the alarm fails
    // here as well as a wrong exit code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::error_code error;
    // symlink_status looks at the link itself; following it would test /dev/zero instead of the
    // item that was moved.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "settings.store.damaged", error)));
  }
}

TEST_F(SettingsStoreTest, TheThousandthDamagedFileOverwritesNoEarlierOne) {
  WriteFileBytes(folder_ / "settings.store.damaged", "damage 0");
  // Together with the file that has no number this makes a thousand names in use, .1 to .999, so
  // the next free one is .1000. The search for a name must not stop at three digits.
  for (int n = 1; n < 1000; ++n)
    WriteFileBytes(folder_ / ("settings.store.damaged." + std::to_string(n)), "damage " + std::to_string(n));
  WriteFileBytes(StoreFile(), "damage 1000");
  { SettingsStore store(folder_.Path()); }
  EXPECT_EQ(ReadFileBytes(folder_ / "settings.store.damaged.999"), "damage 999");
  EXPECT_EQ(ReadFileBytes(folder_ / "settings.store.damaged.1000"), "damage 1000");
}

// --- Failed writes -----------------------------------------------------------------------------

TEST_F(SettingsStoreTest, FailedWriteKeepsTheOldFileAndTheValueInMemory) {
  SettingsStore store(folder_.Path());
  ASSERT_TRUE(store.SetInt("coins", 100));
  const std::string before = ReadFileBytes(StoreFile());

  // A folder where the temporary file must go makes every write fail, even for root.
  fs::create_directory(folder_ / "settings.store.tmp");
  platform::LogCapture capture;
  EXPECT_FALSE(store.SetInt("coins", 200));
  EXPECT_FALSE(store.SetString("name", "lost?"));
  // The deletion takes effect in memory although it could not be saved, so false here does not
  // mean that the key is still present.
  EXPECT_FALSE(store.DeleteKey("coins"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "settings.store.tmp"));
  EXPECT_EQ(ReadFileBytes(StoreFile()), before);
  // A second store sees only the file, which still has 100, while `store` has gone on to 200 and
  // then to no "coins" at all.
  EXPECT_EQ(SettingsStore(folder_.Path()).GetInt("coins"), 100);
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetString("name"), "lost?");

  // Once writing works again, the changes held in memory are saved too, even by a write that
  // changes nothing itself.
  fs::remove(folder_ / "settings.store.tmp");
  // The value equals the one in memory, yet the call must write, because the deletion of "coins"
  // is still unsaved.
  EXPECT_TRUE(store.SetString("name", "lost?"));
  SettingsStore reloaded(folder_.Path());
  EXPECT_FALSE(reloaded.HasKey("coins"));
  EXPECT_EQ(reloaded.GetString("name"), "lost?");
}

TEST_F(SettingsStoreTest, WriteIntoARemovedFolderFails) {
  const fs::path profile = folder_ / "profile";
  SettingsStore store(profile);
  ASSERT_TRUE(store.SetInt("a", 1));
  fs::remove_all(profile);
  platform::LogCapture capture;
  // A save does not make the folder again; only opening a store does.
  EXPECT_FALSE(store.SetInt("a", 2));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "Settings not saved"));
  EXPECT_EQ(store.GetInt("a"), 2);
}

// A write that runs out of room part way (like a full disk): the child process may write only
// a few kilobytes, so writing the temporary file fails after it was created.
TEST_F(SettingsStoreTest, WriteThatRunsOutOfRoomLeavesTheOldFile) {
  ASSERT_TRUE(SettingsStore(folder_.Path()).SetString("small", "old"));
  const std::string before = ReadFileBytes(StoreFile());

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // fail the write with EFBIG instead of dying
    // The limit caps the size of any file this process writes at 4096 bytes. It is set in the
    // child because a lowered hard limit could not be raised again without privilege, and it would
    // hinder later tests.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    SettingsStore store(folder_.Path());
    const bool saved = store.SetString("big", std::string(100000, 'b'));
    // The failed save must leave the value usable in memory, as it does for other write failures.
    const bool kept = store.GetString("big").size() == 100000;
    _exit(!saved && kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the oversized write did not fail cleanly";
  EXPECT_EQ(ReadFileBytes(StoreFile()), before);
  // A failed write cleans up its own temporary file; only a killed writer leaves one behind.
  EXPECT_FALSE(fs::exists(folder_ / "settings.store.tmp"));
  SettingsStore reloaded(folder_.Path());
  EXPECT_EQ(reloaded.GetString("small"), "old");
  EXPECT_FALSE(reloaded.HasKey("big"));
}

// --- Killed writer -----------------------------------------------------------------------------

constexpr int kFillerEntries = 300;

// The letter repeats every 26 entries, so the index at the end keeps values apart: 1 and 27 both
// start with a thousand b's but end in "1" and "27". Some 300 KB of filler also makes each save
// long enough for a kill to land in it.
std::string FillerValue(int i) { return std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i); }

// A child that goes on writing "n" = i then "mirror" = text of i, so after any complete write
// mirror is the text of n or of n - 1. It signals on `ready` once it has loaded the store.
[[noreturn]] void WriteForever(const fs::path& folder, int ready) {
  // Has the kernel kill this child if the parent dies, so an aborted test run leaves no process
  // writing for ever.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  SettingsStore store(folder);
  std::int64_t i = store.GetInt("n", -1);
  // The store must hold the fillers plus "n" and "mirror". Leaving before the ready byte is sent
  // makes the parent report that the writer never started.
  if (i < 0 || store.Size() != kFillerEntries + 2) _exit(2);
  // An earlier writer may have been killed between the two writes: complete its pair first.
  if (!store.SetString("mirror", std::to_string(i))) _exit(4);
  const char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(3);
  for (int round = 0; round < 1'000'000; ++round) {
    ++i;
    // "n" must go first: a kill between the two calls then leaves mirror one behind. The repair
    // above keeps the gap at one; without it n 7 with mirror 6 could become n 8 with mirror 6.
    if (!store.SetInt("n", i) || !store.SetString("mirror", std::to_string(i))) _exit(4);
  }
  _exit(5);
}

// Starts `writer` in a child process, lets it run for a random moment once it has signalled that it
// is ready, then kills it. Returns whether it had started; `status` is its wait status.
template <class Writer>
bool RunAndKillWriter(Writer writer, int maxDelayMicroseconds, int& status) {
  // The pipe carries one byte from child to parent, so the random delay starts when the writer has
  // loaded its store and not at the fork.
  int ready[2];
  if (pipe(ready) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(ready[0]);
    // The writer must never return, or the child would carry on with the parent's half of this
    // function.
    writer(ready[1]);
  }
  // The parent has to close its copy of the write end. Otherwise read would wait for ever, instead
  // of seeing the end of the pipe, when the child exits without signalling.
  close(ready[1]);
  char byte = 0;
  const bool started = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (started) std::this_thread::sleep_for(std::chrono::microseconds(platform::Random::Range(0, maxDelayMicroseconds)));
  ::kill(child, SIGKILL);
  // A child that has already exited stays a zombie until waitpid collects it, so the kill cannot
  // hit another process that got the same number.
  status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return started;
}

TEST_F(SettingsStoreTest, KilledWriterNeverLeavesADamagedStore) {
  {
    SettingsStore store(folder_.Path());
    for (int i = 0; i < kFillerEntries; ++i) ASSERT_TRUE(store.SetString("filler " + std::to_string(i), FillerValue(i)));
    ASSERT_TRUE(store.SetInt("n", 0));
    ASSERT_TRUE(store.SetString("mirror", "0"));
  }

  constexpr int kKills = 50;
  std::int64_t lastN = 0;
  int killedBetweenThePair = 0;
  int killedMidWrite = 0;  // a temporary file was left: the kill landed inside a write
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int status = 0;
    const bool started = RunAndKillWriter([&](int ready) { WriteForever(folder_.Path(), ready); }, 25000, status);
    ASSERT_TRUE(started) << "writer exited early with status " << status;
    // Death by any other means is a failure of the writer: exit code 4 is a save that failed, 5 a
    // loop that ran to its end.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer failed with status " << status;

    if (fs::exists(folder_ / "settings.store.tmp")) ++killedMidWrite;
    platform::LogCapture capture;
    SettingsStore store(folder_.Path());
    ASSERT_FALSE(capture.Contains(spdlog::level::err, "")) << "an error was logged while loading";
    ASSERT_FALSE(fs::exists(folder_ / "settings.store.damaged"));
    ASSERT_EQ(store.Size(), static_cast<std::size_t>(kFillerEntries + 2));
    const std::int64_t n = store.GetInt("n", -1);
    const std::string mirror = store.GetString("mirror", "missing");
    // Equal is allowed because a kill may land before the new writer completes a save; a smaller n
    // would mean that an older state came back.
    ASSERT_GE(n, lastN);
    // With n 42 the mirror may be "42", or "41" if the kill came between the two saves.
    ASSERT_TRUE(mirror == std::to_string(n) || mirror == std::to_string(n - 1)) << "n " << n << " mirror " << mirror;
    if (mirror != std::to_string(n)) ++killedBetweenThePair;
    // The fillers never change after the setup, so any difference comes from an interrupted save.
    for (int i = 0; i < kFillerEntries; ++i) {
      ASSERT_EQ(store.GetString("filler " + std::to_string(i)), FillerValue(i)) << "filler " << i;
    }
    lastN = n;
  }
  EXPECT_GT(lastN, 0) << "the writer never completed a write before being killed";
  // This depends on timing: the delays of up to 25 ms have to hit an unfinished save at least once
  // in the 50 kills.
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write";
  RecordProperty("killedMidWrite", killedMidWrite);
  RecordProperty("writes", static_cast<int>(lastN));
  RecordProperty("killedBetweenThePair", killedBetweenThePair);
}

// A child that writes a value and its copy together, as the game writes a value and its check
// copy: after any kill both must hold the same round.
[[noreturn]] void WritePairsForever(const fs::path& folder, int ready,
                                    platform::SaveMode mode = platform::SaveMode::immediate) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  SettingsStore store(folder, mode);
  const char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(3);
  // Rounds go on from the last one stored, so that a later kill never sees a smaller round.
  const int first = std::atoi(store.GetString("value", "0").c_str()) + 1;
  for (int round = first; round < first + 1'000'000; ++round) {
    const std::string text = std::to_string(round);
    // The views point into `text`, which lives until the end of this round.
    const std::pair<std::string_view, std::string_view> pair[] = {{"value", text}, {"valuemh", text}};
    // Both entries go into one call, so unlike in WriteForever there is no moment at which only
    // one of them is saved.
    if (!store.SetStrings(pair)) _exit(4);
  }
  _exit(5);
}

TEST_F(SettingsStoreTest, EntriesSavedTogetherSurviveAKillTogether) {
  {
    SettingsStore store(folder_.Path());
    for (int i = 0; i < kFillerEntries; ++i) ASSERT_TRUE(store.SetString("filler " + std::to_string(i), FillerValue(i)));
  }
  std::string last = "0";
  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int status = 0;
    ASSERT_TRUE(RunAndKillWriter([&](int ready) { WritePairsForever(folder_.Path(), ready); }, 20000, status));
    SettingsStore store(folder_.Path());
    // If the kill came before the first pair was saved both sides read "none" and agree, so the
    // check after the loop makes sure that some pair was stored.
    EXPECT_EQ(store.GetString("value", "none"), store.GetString("valuemh", "none"));
    last = store.GetString("value", last);
  }
  EXPECT_NE(last, "0") << "no pair was ever saved before a kill";
}

// --- Background saves ---------------------------------------------------------------------------

TEST_F(SettingsStoreTest, BackgroundSavesReachTheFileInOrder) {
  {
    SettingsStore store(folder_.Path(), platform::SaveMode::background);
    ASSERT_TRUE(store.SetString("name", "first"));
    // In background mode a setter returns before the file is written, so another store may read
    // the file only after this wait.
    store.WaitForSaves();
    EXPECT_EQ(SettingsStore(folder_.Path()).GetString("name"), "first");
    // Only the final state is checked, so the store is free to skip intermediate values as long as
    // an older one never lands after a newer one.
    for (int i = 1; i <= 500; ++i) ASSERT_TRUE(store.SetInt("n", i));
    ASSERT_TRUE(store.SetString("name", "last"));
  }  // the store writes what it was handed before it goes
  SettingsStore reloaded(folder_.Path());
  EXPECT_EQ(reloaded.GetInt("n"), 500);
  EXPECT_EQ(reloaded.GetString("name"), "last");
  EXPECT_FALSE(fs::exists(folder_ / "settings.store.tmp"));
}

TEST_F(SettingsStoreTest, AFailedBackgroundWriteIsLoggedAndTheNextChangeSavesEverything) {
  SettingsStore store(folder_.Path(), platform::SaveMode::background);
  ASSERT_TRUE(store.SetInt("coins", 100));
  // Lets the save of 100 finish before the obstacle is put in place, so that 200 is the first
  // write to fail.
  store.WaitForSaves();
  fs::create_directory(folder_ / "settings.store.tmp");
  {
    platform::LogCapture capture;
    EXPECT_TRUE(store.SetInt("coins", 200));  // handed over; the write fails later
    // The wait must stay inside this block: the error is logged when the write fails, and the
    // capture has to be alive then.
    store.WaitForSaves();
    EXPECT_TRUE(capture.Contains(spdlog::level::err, "settings.store.tmp"));
  }
  EXPECT_EQ(SettingsStore(folder_.Path()).GetInt("coins"), 100);
  fs::remove(folder_ / "settings.store.tmp");
  EXPECT_TRUE(store.SetInt("coins", 200));  // the same value: saved again, the last write failed
  store.WaitForSaves();
  EXPECT_EQ(SettingsStore(folder_.Path()).GetInt("coins"), 200);
}

TEST_F(SettingsStoreTest, BackgroundEntriesSavedTogetherSurviveAKillTogether) {
  {
    SettingsStore store(folder_.Path());
    for (int i = 0; i < kFillerEntries; ++i) ASSERT_TRUE(store.SetString("filler " + std::to_string(i), FillerValue(i)));
  }
  std::string last = "0";
  for (int kill = 0; kill < 10; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int status = 0;
    ASSERT_TRUE(RunAndKillWriter(
        [&](int ready) { WritePairsForever(folder_.Path(), ready, platform::SaveMode::background); }, 20000, status));
    platform::LogCapture capture;
    SettingsStore store(folder_.Path());
    ASSERT_FALSE(capture.Contains(spdlog::level::err, "")) << "an error was logged while loading";
    // The size may be 300 or 302 but never 301, since both entries of a pair arrive together or
    // not at all.
    ASSERT_EQ(store.Size(), static_cast<std::size_t>(kFillerEntries + (store.HasKey("value") ? 2 : 0)));
    EXPECT_EQ(store.GetString("value", "none"), store.GetString("valuemh", "none"));
    const std::string now = store.GetString("value", last);
    // The child continues from the stored round, so a lower number can only come from an outdated
    // write that replaced a newer one.
    EXPECT_GE(std::stoll(now), std::stoll(last)) << "an older state came back";
    last = now;
  }
  EXPECT_NE(last, "0") << "no pair was ever saved before a kill";
}

// --- Default folder ----------------------------------------------------------------------------

class DefaultDataDirTest : public testing::Test {
 protected:
  // The environment belongs to the whole process, so both variables are saved here and put back in
  // TearDown, which also runs after a failed assertion.
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // getenv gives null for an unset variable. Storing that as nullopt keeps it apart from a
      // variable set to an empty string, which is restored differently.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name, value);
  }
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      // The last argument makes setenv replace a value that is already there.
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DefaultDataDirTest, FollowsTheXdgRules) {
  struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    fs::path expected;
  };
  // XDG_DATA_HOME counts only if it is an absolute path. Unset, empty and relative values all lead
  // to .local/share under HOME.
  const Case cases[] = {
      {"/data/home", "/home/ann", "/data/home/trundelo"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/trundelo"},
      {"", "/home/ann", "/home/ann/.local/share/trundelo"},
      {"relative/path", "/home/ann", "/home/ann/.local/share/trundelo"},
  };
  for (const Case& c : cases) {
    Set("XDG_DATA_HOME", c.dataHome);
    Set("HOME", c.home);
    // The label tells an unset variable from an empty one in the failure message.
    EXPECT_EQ(SettingsStore::DefaultDataDir(), c.expected) << c.dataHome.value_or("(unset)");
  }
}

}  // namespace
