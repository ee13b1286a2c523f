#pragma once
// The body of every suite's main: a headless QApplication, a fresh engine clock
// and a seeded random source for each test; `atEnd` runs after the last test.
// Never returns.
#include <functional>

namespace testenv {
[[noreturn]] void runAllTests(int argc, char** argv, const std::function<void()>& atEnd = {});
}
