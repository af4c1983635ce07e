// Makes chosen calls fail, for real-terminal tests of failures a healthy
// machine does not give: preloaded (LD_PRELOAD) with FAILING_CALLS naming,
// separated by commas, any of
//   fsync      fails with EIO, as on a failing disk
//   ftruncate  fails with EPERM, as on an append-only file
//   locks      fcntl's record locks fail with ENOLCK, as on a file system
//              without them
// Every other call goes to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace {

bool failing(std::string_view call) {
  const char* calls = std::getenv("FAILING_CALLS");
  for (std::string_view rest = calls ? calls : ""; !rest.empty();) {
    const auto comma = rest.find(',');
    if (rest.substr(0, comma) == call) return true;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return false;
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool isRecordLock(int command) { return command == F_SETLK || command == F_SETLKW || command == F_GETLK; }

}  // namespace

extern "C" {

int fsync(int fd) {
  if (failing("fsync")) {
    errno = EIO;
    return -1;
  }
  return next<int (*)(int)>("fsync")(fd);
}

int ftruncate(int fd, off_t length) {
  if (failing("ftruncate")) {
    errno = EPERM;
    return -1;
  }
  return next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

// The third argument, where there is one, is an int or a pointer; either
// is passed on in a register as wide as a pointer.
int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  if (isRecordLock(command) && failing("locks")) {
    errno = ENOLCK;
    return -1;
  }
  return next<int (*)(int, int, ...)>("fcntl")(fd, command, argument);
}

}  // extern "C"
