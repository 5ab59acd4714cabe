// Device services: identifier, system language, opening links without a shell, quit, and the
// test double.
#include "platform/DeviceServices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "support/TempFolder.h"

namespace {

using platform::DesktopDeviceServices;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;
namespace fs = std::filesystem;

// Checks the device services against the real environment, file system and processes, and then the
// double that stands in for them. Most tests build a service over a temporary folder, with options
// for where data is kept, which program opens links and whether the machine's own identifier may
// be used. The link tests start a small script that writes its arguments to files, wait for those
// files, and look in /proc for child processes left behind. They therefore need Linux and a shell
// at /bin/sh.
bool IsLowercaseHex32(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// --- Language ----------------------------------------------------------------------------------

TEST(SystemLanguageTest, LocalesMapToLanguageNames) {
  // Only the language part decides in most rows: case does not matter, "_" and "-" both separate,
  // and an encoding after "." or a variant after "@" is ignored. The whole part has to match, so
  // "english" and "e" stay unknown. The older codes "iw" and "in" give the same names as "he" and
  // "id".
  const std::pair<const char*, const char*> cases[] = {
      {"af_ZA.UTF-8", "Afrikaans"},    {"ar_EG", "Arabic"},
      {"eu_ES", "Basque"},             {"be_BY.UTF-8", "Belarusian"},
      {"bg_BG", "Bulgarian"},          {"ca_ES@valencia", "Catalan"},
      {"cs_CZ.UTF-8", "Czech"},        {"da_DK", "Danish"},
      {"nl_NL", "Dutch"},              {"nl_BE.UTF-8", "Dutch"},
      {"en_US.UTF-8", "English"},      {"en", "English"},
      {"EN_gb", "English"},            {"et_EE", "Estonian"},
      {"fo_FO", "Faroese"},            {"fi_FI", "Finnish"},
      {"fr_CA.ISO-8859-1", "French"},  {"de_DE.UTF-8", "German"},
      {"de-AT", "German"},             {"el_GR", "Greek"},
      {"he_IL", "Hebrew"},             {"iw_IL", "Hebrew"},
      {"hu_HU", "Hungarian"},          {"is_IS", "Icelandic"},
      {"id_ID", "Indonesian"},         {"in_ID", "Indonesian"},
      {"it_IT", "Italian"},            {"ja_JP.UTF-8", "Japanese"},
      {"ko_KR.EUC-KR", "Korean"},      {"lv_LV", "Latvian"},
      {"lt_LT", "Lithuanian"},         {"nb_NO.UTF-8", "Norwegian"},
      {"nn_NO", "Norwegian"},          {"no_NO", "Norwegian"},
      {"pl_PL", "Polish"},             {"pt_BR.UTF-8", "Portuguese"},
      {"pt_PT", "Portuguese"},         {"ro_RO", "Romanian"},
      {"ru_RU.KOI8-R", "Russian"},     {"sr_RS@latin", "Serbo-Croatian"},
      {"hr_HR", "Serbo-Croatian"},     {"bs_BA", "Serbo-Croatian"},
      {"sh_YU", "Serbo-Croatian"},     {"sk_SK", "Slovak"},
      {"sl_SI", "Slovenian"},          {"es_ES.UTF-8", "Spanish"},
      {"es_MX", "Spanish"},            {"sv_SE", "Swedish"},
      {"th_TH", "Thai"},               {"tr_TR", "Turkish"},
      {"uk_UA.UTF-8", "Ukrainian"},    {"vi_VN", "Vietnamese"},
      {"zh", "Chinese"},               {"zh.UTF-8", "Chinese"},
      {"zh_CN.UTF-8", "Chinese (Simplified)"}, {"zh_SG", "Chinese (Simplified)"},
      {"zh_Hans", "Chinese (Simplified)"},     {"zh-Hans-HK", "Chinese (Simplified)"},
      {"zh_TW.Big5", "Chinese (Traditional)"}, {"zh_HK", "Chinese (Traditional)"},
      {"zh_MO", "Chinese (Traditional)"},      {"zh-Hant", "Chinese (Traditional)"},
      {"zh-Hant-CN", "Chinese (Traditional)"}, {"C", "Unknown"},
      {"C.UTF-8", "Unknown"},          {"POSIX", "Unknown"},
      {"", "Unknown"},                 {"eo", "Unknown"},
      {"kk_KZ", "Unknown"},            {"english", "Unknown"},
      {"e", "Unknown"},                {"_US", "Unknown"},
  };
  // Chinese also depends on script and region, and the script wins: "zh-Hant-CN" is Traditional in
  // spite of its region, and "zh-Hans-HK" is Simplified. With neither, the plain name is used. The
  // quotes in the message make the empty locale visible.
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(platform::SystemLanguageFromLocale(locale), language) << '"' << locale << '"';
  }
}

// Saves the four locale variables before a test and puts them back afterwards. The environment
// belongs to the whole process, so a change left behind would reach later tests.
class LocaleEnvironmentTest : public testing::Test {
 protected:
  // The saved values are matched to these names by position, so setup and teardown must go through
  // them in the same order.
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An unset variable is kept apart from an empty one, so it can be removed again and not just
      // emptied. The text is copied because a later setenv may invalidate the pointer from getenv.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) Set(kNames[i], saved_[i]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      // The final 1 makes setenv replace a value that is already there.
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironmentTest, LocaleVariablesAreReadInPrecedence) {
  struct Case {
    std::optional<std::string> language, all, messages, lang;
    const char* expected;
  };
  const std::nullopt_t unset = std::nullopt;
  // The first non-empty one of LC_ALL, LC_MESSAGES and LANG names the locale. LANGUAGE is a
  // colon-separated list that goes before it, unless that locale is C or POSIX. In "eo:sv:en" the
  // first entry is unknown, so "sv" gives Swedish; "eo" alone falls back to LANG.
  const Case cases[] = {
      {unset, "de_DE.UTF-8", "fr_FR", "it_IT", "German"},
      {unset, unset, "fr_FR", "it_IT", "French"},
      {unset, "", "fr_FR", "it_IT", "French"},  // empty counts as unset
      {unset, unset, unset, "ja_JP.UTF-8", "Japanese"},
      {"pt_BR:en", unset, unset, "en_US.UTF-8", "Portuguese"},
      {"eo:sv:en", unset, unset, "en_US.UTF-8", "Swedish"},  // first listed language we know
      {"eo", unset, unset, "fi_FI", "Finnish"},
      {"de", unset, unset, "C", "Unknown"},  // LANGUAGE is ignored under the C locale
      {"de", "POSIX", unset, "en_US", "Unknown"},
      {unset, unset, unset, unset, "Unknown"},
      {unset, unset, unset, "zh_TW.UTF-8", "Chinese (Traditional)"},
  };
  for (const Case& c : cases) {
    // All four are set or removed for every row, so nothing from the row before or from the user's
    // session leaks in.
    Set("LANGUAGE", c.language);
    Set("LC_ALL", c.all);
    Set("LC_MESSAGES", c.messages);
    Set("LANG", c.lang);
    TempFolder folder;
    // A new service for each row, made after the variables are set, so no answer from an earlier
    // row can be reused.
    DesktopDeviceServices services({.dataDir = folder.Path()});
    EXPECT_EQ(services.SystemLanguage(), c.expected)
        << "LANGUAGE=" << c.language.value_or("-") << " LC_ALL=" << c.all.value_or("-")
        << " LC_MESSAGES=" << c.messages.value_or("-") << " LANG=" << c.lang.value_or("-");
  }
}

// --- Identifier --------------------------------------------------------------------------------

TEST(UniqueIdentifierTest, MachineIdentifierIsStableHashedAndNotStored) {
  // The cut to 32 characters drops the line end of the file. Machines without a usable id skip the
  // test.
  const std::string machineId = ReadFileBytes("/etc/machine-id").substr(0, 32);
  if (!IsLowercaseHex32(machineId)) GTEST_SKIP() << "this machine has no machine id";
  TempFolder first;
  TempFolder second;
  // The two services share nothing but the machine. Equal answers from different data folders show
  // that the identifier comes from the machine, and the missing device.id file shows that nothing
  // had to be stored.
  DesktopDeviceServices one({.dataDir = first.Path()});
  DesktopDeviceServices two({.dataDir = second.Path()});
  const std::string id = one.UniqueIdentifier();
  EXPECT_TRUE(IsLowercaseHex32(id)) << id;
  // The raw machine id must not be handed out, only a value derived from it.
  EXPECT_NE(id, machineId);
  EXPECT_EQ(one.UniqueIdentifier(), id);
  EXPECT_EQ(two.UniqueIdentifier(), id);
  EXPECT_FALSE(fs::exists(first / "device.id"));
}

TEST(UniqueIdentifierTest, FallbackIdentifierIsMadeOnceAndKept) {
  TempFolder folder;
  // This folder does not exist yet, so the service has to create it before it can store the
  // identifier.
  const fs::path dataDir = folder / "profile";
  const std::string id = DesktopDeviceServices({.dataDir = dataDir, .useMachineId = false}).UniqueIdentifier();
  EXPECT_TRUE(IsLowercaseHex32(id)) << id;
  EXPECT_EQ(ReadFileBytes(dataDir / "device.id"), id + "\n");
  // A second service on the same folder acts like the next start of the program and must read the
  // stored value back.
  EXPECT_EQ(DesktopDeviceServices({.dataDir = dataDir, .useMachineId = false}).UniqueIdentifier(), id);

  TempFolder other;
  // A different folder gives a different identifier, so the fallback is not derived from the
  // machine.
  EXPECT_NE(DesktopDeviceServices({.dataDir = other.Path(), .useMachineId = false}).UniqueIdentifier(), id);
}

TEST(UniqueIdentifierTest, InvalidStoredIdentifierIsReplaced) {
  TempFolder folder;
  WriteFileBytes(folder / "device.id", "not-an-identifier\n");
  const std::string id = DesktopDeviceServices({.dataDir = folder.Path(), .useMachineId = false}).UniqueIdentifier();
  EXPECT_TRUE(IsLowercaseHex32(id)) << id;
  // The same answer from a new service shows that the bad file was overwritten, not merely
  // ignored.
  EXPECT_EQ(DesktopDeviceServices({.dataDir = folder.Path(), .useMachineId = false}).UniqueIdentifier(), id);
}

TEST(UniqueIdentifierTest, UnstorableFallbackIdentifierStaysFixedForTheSession) {
  TempFolder folder;
  // A regular file stands where a parent folder is needed, so creating "sub" fails for every user,
  // even one whom file permissions would not stop.
  WriteFileBytes(folder / "file", "");
  platform::LogCapture capture;
  DesktopDeviceServices services({.dataDir = folder / "file" / "sub", .useMachineId = false});
  const std::string id = services.UniqueIdentifier();
  EXPECT_TRUE(IsLowercaseHex32(id)) << id;
  // With nothing on disk, the identifier has to be remembered by the service itself; making a new
  // one per call would break this.
  EXPECT_EQ(services.UniqueIdentifier(), id);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "device identifier"));
}

