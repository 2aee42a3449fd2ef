#include "picture/PreviewLayout.h"

namespace disc {

Rect PreviewRect(int cw, int ch, int w, int h, bool stretch, bool proportional) {
    int drawnW = w;
    int drawnH = h;
    if (stretch || (proportional && (w > cw || h > ch))) {
        if (proportional && w > 0 && h > 0) {
            const double aspect = static_cast<double>(w) / h;
            // Fit the longer side first, then the other one if it still overflows. The casts
            // truncate, as Windows' pixel sizes do.
            if (w > h) {
                drawnW = cw;
                drawnH = static_cast<int>(cw / aspect);
                if (drawnH > ch) {
                    drawnH = ch;
                    drawnW = static_cast<int>(ch * aspect);
                }
            } else {
                drawnH = ch;
                drawnW = static_cast<int>(ch * aspect);
                if (drawnW > cw) {
                    drawnW = cw;
                    drawnH = static_cast<int>(cw / aspect);
                }
            }
        } else {
            drawnW = cw;
            drawnH = ch;
        }
    }
    // C++ division truncates toward zero, so an oversized picture loses equal halves.
    return Rect{(cw - drawnW) / 2, (ch - drawnH) / 2, drawnW, drawnH};
}

} // namespace disc
