#pragma once

#include <QFont>

namespace disc::artwork::detail {

// Liberation Sans at `pixelSize`, falling back to another sans family when it is absent.
QFont artworkFont(int pixelSize, bool bold);

} // namespace disc::artwork::detail
