// Starting other programs: directly (no shell), with the arguments as a vector, default signal
// handling and nothing blocked whatever the game set.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// Starts `argv` (argv[0] found on PATH); `quiet` sends its standard streams to /dev/null. 0 with
// the child's `pid`, or the errno value of the failure.
int StartChild(const std::vector<std::string>& argv, bool quiet, pid_t& pid);

// Starts `argv` quietly and waits for it: its exit status, or -1 when it could not start or was
// killed. For worker threads only.
int RunCommand(const std::vector<std::string>& argv);

}  // namespace platform
