#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

// How many bytes standard output took, and the error if there was one.
struct WriteResult {
  std::size_t count = 0;
  std::error_code error;
};

// What differs by operating system. The build picks os_windows.cpp or os_posix.cpp.
namespace os {

// Makes standard output ready. Call it once, before the first write.
void prepareStandardOutput();

// Writes UTF-8 text in one system call and does not repeat a short or failed one. Only a Windows
// console differs: it gets UTF-16, in as many calls as it takes, until one fails.
WriteResult writeStandardOutput(std::string_view text);

// From now on an interrupt (Ctrl+C, Ctrl+Break, SIGINT) calls the handler. That happens on another
// thread or in a signal handler, so it may do little more than call exitProcess.
void onInterrupt(void (*handler)());

// Ends the process at once, without running destructors.
[[noreturn]] void exitProcess(int status);

}  // namespace os
