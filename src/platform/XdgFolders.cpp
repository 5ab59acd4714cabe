// XDG base directories (freedesktop.org) and the program's path from /proc/self/exe.
#include "platform/XdgFolders.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// An absolute path from the environment variable, or empty.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A relative value is treated like an unset one, so the callers go on to their default under the
  // home folder.
  return value != nullptr && value[0] == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  // getpwuid returns storage that a later call may overwrite, so the path is copied out at once.
  // It is null when the user id has no entry.
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? std::filesystem::path(user->pw_dir) : std::filesystem::path();
}

std::filesystem::path XdgConfigHome() {
  std::filesystem::path folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (!folder.empty()) return folder;
  const std::filesystem::path home = HomeFolder();
  // Joining an empty home would give the relative path ".config", which depends on the working
  // directory; empty tells the caller that nothing is known.
  return home.empty() ? home : home / ".config";
}

std::filesystem::path XdgDataHome() {
  std::filesystem::path folder = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (!folder.empty()) return folder;
  const std::filesystem::path home = HomeFolder();
  return home.empty() ? home : home / ".local" / "share";
}

std::vector<std::filesystem::path> XdgDataFolders() {
  std::vector<std::filesystem::path> folders;
  if (std::filesystem::path home = XdgDataHome(); !home.empty()) folders.push_back(home);
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string_view list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share";
  // Cuts one entry off the front per round. "/a::b:/c" gives /a and /c: the empty entry and the
  // relative b are skipped. A trailing colon leaves an empty rest, which ends the loop.
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (!entry.empty() && entry.front() == '/') folders.emplace_back(entry);
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return folders;
}

std::filesystem::path ExecutablePath() {
  std::error_code error;
  // The error_code overload reports a failed read as an empty path instead of throwing.
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace platform
