// The sketch pictures of the corbel report, drawn off the screen from the
// position's input alone into the report's work folder, so that a position
// calculated without a screen gets the pictures one calculated on it does.
#include <filesystem>
#include <system_error>

#include "bralcalc/BralSketch.h"
#include "frame/ReportDraft.h"
#include "sketch/OffScreenSketches.h"
#include "winsys/paths.h"

namespace bralcalc {

namespace {

// The pictures' size (pixels).
constexpr int kPictureWidth = 800, kPictureHeight = 600;

// The file when it was written with something in it; else empty, and no file.
std::string written(const std::string& file) {
    std::error_code ec;
    const std::filesystem::path native = win::ToNativePath(file);
    if (std::filesystem::is_regular_file(native, ec) && std::filesystem::file_size(native, ec) > 0) return file;
    std::filesystem::remove(native, ec);
    return {};
}

}  // namespace

ReportPictures DrawReportPictures(const BralInput& in, const ReportDraft& draft) {
    ReportPictures pictures;
    if (!in.skizze2d && !in.skizze3d) return pictures;
    COffScreenSketches offScreen(1, kPictureWidth, kPictureHeight);
    graph2d::SceneCanvas* const g2D = offScreen.View2D(0);
    graph3d::SceneCanvas* const g3D = offScreen.View3D();
    // The axes and the stored view the preview's 3D page has.
    SetSketchAxes3D(*g3D);
    offScreen.RestoreView3D(in.perspektive3d);
    SketchOptions options;
    options.fontScale2D = in.schriftgrad2d;
    options.fontScale3D = in.schriftgrad3d;
    options.dimensions3D = in.bemassung3d != 0;
    if (in.skizze2d) {
        const std::string file = draft.WorkFile("skizze2D.emf");
        DrawSketch2D(in, options, *g2D);
        g2D->SaveMetafile(file);
        pictures.picture2D = written(file);
    }
    // The 3D sketch clears the 2D canvas, whose measure sizes its texts.
    if (in.skizze3d) {
        const std::string file = draft.WorkFile("skizze3D.bmp");
        DrawSketch3D(in, options, *g3D, g2D);
        g3D->SaveBitmap(file);
        pictures.picture3D = written(file);
    }
    return pictures;
}

}  // namespace bralcalc
