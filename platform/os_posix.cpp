#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/os.h"

namespace {

std::atomic<void (*)()> interruptHandler;

}  // namespace

void os::prepareStandardOutput() {
  // Left alone, these turn a write to a broken pipe or past the file size limit into sudden death.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult os::writeStandardOutput(std::string_view text) {
  const ssize_t count = write(STDOUT_FILENO, text.data(), text.size());
  if (count < 0) {
    return {0, {errno, std::system_category()}};
  }
  return {static_cast<std::size_t>(count), {}};
}

void os::onInterrupt(void (*handler)()) {
  interruptHandler = handler;
  std::signal(SIGINT, [](int) { interruptHandler.load()(); });
}

void os::exitProcess(int status) { _exit(status); }
