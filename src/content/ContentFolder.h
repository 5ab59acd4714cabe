// Where the game finds its content: beside an installed binary, in the source tree of a build,
// or in the XDG data folders, with $TRUNDELO_CONTENT_DIR above them all.
#pragma once

#include <filesystem>
#include <vector>

namespace content {

// What the search looks at; ContentFolder() fills it from the environment and the build.
struct ContentSearch {
  std::filesystem::path overridden;   // $TRUNDELO_CONTENT_DIR, used as it stands when set
  std::filesystem::path executable;   // the running binary (empty when unknown)
  // The installed content from the binary's folder: "../share/trundelo/content" in the usual
  // layout, whatever the install folders are in a packager's (a build setting).
  std::filesystem::path installedContent = "../share/trundelo/content";
  std::filesystem::path buildFolder;  // the build tree the binary was built in
  std::filesystem::path sourceContent;  // that build's source content/
  std::vector<std::filesystem::path> dataFolders;  // XDG data folders, most important first
};

// The first of: the override; <binary>/../share/trundelo/content; the source content when the
// binary lies inside its build tree; <data folder>/trundelo/content for each XDG data folder.
// When none exists, the install place beside the binary (so that errors name where it belongs).
std::filesystem::path FindContentFolder(const ContentSearch& search);

// The game's content folder, searched as above (not cached: a few file checks).
std::filesystem::path ContentFolder();

}  // namespace content
