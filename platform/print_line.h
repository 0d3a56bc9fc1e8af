#pragma once

#include <complex>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "platform/os.h"

// A value and its kind. The kind decides the text form; the locale never does.
//
//   text     its UTF-8 bytes, which the operand refers to and does not own
//   integer  decimal: -42 -> "-42"
//   double   the fewest digits that read back, in fixed notation for exponents from -4 to 5:
//            1e5 -> "100000", 1e6 -> "1e+06", 1e-5 -> "1e-05"
//   complex  two doubles, the second always signed: {1, 2.5} -> "(1+2.5i)"
//   boolean  "true" or "false"
using Operand = std::variant<std::string_view, std::int64_t, double, std::complex<double>, bool>;

// Hands the operands to standard output as one line in one write: {"a", true} -> "a true\n".
// A line that is cut short always yields an error: the system's, or else std::errc::io_error.
WriteResult printLine(std::initializer_list<Operand> operands);