// --- Opening links -----------------------------------------------------------------------------

// Processes whose parent is this test process, zombies included.
int ChildProcessCount() {
  int count = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Only the entries of /proc with purely numeric names are processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = ReadFileBytes(entry.path() / "stat");
    // The command name may itself contain spaces and parentheses, so the search starts from the
    // last ")". In "12 (a) b) S 7 7" the state S is two characters after it, and the next space
    // leads to the parent id 7.
    const std::size_t close = stat.rfind(')');
    // A process can end between the listing and the read; text without the expected shape is
    // skipped.
    if (close == std::string::npos) continue;
    // After the command in parentheses: " state ppid ..."
    const std::size_t ppidStart = stat.find(' ', close + 2);
    if (ppidStart == std::string::npos) continue;
    const std::size_t ppidEnd = stat.find(' ', ppidStart + 1);
    if (stat.substr(ppidStart + 1, ppidEnd - ppidStart - 1) == self) ++count;
  }
  return count;
}

// Polls every 10 ms for up to 20 s, and the full wait is only spent on a failure. The condition is
// tested before the deadline, and the steady clock is not moved by changes to the system time.
template <class Condition>
bool WaitFor(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// An opener that records its argument count and arguments, one file per call.
class RecordingOpener {
 public:
  RecordingOpener() {
    fs::create_directory(folder_ / "calls");
    // The script writes the argument count and then each argument on its own line. It writes to a
    // .tmp file and renames it when done, so a reader never sees half a record, and the shell's
    // process id in the name keeps calls apart.
    WriteFileBytes(Script(),
                   "#!/bin/sh\n"
                   "out='" + (folder_ / "calls").string() + "'/call.$$\n"
                   "printf '%s\\n' \"$#\" \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
    // The file has to be executable to be started as a program.
    fs::permissions(Script(), fs::perms::owner_all);
  }

  fs::path Script() const { return folder_ / "opener.sh"; }
  const TempFolder& Folder() const { return folder_; }

  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& entry : fs::directory_iterator(folder_ / "calls")) {
      // A .tmp file belongs to a call that is still writing. The directory order is unspecified,
      // so a caller expecting several records has to sort them.
      if (entry.path().extension() != ".tmp") calls.push_back(ReadFileBytes(entry.path()));
    }
    return calls;
  }

 private:
  TempFolder folder_;
};

