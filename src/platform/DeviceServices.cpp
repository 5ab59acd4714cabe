// The desktop device services: identifier from systemd's machine id, language from the locale
// environment, links opened with xdg-open started without a shell.
#include "platform/DeviceServices.h"

#include <sys/wait.h>
#include <systemd/sd-id128.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Our application id: the machine id is hashed with it, so the identifier is ours alone and
// cannot be turned back into the machine id.
constexpr sd_id128_t kApplicationId = {{0x5d, 0x80, 0x12, 0x58, 0xd2, 0x1d, 0x4f, 0x1e, 0xae, 0xc8,
                                        0xc3, 0x22, 0x81, 0xe6, 0x4b, 0xba}};
// Joined to options_.dataDir. Under another name, identifiers already stored would no longer be
// found and those devices would get new ones.
constexpr const char* kIdentifierFile = "device.id";
constexpr std::size_t kIdentifierFileLimit = 4096;  // an identifier is 32 characters
// Doubles as the marker by which SystemLanguageFromEnvironment goes on to the next entry of its
// list, so no row of kLanguages may use it as a language name.
constexpr std::string_view kUnknown = "Unknown";

// Both views point to string literals, so a name taken from the table stays valid for the whole
// run.
struct LanguageCode {
  std::string_view code;  // ISO 639-1, and the ISO 639-2 codes some systems use
  std::string_view name;
};

// Searched from the front, the first matching code wins. Several codes may share a name: "de",
// "deu" and "ger" all give "German". The name "Chinese" is also compared in
// SystemLanguageFromLocale, so the two spellings must change together.
constexpr std::array kLanguages = {
    LanguageCode{"af", "Afrikaans"},   LanguageCode{"afr", "Afrikaans"},
    LanguageCode{"ar", "Arabic"},      LanguageCode{"ara", "Arabic"},
    LanguageCode{"eu", "Basque"},      LanguageCode{"eus", "Basque"},
    LanguageCode{"baq", "Basque"},     LanguageCode{"be", "Belarusian"},
    LanguageCode{"bel", "Belarusian"}, LanguageCode{"bg", "Bulgarian"},
    LanguageCode{"bul", "Bulgarian"},  LanguageCode{"ca", "Catalan"},
    LanguageCode{"cat", "Catalan"},    LanguageCode{"cs", "Czech"},
    LanguageCode{"ces", "Czech"},      LanguageCode{"cze", "Czech"},
    LanguageCode{"da", "Danish"},      LanguageCode{"dan", "Danish"},
    LanguageCode{"nl", "Dutch"},       LanguageCode{"nld", "Dutch"},
    LanguageCode{"dut", "Dutch"},      LanguageCode{"en", "English"},
    LanguageCode{"eng", "English"},    LanguageCode{"et", "Estonian"},
    LanguageCode{"est", "Estonian"},   LanguageCode{"fo", "Faroese"},
    LanguageCode{"fao", "Faroese"},    LanguageCode{"fi", "Finnish"},
    LanguageCode{"fin", "Finnish"},    LanguageCode{"fr", "French"},
    LanguageCode{"fra", "French"},     LanguageCode{"fre", "French"},
    LanguageCode{"de", "German"},      LanguageCode{"deu", "German"},
    LanguageCode{"ger", "German"},     LanguageCode{"el", "Greek"},
    LanguageCode{"ell", "Greek"},      LanguageCode{"gre", "Greek"},
    LanguageCode{"he", "Hebrew"},      LanguageCode{"iw", "Hebrew"},
    LanguageCode{"heb", "Hebrew"},     LanguageCode{"hu", "Hungarian"},
    LanguageCode{"hun", "Hungarian"},  LanguageCode{"is", "Icelandic"},
    LanguageCode{"isl", "Icelandic"},  LanguageCode{"ice", "Icelandic"},
    LanguageCode{"id", "Indonesian"},  LanguageCode{"in", "Indonesian"},
    LanguageCode{"ind", "Indonesian"}, LanguageCode{"it", "Italian"},
    LanguageCode{"ita", "Italian"},    LanguageCode{"ja", "Japanese"},
    LanguageCode{"jpn", "Japanese"},   LanguageCode{"ko", "Korean"},
    LanguageCode{"kor", "Korean"},     LanguageCode{"lv", "Latvian"},
    LanguageCode{"lav", "Latvian"},    LanguageCode{"lt", "Lithuanian"},
    LanguageCode{"lit", "Lithuanian"}, LanguageCode{"nb", "Norwegian"},
    LanguageCode{"nn", "Norwegian"},   LanguageCode{"no", "Norwegian"},
    LanguageCode{"nob", "Norwegian"},  LanguageCode{"nno", "Norwegian"},
    LanguageCode{"nor", "Norwegian"},  LanguageCode{"pl", "Polish"},
    LanguageCode{"pol", "Polish"},     LanguageCode{"pt", "Portuguese"},
    LanguageCode{"por", "Portuguese"}, LanguageCode{"ro", "Romanian"},
    LanguageCode{"ron", "Romanian"},   LanguageCode{"rum", "Romanian"},
    LanguageCode{"ru", "Russian"},     LanguageCode{"rus", "Russian"},
    LanguageCode{"sr", "Serbo-Croatian"}, LanguageCode{"hr", "Serbo-Croatian"},
    LanguageCode{"bs", "Serbo-Croatian"}, LanguageCode{"sh", "Serbo-Croatian"},
    LanguageCode{"srp", "Serbo-Croatian"}, LanguageCode{"hrv", "Serbo-Croatian"},
    LanguageCode{"bos", "Serbo-Croatian"}, LanguageCode{"sk", "Slovak"},
    LanguageCode{"slk", "Slovak"},     LanguageCode{"slo", "Slovak"},
    LanguageCode{"sl", "Slovenian"},   LanguageCode{"slv", "Slovenian"},
    LanguageCode{"es", "Spanish"},     LanguageCode{"spa", "Spanish"},
    LanguageCode{"sv", "Swedish"},     LanguageCode{"swe", "Swedish"},
    LanguageCode{"th", "Thai"},        LanguageCode{"tha", "Thai"},
    LanguageCode{"tr", "Turkish"},     LanguageCode{"tur", "Turkish"},
    LanguageCode{"uk", "Ukrainian"},   LanguageCode{"ukr", "Ukrainian"},
    LanguageCode{"vi", "Vietnamese"},  LanguageCode{"vie", "Vietnamese"},
    LanguageCode{"zh", "Chinese"},     LanguageCode{"zho", "Chinese"},
    LanguageCode{"chi", "Chinese"},
};

