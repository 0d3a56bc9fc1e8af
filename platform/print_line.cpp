/*
 * Builds each line whole in memory before any of it is written. printLine lets std::visit pick the
 * append overload for each operand's kind, then hands the finished string to
 * os::writeStandardOutput in a single call. The number overloads format into a stack buffer with
 * to_chars, which ignores the locale.
 */
#include "platform/print_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The longest number, "-2.2250738585072014e-308", takes 24 characters.
using Digits = std::array<char, 24>;

void append(std::string& line, std::string_view text) { line += text; }

void append(std::string& line, std::int64_t value) {
  Digits digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  line.append(digits.data(), result.ptr);
}

void append(std::string& line, double value) {
  Digits digits{};
  // Without a format, to_chars picks whichever notation is shorter and writes 100000 as "1e+05".
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::general);
  line.append(digits.data(), result.ptr);
}

void append(std::string& line, std::complex<double> value) {
  line += '(';
  append(line, value.real());
  // signbit also sees the minus of -0.0, which to_chars writes itself; a test for < 0 would give
  // "(0+-0i)".
  if (!std::signbit(value.imag())) {
    line += '+';
  }
  append(line, value.imag());
  line += "i)";
}

void append(std::string& line, bool value) { line += value ? "true" : "false"; }

}  // namespace

WriteResult printLine(std::initializer_list<Operand> operands) {
  std::string line;
  std::string_view separator;
  for (const Operand& operand : operands) {
    line += separator;
    std::visit([&line](auto value) { append(line, value); }, operand);
    separator = " ";
  }
  line += '\n';

  WriteResult result = os::writeStandardOutput(line);
  // A short count may come without a system error; an error that did come is kept.
  if (result.count < line.size() && !result.error) {
    result.error = std::make_error_code(std::errc::io_error);
  }
  return result;
}
