/*
 * Runs printLine against a scripted console and checks which UTF-16 pieces it is offered and how
 * many UTF-8 bytes are reported. Each check starts with useConsole, which sets isConsole before
 * prepareStandardOutput asks for the console mode.
 */
#include <doctest.h>

#include <utility>

#include "platform/print_line.h"
#include "tests/fake_output.h"

namespace {

using Writes = std::vector<std::wstring>;

void useConsole(std::vector<Reply> replies = {}) {
  console = {std::move(replies), {}};
  isConsole = true;
  os::prepareStandardOutput();
}

}  // namespace

TEST_CASE("a long console line arrives whole, 16000 characters at a time") {
  std::string text;
  for (int i = 0; i < 32'001; ++i) {
    text += "я";
  }
  useConsole();
  // The line feed makes 32,002 code units: 16,000 + 16,000 + 2.
  const WriteResult result = printLine({text});
  const std::wstring full(16'000, L'я');
  CHECK(console.offered == Writes{full, full, L"я\n"});
  CHECK(result.count == text.size() + 1);
  CHECK(!result.error);
}

TEST_CASE("a long console line is not cut inside a surrogate pair") {
  useConsole();
  // The clef's two code units sit at indexes 15,999 and 16,000, so the first piece stops one short
  // of the limit.
  printLine({std::string(15'999, 'x') + "𝄞"});
  CHECK(console.offered == Writes{std::wstring(15'999, L'x'), L"𝄞\n"});
}

TEST_CASE("a console write goes on until one fails, and counts the UTF-8 bytes that arrived") {
  struct Case {
    std::vector<Reply> replies;
    Writes offered;
    WriteResult result;
  };
  // The characters take 2, 4, 1 and 1 bytes but 1, 2, 1 and 1 code units. After {2, fails} half
  // the clef has arrived, and only the 2 bytes before it count.
  const std::vector<Case> cases = {
      {{1, 2}, {L"я𝄞z\n", L"𝄞z\n", L"z\n"}, {8, {}}},
      {{fails}, {L"я𝄞z\n"}, {0, fakeError}},
      {{3, fails}, {L"я𝄞z\n", L"z\n"}, {6, fakeError}},
      {{2, fails}, {L"я𝄞z\n", L"\xDD1Ez\n"}, {2, fakeError}},
      {{1, 0}, {L"я𝄞z\n", L"𝄞z\n"}, {2, std::make_error_code(std::errc::io_error)}},
  };
  for (const Case& expected : cases) {
    useConsole(expected.replies);
    const WriteResult result = printLine({"я𝄞z"});
    CHECK(console.offered == expected.offered);
    CHECK(result.count == expected.result.count);
    CHECK(result.error == expected.result.error);
  }
}
