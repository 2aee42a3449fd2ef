#pragma once

#include "errors/Failure.h"

#include <string>

namespace disc {

// A JPEG picture that libjpeg refused, with libjpeg's own message number (msg_code), e.g.
// "JPEG error #53" for data that is not JPEG at all.
class JpegError : public Failure {
  public:
    explicit JpegError(int code) : Failure("JPEG error #" + std::to_string(code)), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

} // namespace disc
