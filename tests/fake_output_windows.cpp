#include <windows.h>

#include "tests/fake_output.h"

namespace {

BOOL answer(Reply taken, DWORD* count) {
  *count = taken.value_or(0);
  SetLastError(static_cast<DWORD>(fakeError.value()));
  return taken.has_value();
}

BOOL WINAPI fakeWriteFile(HANDLE /*output*/, const char* text, DWORD size, DWORD* count,
                          OVERLAPPED* /*overlapped*/) {
  return answer(offer(file, {text, size}), count);
}

BOOL WINAPI fakeWriteConsole(HANDLE /*output*/, const wchar_t* text, DWORD size, DWORD* count,
                             void* /*reserved*/) {
  return answer(offer(console, {text, size}), count);
}

BOOL WINAPI fakeGetConsoleMode(HANDLE /*output*/, DWORD* /*mode*/) { return isConsole; }

}  // namespace

// Calls into a DLL go through these pointers. With them defined here, the linker imports none.
auto* writeFileImport asm("__imp__WriteFile@20") = fakeWriteFile;
auto* writeConsoleImport asm("__imp__WriteConsoleW@20") = fakeWriteConsole;
auto* getConsoleModeImport asm("__imp__GetConsoleMode@8") = fakeGetConsoleMode;
