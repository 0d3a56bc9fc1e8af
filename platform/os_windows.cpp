#include <windows.h>

#include <atomic>
#include <string>

#include "platform/os.h"

namespace {

// Older consoles refuse a write that does not fit their small heap.
constexpr std::size_t maxConsoleWrite = 16000;

HANDLE output = INVALID_HANDLE_VALUE;
bool outputIsConsole = false;
std::atomic<void (*)()> interruptHandler;

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

std::wstring toUtf16(std::string_view text) {
  // UTF-16 never takes more code units than UTF-8 takes bytes.
  std::wstring wide(text.size(), L'\0');
  const int size = static_cast<int>(text.size());
  const int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size);
  wide.resize(static_cast<std::size_t>(count));
  return wide;
}

std::size_t utf8Size(std::wstring_view wide) {
  const int size = static_cast<int>(wide.size());
  const int count =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  return static_cast<std::size_t>(count);
}

// The first `limit` code units at most, less one if the cut would halve a surrogate pair.
std::wstring_view wholeCharacters(std::wstring_view wide, std::size_t limit) {
  const bool halved = limit < wide.size() && IS_LOW_SURROGATE(wide[limit]);
  return wide.substr(0, halved ? limit - 1 : limit);
}

WriteResult writeConsole(std::string_view text) {
  const std::wstring wide = toUtf16(text);
  for (std::size_t done = 0; done < wide.size();) {
    const auto piece = wholeCharacters(std::wstring_view(wide).substr(done), maxConsoleWrite);
    DWORD count = 0;
    const bool failed = !WriteConsoleW(output, piece.data(), piece.size(), &count, nullptr);
    // A console that takes nothing is not asked again: that might never end.
    if (failed || count == 0) {
      const std::error_code error = failed ? lastError() : std::error_code();
      return {utf8Size(wholeCharacters(wide, done)), error};
    }
    done += count;
  }
  return {text.size(), {}};
}

WriteResult writeFile(std::string_view text) {
  DWORD count = 0;
  const bool failed = !WriteFile(output, text.data(), text.size(), &count, nullptr);
  return {count, failed ? lastError() : std::error_code()};
}

BOOL WINAPI handleConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    return FALSE;
  }
  interruptHandler.load()();
  return TRUE;
}

}  // namespace

void os::prepareStandardOutput() {
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  outputIsConsole = GetConsoleMode(output, &mode);
}

WriteResult os::writeStandardOutput(std::string_view text) {
  return outputIsConsole ? writeConsole(text) : writeFile(text);
}

void os::onInterrupt(void (*handler)()) {
  interruptHandler = handler;
  SetConsoleCtrlHandler(handleConsoleEvent, TRUE);
}

void os::exitProcess(int status) { ExitProcess(static_cast<UINT>(status)); }
