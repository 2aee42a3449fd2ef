/*
 * Maps each Picture to its name; any value outside the enum's three cases falls through to
 * "Unknown".
 */
#include "artwork/ArtworkPictures.h"

namespace disc::artwork::detail {

const char* pictureName(Picture picture) {
    switch (picture) {
    case Picture::Background:
        return "Background";
    case Picture::MenuPlate:
        return "MenuPlate";
    case Picture::HoverMarker:
        return "HoverMarker";
    }
    return "Unknown";
}

} // namespace disc::artwork::detail
