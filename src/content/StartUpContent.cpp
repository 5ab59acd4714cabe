// The start-up read of the content and its hand-over to the loading scene.
#include "content/StartUpContent.h"

#include <mutex>
#include <utility>

#include "content/SpriteAtlas.h"

namespace content {
namespace {

struct HandedOver {
  std::mutex mutex;
  std::shared_ptr<StartUpContent> read;
};

HandedOver& Shared() {
  static HandedOver handedOver;
  return handedOver;
}

}  // namespace

StartUpContent ReadStartUpContent(const std::filesystem::path& contentFolder) {
  StartUpContent read;
  read.track = ReadTrackContent(contentFolder / "track");
  read.characters = ReadCharacterContent(contentFolder / "characters");
  read.atlas = SpriteAtlas::Validate(contentFolder);
  return read;
}

std::vector<std::string> StartUpFaults(const StartUpContent& read) {
  std::vector<std::string> faults;
  for (const auto& problem : read.track.problems) faults.push_back("track/" + problem.ToString());
  for (const auto& problem : read.characters.problems) faults.push_back("characters/" + problem.ToString());
  for (const auto& problem : read.atlas) faults.push_back(problem.ToString());
  return faults;
}

void HandOverStartUpContent(std::shared_ptr<StartUpContent> read) {
  std::lock_guard lock(Shared().mutex);
  Shared().read = std::move(read);
}

std::shared_ptr<StartUpContent> TakeStartUpContent() {
  std::lock_guard lock(Shared().mutex);
  return std::exchange(Shared().read, nullptr);
}

}  // namespace content
