/*
 * Answers writes to standard output from the replies scripted in `file`; other descriptors still
 * reach the real write, so test reports get out.
 */
#include <unistd.h>

#include <cerrno>

#include "tests/fake_output.h"

extern "C" ssize_t __real_write(int descriptor, const char* text, size_t size);

extern "C" ssize_t __wrap_write(int descriptor, const char* text, size_t size) {
  if (descriptor != STDOUT_FILENO) {
    return __real_write(descriptor, text, size);
  }
  if (const Reply taken = offer(file, {text, size})) {
    return static_cast<ssize_t>(*taken);
  }
  errno = fakeError.value();
  return -1;
}