TEST(OpenUrlTest, LinkReachesTheOpenerAsOneUntouchedArgument) {
  RecordingOpener opener;
  const std::string marker = opener.Folder().Path().string() + "/executed";
  // Each numbered marker file would be created by a different piece of shell syntax: ";", "$( )",
  // backticks, "&&", and a pipe with redirection. The spaces would also split the link into
  // several arguments if a shell handled it.
  const std::string url = "https://example.com/a b;touch " + marker + "1;$(touch " + marker + "2)`touch " + marker +
                          "3`'\"&&touch " + marker + "4|cat>" + marker + "5 *?~!{x,y}#\\";
  DesktopDeviceServices services({.dataDir = opener.Folder().Path(), .opener = opener.Script().string()});
  ASSERT_TRUE(services.OpenUrl(url));

  ASSERT_TRUE(WaitFor([&] { return opener.Calls().size() == 1; })) << "the opener never ran";
  // The leading 1 is the argument count, followed by the link with every character intact.
  EXPECT_EQ(opener.Calls()[0], "1\n" + url + "\n");
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(fs::exists(marker + std::to_string(i))) << "a shell ran part of the link";
  // The opener runs on its own after OpenUrl returns, so its end has to be waited for. A child
  // that has ended but was not collected stays in /proc and keeps the count above 0.
  EXPECT_TRUE(WaitFor([] { return ChildProcessCount() == 0; })) << "the opener was left as a zombie";
}

