/* Preloaded into wine's loader by the runner's test: maps the page range where every Windows
 * process keeps its shared user data (0x7ffe0000), as an unlucky heap placement does, so that wine
 * fails to start the program the way it does at random. Only a wine loader that has the argument
 * RUVO_TAKE_FOR among its own is touched: the shell, tee and grep the runner starts, and wine's own
 * services, are left alone. With RUVO_TAKE_ONCE=<file>, only the first such wine process does it:
 * the one whose process id <file> records (the loader may execute itself again, keeping its
 * process id). */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

__attribute__((constructor)) static void take_shared_user_data(void) {
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return;
  exe[n] = '\0';
  const char *name = strrchr(exe, '/');
  name = name ? name + 1 : exe;
  if (strcmp(name, "wine64") != 0) return;
  const char *marker = getenv("RUVO_TAKE_FOR");
  if (!marker || !*marker) return;
  char command[8192];
  int fd = open("/proc/self/cmdline", O_RDONLY);
  if (fd < 0) return;
  ssize_t got = read(fd, command, sizeof command - 1);
  close(fd);
  if (got <= 0) return;
  command[got] = '\0';
  int marked = 0;
  for (const char *argument = command; argument < command + got; argument += strlen(argument) + 1)
    if (strcmp(argument, marker) == 0) marked = 1;
  if (!marked) return;
  const char *once = getenv("RUVO_TAKE_ONCE");
  if (once && *once) {
    char mine[32], recorded[32] = "";
    int length = snprintf(mine, sizeof mine, "%ld\n", (long)getpid());
    fd = open(once, O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd >= 0) {
      ssize_t written = write(fd, mine, (size_t)length);
      close(fd);
      if (written != length) return;
    } else {
      fd = open(once, O_RDONLY);
      if (fd < 0) return;
      got = read(fd, recorded, sizeof recorded - 1);
      close(fd);
      if (got <= 0) return;
      recorded[got] = '\0';
      if (strcmp(recorded, mine) != 0) return;
    }
  }
  mmap((void *)0x7ffe0000, 0x10000, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
}
