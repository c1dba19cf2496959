// The 3D picture of the corbel report, drawn off the screen from the data
// alone (as "kostra calc" and Berechnen make it) and read back from the BMP
// beside the position: the column stands upright, the bearing plate lies on
// the corbel, and no text runs into the picture's edge. Each picture is kept
// under <build>/pictures/CBralReportPictures/. The report's own pictures,
// drawn by the calculation from the document, are the same files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BralTestPositions.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "bral/CBralData.h"
#include "bralcalc/BralInput.h"
#include "bralcalc/BralSketch.h"
#include "draw/Pictures.h"
#include "draw/Recording.h"
#include "frame/ReportDraft.h"
#include "graphscene/Canvas3D.h"

using namespace bral_test;

namespace {

// A 24-bit BMP file's pixels (0x00RRGGBB, rows from the top); empty when the
// file is none.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Picture readBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture p;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return p;
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
               std::uint32_t(b[at + 3]) << 24;
    };
    const std::uint32_t offset = u32(10);
    const int width = static_cast<int>(u32(18)), rawHeight = static_cast<int>(u32(22));
    if (b[28] != 24 || width <= 0 || rawHeight == 0) return p;
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    if (b.size() < offset + stride * height) return p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + stride * static_cast<std::size_t>(rawHeight > 0 ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + 3 * static_cast<std::size_t>(x);
            p.pixels.push_back(std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 1]) << 8 | b[at]);
        }
    }
    return p;
}

void keep(const Picture& p, const std::string& name) {
    draw::Recording picture(p.width, p.height);
    picture.Draw(draw::Bitmap{{0, 0, double(p.width), double(p.height)}, p.width, p.height, p.pixels});
    EXPECT_TRUE(draw::WritePng(picture, kostra::testing::PicturePath(name)));
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int red(std::uint32_t c) { return int(c >> 16 & 0xFF); }
int green(std::uint32_t c) { return int(c >> 8 & 0xFF); }
int blue(std::uint32_t c) { return int(c & 0xFF); }

// The colours of the bodies, shaded by the light but keeping their hue:
// column 0x4040C0 (red), corbel 0x40C040 (green), bearing plate black; the
// dimension texts in the style's blue.
bool column(std::uint32_t c) { return red(c) > green(c) + 60 && red(c) > blue(c) + 60; }
bool corbel(std::uint32_t c) { return green(c) > red(c) + 60 && green(c) > blue(c) + 60; }
bool plate(std::uint32_t c) { return red(c) < 40 && green(c) < 40 && blue(c) < 40; }
bool text(std::uint32_t c) { return blue(c) > red(c) + 60 && blue(c) > green(c) + 60; }

// Where the pixels of a kind lie: their bounding box and the mean row.
struct Area {
    int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    double meanY = 0.0;
};
Area areaOf(const Picture& p, bool (*kind)(std::uint32_t)) {
    Area a;
    double sumY = 0.0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (kind(p.At(x, y))) {
                ++a.count;
                sumY += y;
                a.left = std::min(a.left, x);
                a.right = std::max(a.right, x);
                a.top = std::min(a.top, y);
                a.bottom = std::max(a.bottom, y);
            }
    if (a.count) a.meanY = sumY / a.count;
    return a;
}

// Text pixels in the outermost two rows and columns: a text cut by the edge.
int textAtTheEdge(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= p.width - 2 || y >= p.height - 2;
            if (edge && text(p.At(x, y))) ++n;
        }
    return n;
}

}  // namespace

