#pragma once

#include <functional>

namespace disc::win32 {

// Runs the thread's message loop until the quit message; `afterEach`, when given, is called
// after every message and ends the loop by returning false.
void RunMessageLoop(const std::function<bool()>& afterEach = {});

} // namespace disc::win32