// Written out by hand so that the result does not depend on the process's C locale, as tolower's
// does. Bytes outside A to Z, UTF-8 ones included, pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The length test keeps b[i] in range and also stops a code from matching a longer one: "en" is
// not equal to "eng".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The written variety of Chinese from a script subtag (Hans, Hant) or a region.
std::string_view ChineseVariety(std::string_view subtags) {
  // Regions are only remembered while a script subtag returns at once, so the script wins wherever
  // it stands: "CN_Hant" notes simplified at "CN", then returns "Chinese (Traditional)" at "Hant".
  bool simplified = false;
  bool traditional = false;
  while (!subtags.empty()) {
    const std::size_t end = subtags.find_first_of("_-");
    const std::string_view tag = subtags.substr(0, end);
    if (EqualsIgnoringCase(tag, "hans")) return "Chinese (Simplified)";
    if (EqualsIgnoringCase(tag, "hant")) return "Chinese (Traditional)";
    simplified = simplified || EqualsIgnoringCase(tag, "cn") || EqualsIgnoringCase(tag, "sg");
    traditional = traditional || EqualsIgnoringCase(tag, "tw") || EqualsIgnoringCase(tag, "hk") ||
                  EqualsIgnoringCase(tag, "mo");
    // The last subtag has no separator after it. Without the npos test, end + 1 would wrap to 0
    // and the loop would scan the same text forever.
    subtags = end == std::string_view::npos ? std::string_view{} : subtags.substr(end + 1);
  }
  if (simplified) return "Chinese (Simplified)";
  if (traditional) return "Chinese (Traditional)";
  return "Chinese";
}

// A variable that is set but empty counts as unset, so the caller falls through to the next one.
// The pointer refers to the environment itself and must not be kept across changes to it.
const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

// The "C." prefix covers forms such as "C.UTF-8". The comparison is case-sensitive, so "ca_ES" is
// not caught.
bool IsCLocale(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

// The buffer holds 32 hex digits and the terminator. sd_id128_to_string returns that buffer, and
// the std::string copies it before it goes out of scope.
std::string FormatIdentifier(sd_id128_t id) {
  char text[SD_ID128_STRING_MAX];
  return sd_id128_to_string(id, text);
}

// Accepts the form FormatIdentifier produces and nothing else: uppercase digits or dashes make
// StoredIdentifier replace the file's content.
bool IsIdentifier(std::string_view text) {
  if (text.size() != 32) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// If systemd cannot supply random bytes, each of the 16 bytes takes the low 8 bits of one
// random_device value.
sd_id128_t RandomIdentifier() {
  sd_id128_t id{};
  if (sd_id128_randomize(&id) < 0) {
    std::random_device device;
    for (auto& byte : id.bytes) byte = static_cast<std::uint8_t>(device());
  }
  return id;
}

// Reaps the child when it ends, so a link opener never lingers as a zombie.
void ReapInBackground(pid_t pid) {
  // waitpid blocks until the opener ends, so it runs on a detached thread of its own. The pid is
  // captured by value because this function returns long before that.
  try {
    std::thread([pid] {
      int status = 0;
      // Only an interruption by a signal is retried; any other failure ends the thread.
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& error) {
    // By now the link opener is already running, so a failed thread start is logged rather than
    // thrown out of OpenUrl.
    Log().warn("Cannot start a thread to reap the link opener {}: {}", pid, error.what());
  }
}

}  // namespace

// For "zh_TW.UTF-8" the codeset goes first, then the split gives code "zh" and subtags "TW", which
// ChineseVariety turns into "Chinese (Traditional)". For other languages the subtags are ignored:
// "de-AT" is "German".
std::string_view SystemLanguageFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));  // drop codeset and modifier
  const std::size_t split = locale.find_first_of("_-");
  const std::string_view code = locale.substr(0, split);
  const std::string_view subtags =
      split == std::string_view::npos ? std::string_view{} : locale.substr(split + 1);
  for (const LanguageCode& language : kLanguages) {
    if (!EqualsIgnoringCase(code, language.code)) continue;
    return language.name == "Chinese" ? ChineseVariety(subtags) : language.name;
  }
  return kUnknown;
}

