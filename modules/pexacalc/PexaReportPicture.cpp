/*
 * Draws the sketch or the stored outlines into an enhanced metafile and reports whether the file
 * was made. Both writers pass their drawing as a callback to one routine that opens, closes and
 * cleans up the metafile. The report functions turn a failure into an empty name or a log line.
 */
#include "pexacalc/PexaReportPicture.h"

#include <filesystem>
#include <functional>
#include <system_error>

#include "kernel/KernelDraw.h"
#include "pexacalc/PexaSketch.h"
#include "winsys/CMetaFileDC.h"
#include "winsys/paths.h"

namespace {

// One metafile drawn by the routine; nothing half-written stays behind.
bool schreibe(const std::string& file, const std::function<void(HDC)>& zeichne) {
    if (file.empty()) return false;
    CMetaFileDC metafile;
    if (!metafile.CreateEnhanced(nullptr, file.c_str(), nullptr, nullptr)) return false;
    // The end pixels make the picture's bounds the whole area, whatever is drawn.
    DrawEndPixels(metafile.GetSafeHdc(), 0, 0, kSketchPictureSize, kSketchPictureSize);
    zeichne(metafile.GetSafeHdc());
    const HENHMETAFILE closed = metafile.CloseEnhanced();
    // Only closing decides success, since the callback returns nothing. Deleting the handle frees
    // the memory and leaves the file on disk.
    if (closed) {
        DeleteEnhMetaFile(closed);
        return true;
    }
    // The error code keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(win::ToNativePath(file), ec);
    return false;
}

}  // namespace

bool PexaWriteSketchPicture(const PexaCalcRecord& r, const std::string& file) {
    return schreibe(file, [&](HDC hdc) {
        PexaSketchSurfaces on;
        on.hdc = hdc;
        // At dm 22 without a head, 264 cm normally span 240 - 2 * 5 = 230 units, about 1.15 cm
        // each.
        DrawPunchingSketch(r.ein, r.erg, on, 0, 0, kSketchPictureSize, kSketchPictureSize, kSketchPictureMargin,
                           kSketchWhole);
    });
}

bool PexaWriteOutlinePicture(const std::string& file) {
    return schreibe(file, [&](HDC hdc) {
        PexaSketchSurfaces on;
        on.hdc = hdc;
        DrawStoredOutlines(on, 0, 0, kSketchPictureSize, kSketchPictureSize, kSketchPictureMargin);
    });
}

std::string PexaDrawReportSketch(const PexaCalcRecord& r, const std::string& file) {
    return PexaWriteSketchPicture(r, file) ? file : std::string();
}

void PexaReportSketchPicture(CRtfOutput& out, const PexaCalcRecord& r, const std::string& file) {
    if (PexaWriteSketchPicture(r, file))
        out.FreePicture(file, 1, kSketchPictureCm, kSketchPictureCm);
    else
        PexaLogPictureLeftOut("Skizze");
}

void PexaReportOutlinePicture(CRtfOutput& out, const std::string& file) {
    // An empty outline table still counts as success: the picture then holds just the end pixels.
    if (PexaWriteOutlinePicture(file))
        out.FreePicture(file, 1, kSketchPictureCm, kSketchPictureCm);
    else
        PexaLogPictureLeftOut("Umriss");
}
