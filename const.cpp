#include <complex>
#include <cstdint>

#include "platform/print_line.h"

constexpr std::int64_t bigNumber = 10'000'000'000;
constexpr double realNumber = 16.0 / 9;
constexpr std::complex<double> complexNumber{-32.0 / 9, 56.0 / 9};
constexpr bool booleanValue = true;

int main() {
  // The results are dropped on purpose: a lost line changes neither the next nor the exit status.
  printLine({"большоеЧисло - ", bigNumber});
  printLine({"вещественноеЧисло - ", realNumber});
  printLine({"комплексноеЧисло - ", complexNumber});
  printLine({"логическоеЗначение - ", booleanValue});
}
