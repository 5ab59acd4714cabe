// The content search: an installed prefix first, so an installed binary never reads the tree it
// was built from; that tree only for binaries still inside the build folder.
#include "content/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/XdgFolders.h"

namespace content {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

// Whether `path` lies inside `folder` (both made absolute and normal first).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  if (path.empty() || folder.empty()) return false;
  std::error_code error;
  const std::filesystem::path a = std::filesystem::weakly_canonical(path, error);
  const std::filesystem::path b = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  const auto [stop, unused] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return stop == b.end();
}

}  // namespace

std::filesystem::path FindContentFolder(const ContentSearch& search) {
  if (!search.overridden.empty()) return search.overridden;
  const std::filesystem::path installed =
      search.executable.empty() ? std::filesystem::path()
                                : (search.executable.parent_path() / search.installedContent).lexically_normal();
  if (IsFolder(installed)) return installed;
  if (IsInside(search.executable, search.buildFolder) && IsFolder(search.sourceContent)) return search.sourceContent;
  for (const std::filesystem::path& data : search.dataFolders) {
    const std::filesystem::path candidate = data / "trundelo" / "content";
    if (IsFolder(candidate)) return candidate;
  }
  return installed.empty() ? std::filesystem::path("content") : installed;
}

std::filesystem::path ContentFolder() {
  const char* overridden = std::getenv("TRUNDELO_CONTENT_DIR");
  ContentSearch search;
  if (overridden != nullptr && overridden[0] != '\0') search.overridden = overridden;
  search.executable = platform::ExecutablePath();
  search.installedContent = TRUNDELO_INSTALLED_CONTENT;
  search.buildFolder = TRUNDELO_BUILD_DIR;
  search.sourceContent = TRUNDELO_SOURCE_CONTENT_DIR;
  search.dataFolders = platform::XdgDataFolders();
  return FindContentFolder(search);
}

}  // namespace content
