#include <cstdio>
#include <exception>

#include "platform/os.h"

namespace {

constexpr int normalEnd = 0;
constexpr int earlyEnd = 2;

// Allocates nothing, since the error may be that memory has run out.
[[noreturn]] void fail(const char* reason) {
  std::fprintf(stderr, "const: fatal error: %s\n", reason);
  std::fflush(stderr);
  os::exitProcess(earlyEnd);
}

}  // namespace

// The linker's --wrap=main makes the C library call __wrap_main in place of main, and gives the
// program's own main the name __real_main.
extern "C" int __real_main();

extern "C" int __wrap_main() {
  os::onInterrupt([] { os::exitProcess(earlyEnd); });
  std::set_terminate([] { fail("cannot continue"); });
  os::prepareStandardOutput();
  try {
    __real_main();
  } catch (const std::exception& error) {
    fail(error.what());
  }
  os::exitProcess(normalEnd);
}
