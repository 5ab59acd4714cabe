/*
 * Launches a program through posix_spawnp with its signal state reset, and optionally waits for
 * it. StartChild builds the argument array and the child's attributes, and leaves waiting for the
 * pid to its caller. RunCommand adds that blocking wait and folds the outcome into one int.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

extern char** environ;

namespace platform {

int StartChild(const std::vector<std::string>& arguments, bool quiet, pid_t& pid) {
  if (arguments.empty()) return EINVAL;
  std::vector<std::string> copy = arguments;
  // The pointers lead into `copy`, which must not change until the spawn; the array has to end in
  // a null.
  std::vector<char*> argv;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t noSignals;
  sigset_t allSignals;
  sigemptyset(&noSignals);
  sigfillset(&allSignals);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  // Without these flags the mask and the default set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (quiet) {
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  const int result = ::posix_spawnp(&pid, argv[0], &files, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  return result;
}

int RunCommand(const std::vector<std::string>& arguments) {
  pid_t pid = 0;
  if (const int result = StartChild(arguments, true, pid); result != 0) {
    Log().warn("cannot start '{}': {}", arguments.empty() ? "" : arguments.front(), std::strerror(result));
    return -1;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // An exit code of 3 returns 3; a child ended by a signal returns -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
