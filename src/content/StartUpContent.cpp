// The start-up read of the content and its hand-over to the loading scene.
#include "content/StartUpContent.h"

#include <future>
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
  // The three only read files: the track's read runs beside the characters' (itself on two threads).
  std::future<TrackContentReadResult> track =
      std::async(std::launch::async, [trackDir = contentFolder / "track"] { return ReadTrackContent(trackDir); });
  StartUpContent read;
  read.characters = ReadCharacterContent(contentFolder / "characters");
  read.atlas = SpriteAtlas::Validate(contentFolder);
  read.track = track.get();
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
