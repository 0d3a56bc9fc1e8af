#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

// Takes the run time's place, so that the tests can call the program's main as __real_main.
extern "C" int __wrap_main(int argc, char** argv) { return doctest::Context(argc, argv).run(); }
