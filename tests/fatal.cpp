#include <cstdlib>
#include <stdexcept>

// NOLINTNEXTLINE(bugprone-exception-escape): the escape is what is being tested.
int main() {
  if (std::getenv("THROW_INTEGER")) {
    throw 1;
  }
  throw std::runtime_error("out of luck");
}
