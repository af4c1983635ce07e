// Holds the record lock of a file as another program would (a stopped lytes
// program, a frozen backup): takes fcntl's exclusive lock on FILE, prints
// "locked", and keeps it until it is ended.
//
//   hold_record_lock FILE
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: hold_record_lock FILE\n", stderr);
    return 2;
  }
  const int fd = ::open(argv[1], O_WRONLY);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::puts("locked");
  std::fflush(stdout);
  for (;;) ::pause();
}
