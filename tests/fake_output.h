#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// How many characters a fake system call takes at most, or that it fails with fakeError.
using Reply = std::optional<std::size_t>;
constexpr Reply fails = std::nullopt;
inline const std::error_code fakeError{28, std::system_category()};

// What stands behind a fake system call. Once its replies run out, it takes all it is offered.
template <typename String>
struct FakeOutput {
  std::vector<Reply> replies;
  std::vector<String> offered;
};

// Records one call and yields the number of characters taken.
template <typename String>
Reply offer(FakeOutput<String>& output, const String& text) {
  const std::size_t call = output.offered.size();
  output.offered.push_back(text);
  const Reply reply = call < output.replies.size() ? output.replies[call] : text.size();
  return reply ? std::min(*reply, text.size()) : fails;
}

// Behind write or WriteFile.
inline FakeOutput<std::string> file;

// Behind WriteConsoleW and GetConsoleMode.
inline FakeOutput<std::wstring> console;
inline bool isConsole = false;
