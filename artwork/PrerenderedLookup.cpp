#include "artwork/ArtworkPictures.h"

// Apart from ArtworkPictures.cpp: prerender_artwork, which generates prerenderedPictures(),
// links that file and has no pictures yet.
namespace disc::artwork::detail {

const PrerenderedPicture* findPrerendered(Picture picture, int ratioPercent) {
    for (const PrerenderedPicture& prerendered : prerenderedPictures()) {
        if (prerendered.picture == picture && prerendered.ratioPercent == ratioPercent)
            return &prerendered;
    }
    return nullptr;
}

} // namespace disc::artwork::detail
