// The shipped track, characters and UI atlas copied into a fresh folder, for tests that break
// them on purpose.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace testing_support {

struct ContentCopy {
  ContentCopy() {
    const std::filesystem::path shipped(TRUNDELO_CONTENT_DIR);
    for (const char* part : {"track", "characters", "ui"})
      std::filesystem::copy(shipped / part, folder.Path() / part, std::filesystem::copy_options::recursive);
  }

  // Replaces the first `from` in the file by `to`.
  void Replace(const std::filesystem::path& relative, const std::string& from, const std::string& to) {
    std::string text = ReadFileBytes(folder / relative);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << relative;
    text.replace(at, from.size(), to);
    WriteFileBytes(folder / relative, text);
  }

  TempFolder folder;
};

}  // namespace testing_support
