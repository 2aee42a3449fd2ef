#pragma once

#include "win32/MainWindowAccessible.h"

#include <oleacc.h>

namespace disc::win32 {

// A new IAccessible (a reference held by the caller) for `element` of the window `connection`
// reaches. Each element is an object of its own, the list's items too; once the window is
// gone every call answers that the object is no longer connected.
IAccessible* NewAccessibleObject(AccessibleConnection connection, AccessibleElement element);

} // namespace disc::win32