// The corbel of the fixture (a 40 x 40 cm column 120 cm high carrying a
// corbel 60 cm deep with a 2 cm bearing plate) and the notched beam end,
// each with its dimension texts, as the report's 3D picture shows them.
TEST(CBralReportPictures, The3DPictureStandsAsTheBodiesStand) {
    const struct {
        const char* name;
        Position (*make)();
        bool konsole;
    } cases[] = {{"konsole", Konsole, true}, {"balken", Balken, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kostra::testing::TempDir dir;
        const std::string path = dir.file(std::string(c.name) + ".qvx");
        Doc doc(MakePosition(c.make(), path));
        ASSERT_NE(doc.handle, 0);
        auto data = std::make_unique<CBralData>();
        data->m_hDoc = doc.handle;
        data->ReadData(doc.handle);
        data->steu.skizze3d = 1;
        data->steu.bemassung3d = 1;
        data->WriteReportPictures();
        ASSERT_EQ(data->steu.skizze3d_datei, std::string(c.name) + "3D.bmp");
        const Picture p = readBmp(dir.file(data->steu.skizze3d_datei));
        ASSERT_GT(p.width, 0);
        keep(p, std::string(c.name) + "_report_3d.png");

        EXPECT_EQ(textAtTheEdge(p), 0);
        EXPECT_GT(areaOf(p, text).count, 0);
        if (!c.konsole) continue;
        // The column, 40 cm wide and 120 cm high, is upright: its picture is
        // higher than wide (lying on its side it was wider than high).
        const Area col = areaOf(p, column);
        ASSERT_GT(col.count, 0);
        EXPECT_GT(col.bottom - col.top, 3 * (col.right - col.left) / 2);
        // The bearing plate lies on the corbel: seen, and above its middle.
        const Area kon = areaOf(p, corbel), lp = areaOf(p, plate);
        ASSERT_GT(kon.count, 0);
        EXPECT_GT(lp.count, 50);
        EXPECT_LT(lp.meanY, kon.meanY);
    }
}

// The report draws its pictures from the position document alone, and they
// are the pictures the data object draws beside the position from the same
// input, byte for byte: with the lettering scales changed, the 3D
// dimensions switched off and a stored view turned 40° from the one a new
// canvas has, which the report reads from the sketch settings as the
// preview does.
TEST(CBralReportPictures, TheReportDrawsThePicturesTheModuleDraws) {
    graph3d::SceneCanvas turned(800, 600);
    CBralData::SetSketchAxes3D(turned);
    std::vector<float> view(static_cast<std::size_t>(turned.GetViewParamCount()));
    turned.GetViewParams(view.data());
    view[0] += 40.0f;  // azimuth
    const struct {
        const char* name;
        Position (*make)();
    } cases[] = {{"konsole", Konsole}, {"balken", Balken}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kostra::testing::TempDir dir;
        Doc doc(MakePosition(c.make(), dir.file(std::string(c.name) + ".qvx")));
        ASSERT_NE(doc.handle, 0);
        auto data = std::make_unique<CBralData>();
        data->m_hDoc = doc.handle;
        data->ReadData(doc.handle);
        data->steu.skizze2d = data->steu.skizze3d = 1;
        data->steu.schriftgrad2d = 1.5;
        data->steu.schriftgrad3d = 0.75;
        data->steu.bemassung3d = 0;
        data->steu.perspektive3d = view;
        data->WriteReportPictures();
        data->WriteData(doc.handle);

        const ReportDraft draft(doc.handle);
        ASSERT_TRUE(draft.IsValid());
        const bralcalc::BralInput input = bralcalc::ReadInput(doc.handle);
        const bralcalc::ReportPictures drawn = bralcalc::DrawReportPictures(input, draft);
        const std::string module2D = bytesOf(dir.file(data->steu.skizze2d_datei));
        const std::string module3D = bytesOf(dir.file(data->steu.skizze3d_datei));
        ASSERT_FALSE(module2D.empty());
        ASSERT_FALSE(module3D.empty());
        EXPECT_TRUE(bytesOf(drawn.picture2D) == module2D);
        EXPECT_TRUE(bytesOf(drawn.picture3D) == module3D);
        // The stored view is taken: the picture differs from one drawn in
        // the view a new canvas has.
        bralcalc::BralInput unturned = input;
        unturned.perspektive3d.clear();
        unturned.skizze2d = 0;
        const ReportDraft other(doc.handle);
        EXPECT_FALSE(bytesOf(bralcalc::DrawReportPictures(unturned, other).picture3D) == module3D);
    }
}
