#include <windows.h>

// No signal reaches a program under Wine as Ctrl+Break, so this one does what a console would:
// it runs the system's event dispatcher on a new thread.
int main() {
  const auto dispatcher = GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine");
  const auto start = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(dispatcher));
  void* const event = reinterpret_cast<void*>(CTRL_BREAK_EVENT);
  WaitForSingleObject(CreateThread(nullptr, 0, start, event, 0, nullptr), INFINITE);
}
