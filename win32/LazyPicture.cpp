#include "win32/LazyPicture.h"

#include "win32/ErrorBox.h"

namespace disc::win32 {

const DecodedImage& LazyPicture::Image() {
    if (!picture_.IsDecoded())
        RunGuardedReportingLater([this] { picture_.Decode(); });
    return picture_.Decode(); // the first call has reported; this one returns what there is
}

} // namespace disc::win32