std::string_view SystemLanguageFromEnvironment() {
  const char* locale = Environment("LC_ALL");
  if (locale == nullptr) locale = Environment("LC_MESSAGES");
  if (locale == nullptr) locale = Environment("LANG");
  const std::string_view localeText = locale != nullptr ? locale : "";
  // Tested before LANGUAGE is read, so with LANG=C and LANGUAGE=de the answer is still "Unknown".
  if (IsCLocale(localeText)) return kUnknown;

  if (const char* list = Environment("LANGUAGE")) {
    std::string_view languages = list;
    // With "xx:pt_BR:en", "xx" is unknown and skipped, "pt_BR" returns "Portuguese" and "en" is
    // not reached. An empty entry matches no code and is skipped too. If nothing in the list is
    // known, the locale decides.
    while (!languages.empty()) {
      const std::size_t end = languages.find(':');
      const std::string_view name = SystemLanguageFromLocale(languages.substr(0, end));
      if (name != kUnknown) return name;
      languages = end == std::string_view::npos ? std::string_view{} : languages.substr(end + 1);
    }
  }
  return SystemLanguageFromLocale(localeText);
}

bool IsWebLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithIgnoringCase(url, "http://")) {
    rest = url.substr(7);
  } else if (StartsWithIgnoringCase(url, "https://")) {
    rest = url.substr(8);
  } else {
    return false;
  }
  if (rest.empty()) return false;
  for (const char c : url) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test below as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

DesktopDeviceServices::DesktopDeviceServices(Options options) : options_(std::move(options)) {}

std::string DesktopDeviceServices::UniqueIdentifier() {
  // The cached value keeps the identifier fixed for this object even when it could not be stored.
  // No lock guards it, so calls must not overlap.
  if (!identifier_.empty()) return identifier_;
  if (options_.useMachineId) {
    sd_id128_t id{};
    const int result = sd_id128_get_machine_app_specific(kApplicationId, &id);
    if (result >= 0) {
      identifier_ = FormatIdentifier(id);
      return identifier_;
    }
    // sd-id128 reports failure as a negative errno value, hence the minus sign.
    Log().warn("No machine id ({}); using a stored random device identifier", std::strerror(-result));
  }
  identifier_ = StoredIdentifier();
  return identifier_;
}

std::string DesktopDeviceServices::StoredIdentifier() {
  AtomicFile file(options_.dataDir / kIdentifierFile);
  std::string content;
  if (file.Read(content, kIdentifierFileLimit) == AtomicFile::ReadResult::Ok) {
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    if (IsIdentifier(content)) return content;
    Log().warn("The device identifier file '{}' is invalid; making a new identifier", file.TargetPath());
  }
  // Reached when the read gives anything but Ok or the content is no identifier; the write below
  // then replaces the file.
  std::string identifier = FormatIdentifier(RandomIdentifier());
  std::error_code error;
  // The overload with an error code does not throw, and the code is not examined: what counts is
  // whether the write below succeeds.
  std::filesystem::create_directories(options_.dataDir, error);
  if (!file.Write(identifier + "\n")) {
    Log().error("Cannot keep the device identifier, it will change next run: {}", file.LastError());
  }
  return identifier;
}

// Reads the environment anew on each call; nothing is cached.
std::string DesktopDeviceServices::SystemLanguage() { return std::string(SystemLanguageFromEnvironment()); }

bool DesktopDeviceServices::OpenUrl(std::string_view url) {
  if (!IsWebLink(url)) {
    Log().warn("Refused to open '{}': only http:// and https:// links are opened", url);
    return false;
  }
  const std::string& opener = options_.opener;
  pid_t pid = 0;
  // The link travels as one argument, so characters such as & or ; keep no special meaning on the
  // way. The result is 0 or a positive errno value, which strerror takes as it is.
  const int result = StartChild({opener, std::string(url)}, false, pid);
  if (result != 0) {
    Log().error("Cannot start '{}' to open a link: {}", opener, std::strerror(result));
    return false;
  }
  ReapInBackground(pid);
  // True means that the opener was started, not that a page appeared; its exit status is collected
  // but not looked at.
  return true;
}

}  // namespace platform
