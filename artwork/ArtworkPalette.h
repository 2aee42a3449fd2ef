#pragma once

#include <QColor>

// The colours the artwork is built from; controls drawn over it should use the same.
namespace disc::artwork::palette {

inline constexpr QColor kYellow{0xFF, 0xCB, 0x03};
inline constexpr QColor kYellowDeep{0xFB, 0xC5, 0x06};
inline constexpr QColor kDarkBlue{0x00, 0x49, 0x8E};
inline constexpr QColor kBlue{0x2E, 0x76, 0xC3};
inline constexpr QColor kTextBlue{0x2B, 0x71, 0xC4};
inline constexpr QColor kBody{0x72, 0x97, 0xA9};

} // namespace disc::artwork::palette
