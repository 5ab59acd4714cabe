// The animation clip reader: any text gives a clip or a ContentError, nothing else.
#include "FuzzSupport.h"
#include "platform/AnimationClipLoader.h"
#include "platform/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::AnimationClipLoader::FromJson(fuzz::Text(data, size), "fuzz.json");
  } catch (const platform::ContentError&) {
  }
  return 0;
}