TEST(OpenUrlTest, OnlyWebLinksAreOpened) {
  RecordingOpener opener;
  DesktopDeviceServices services({.dataDir = opener.Folder().Path(), .opener = opener.Script().string()});
  // Besides other schemes this covers near misses: no host, a single slash, a longer scheme that
  // starts with "http", text that an opener could take for an option, a leading space, and control
  // characters such as a newline or 0x7f.
  const char* refused[] = {
      "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "mailto:a@example.com", "", "http://",
      "https:/example.com", "httpx://example.com", "-h", " https://example.com", "https://example.com/\nsecond",
      "https://example.com/\x7f",
  };
  platform::LogCapture capture;
  for (const char* url : refused) EXPECT_FALSE(services.OpenUrl(url)) << '"' << url << '"';
  EXPECT_TRUE(capture.Contains(spdlog::level::warn, "file:///etc/passwd"));

  // The scheme is matched without regard to case, and the link is passed on as it was written.
  EXPECT_TRUE(services.OpenUrl("HTTP://Example.com/ok"));
  EXPECT_TRUE(services.OpenUrl("https://example.com/?q=1#top"));
  ASSERT_TRUE(WaitFor([&] { return opener.Calls().size() == 2; }));
  ASSERT_TRUE(WaitFor([] { return ChildProcessCount() == 0; }));
  auto calls = opener.Calls();
  // The records come in no fixed order. Both start with the same count line, and after that "H"
  // sorts before "h", which gives the expected order.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"1\nHTTP://Example.com/ok\n", "1\nhttps://example.com/?q=1#top\n"}));
}

TEST(OpenUrlTest, MissingOpenerIsReported) {
  TempFolder folder;
  // One opener is a full path and the other a bare name, which has to be looked up, so both ways
  // of finding the program are covered.
  for (const std::string& opener : {(folder / "no-such-opener").string(), std::string("trundelo-no-such-opener")}) {
    platform::LogCapture capture;
    DesktopDeviceServices services({.dataDir = folder.Path(), .opener = opener});
    // The failure has to be known before OpenUrl returns, not only inside a child process.
    EXPECT_FALSE(services.OpenUrl("https://example.com/")) << opener;
    EXPECT_TRUE(capture.Contains(spdlog::level::err, opener));
  }
  // No waiting here: a failed start must already have cleaned up its child when OpenUrl returns.
  EXPECT_EQ(ChildProcessCount(), 0);
}

// --- Quit and the double -----------------------------------------------------------------------

TEST(QuitTest, DesktopQuitIsRecordedForTheMainLoop) {
  TempFolder folder;
  DesktopDeviceServices services({.dataDir = folder.Path()});
  EXPECT_FALSE(services.QuitRequested());
  // Quit only raises a flag and the process runs on, so the main loop can finish its work before
  // it ends.
  services.Quit();
  EXPECT_TRUE(services.QuitRequested());
}

TEST(TestDeviceServicesTest, ScriptedAnswersAndRecordedCalls) {
  platform::TestDeviceServices double_;
  // Answers are scripted on the double itself, but calls go through the interface, as code using
  // the services would make them.
  platform::DeviceServices& services = double_;
  double_.uniqueIdentifier = "device-42";
  double_.systemLanguage = "Finnish";
  EXPECT_EQ(services.UniqueIdentifier(), "device-42");
  EXPECT_EQ(services.SystemLanguage(), "Finnish");

  EXPECT_TRUE(services.OpenUrl("https://one.example"));
  // A link that is made to fail is still recorded, so a test can see what was attempted.
  double_.openUrlSucceeds = false;
  EXPECT_FALSE(services.OpenUrl("https://two.example"));
  EXPECT_EQ(double_.openedUrls, (std::vector<std::string>{"https://one.example", "https://two.example"}));

  EXPECT_FALSE(services.QuitRequested());
  services.Quit();
  // Calls are counted one by one while the request stays set, so a test can notice a repeated
  // quit.
  services.Quit();
  EXPECT_TRUE(services.QuitRequested());
  EXPECT_EQ(double_.quitCalls, 2);
}

}  // namespace
