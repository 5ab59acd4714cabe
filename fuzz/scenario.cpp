// The simulator's scenario reader.
#include "FuzzSupport.h"
#include "sim/Scenario.h"

// Nothing checks the parsed scenario; an exception that escapes counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sim::ParseScenario(std::string(fuzz::Text(data, size)));
  return 0;
}
