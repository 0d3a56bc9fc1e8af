/*
 * Checks the exact bytes printLine offers to a fake file, what it reports when a write falls
 * short, and the lines of the program's own main. useFile starts each scenario with an empty
 * record and fresh replies. lineOf builds on it for the cases where the write succeeds, while the
 * failure cases script their replies themselves.
 */
#include "platform/print_line.h"

#include <doctest.h>

#include <limits>
#include <utility>

#include "tests/fake_output.h"

extern "C" int __real_main();

namespace {

using namespace std::string_view_literals;
using Complex = std::complex<double>;
using Double = std::numeric_limits<double>;
using Integer = std::numeric_limits<std::int64_t>;
using Writes = std::vector<std::string>;

// Clears isConsole before prepareStandardOutput, which on Windows remembers whether output is a
// console; in the other order a preceding console test would still steer the writes.
void useFile(std::vector<Reply> replies = {}) {
  file = {std::move(replies), {}};
  isConsole = false;
  os::prepareStandardOutput();
}

std::string lineOf(std::initializer_list<Operand> operands) {
  useFile();
  const WriteResult result = printLine(operands);
  // REQUIRE ends the test case on a mismatch, so file.offered[0] below is never read from an empty
  // vector.
  REQUIRE(file.offered.size() == 1);
  CHECK(result.count == file.offered[0].size());
  CHECK(!result.error);
  return file.offered[0];
}

}  // namespace

TEST_CASE("text forms") {
  // The sv suffix keeps the zero byte inside the text, where a plain literal would end at it. The
  // doubles lie on both sides of each change of notation: 999999.9999999999 stays fixed, 1e6 does
  // not.
  const std::vector<std::pair<Operand, std::string_view>> forms = {
      {"число %d\n", "число %d\n"},
      {"a\0b"sv, "a\0b"sv},
      {true, "true"},
      {false, "false"},
      {0, "0"},
      {Integer::min(), "-9223372036854775808"},
      {Integer::max(), "9223372036854775807"},
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-4, "0.0001"},
      {-0.00012345678901234567, "-0.00012345678901234567"},
      {9.999999999999999e-5, "9.999999999999999e-05"},
      {1e-5, "1e-05"},
      {1e5, "100000"},
      {999999.9999999999, "999999.9999999999"},
      {1e6, "1e+06"},
      {1.25e6, "1.25e+06"},
      {1234567.0, "1.234567e+06"},
      {1e23, "1e+23"},
      {1e100, "1e+100"},
      {Double::max(), "1.7976931348623157e+308"},
      {-Double::min(), "-2.2250738585072014e-308"},
      {Double::denorm_min(), "5e-324"},
      {Double::infinity(), "inf"},
      {-Double::infinity(), "-inf"},
      {Double::quiet_NaN(), "nan"},
      {Complex{0, 0}, "(0+0i)"},
      {Complex{-0.0, -0.0}, "(-0-0i)"},
      {Complex{1, -2.5}, "(1-2.5i)"},
      {Complex{1e6, 1e-5}, "(1e+06+1e-05i)"},
      {Complex{1, Double::infinity()}, "(1+infi)"},
      {Complex{1, Double::quiet_NaN()}, "(1+nani)"},
      {Complex{1, -Double::quiet_NaN()}, "(1-nani)"},
  };
  for (const auto& [operand, text] : forms) {
    CHECK(lineOf({operand}) == std::string(text) + '\n');
  }
}

TEST_CASE("a line is its operands, a blank between every two, in one write") {
  CHECK(lineOf({}) == "\n");
  // Empty operands still get their separators: three of them give two blanks.
  CHECK(lineOf({"", "", ""}) == "  \n");
  CHECK(lineOf({"a ", -1, 2.5, Complex{3, 4}, false}) == "a  -1 2.5 (3+4i) false\n");
  const std::string text(100'000, 'x');
  CHECK(lineOf({text, true}) == text + " true\n");
}

TEST_CASE("a short or failed write is reported and not repeated") {
  const auto cutShort = std::make_error_code(std::errc::io_error);
  // "true\n" has 5 bytes, so a reply of 4 loses just the line feed and must still count as an
  // error.
  const std::vector<std::pair<Reply, WriteResult>> cases = {
      {fails, {0, fakeError}}, {0, {0, cutShort}}, {4, {4, cutShort}}};
  for (const auto& [reply, expected] : cases) {
    useFile({reply});
    const WriteResult result = printLine({true});
    CHECK(result.count == expected.count);
    CHECK(result.error == expected.error);
    CHECK(file.offered == Writes{"true\n"});
  }
}

TEST_CASE("the program attempts each line once, whatever became of the one before") {
  useFile();
  __real_main();
  // A copy, because useFile below empties the record.
  const Writes lines = file.offered;
  REQUIRE(lines.size() == 4);

  for (const Reply reply : {fails, Reply{5}}) {
    // One reply for each of the four lines. Every line is longer than 5 bytes, so Reply{5} cuts
    // each one short.
    useFile({reply, reply, reply, reply});
    __real_main();
    CHECK(file.offered == lines);
  }
}
