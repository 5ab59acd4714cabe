// The settings store's file format: any bytes decode or are refused, and what decodes encodes
// back to bytes that decode to the same entries.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::SettingsStore;
  SettingsStore::Entries entries;
  if (!SettingsStore::Decode(fuzz::Text(data, size), entries)) return 0;
  std::string bytes;
  SettingsStore::Encode(entries, bytes);
  SettingsStore::Entries again;
  if (!SettingsStore::Decode(bytes, again) || again != entries) std::abort();
  return 0;
}
