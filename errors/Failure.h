#pragma once

#include <stdexcept>
#include <string>

namespace disc {

// Every error the program shows to the user derives from this. The message is UTF-8 text,
// shown as it stands in the error box (after the full-stop rule).
class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

// The failure raised when memory runs out; the boundary also maps std::bad_alloc to it.
class OutOfMemory : public Failure {
  public:
    OutOfMemory() : Failure("Out of memory") {}
};

} // namespace disc
