// The pictures "kostra calc" puts into the report of each module's example
// are the sketches the module drew: each PNG shows the pixels of a 3D sketch
// written beside the position (decoded, not compared as bytes: the report
// packs the pixels its own way), each 2D sketch beside it stands in the
// report as its metafile, and every metafile in the report reads as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "HostRun.h"
#include "TempDir.h"
#include "draw/EmfReader.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;
using Pixels = std::vector<std::uint32_t>;

struct Picture {
    std::string kind;  // "pngblip", "emfblip", ...
    Bytes bytes;
};

// Every \pict group of the report, in order: its kind and its hex as bytes.
std::vector<Picture> PicturesOf(const std::string& rtf) {
    std::vector<Picture> pictures;
    for (std::size_t at = rtf.find("{\\pict\\"); at != std::string::npos; at = rtf.find("{\\pict\\", at + 1)) {
        Picture p;
        std::size_t i = at + 7;
        while (i < rtf.size() && std::isalnum(static_cast<unsigned char>(rtf[i]))) p.kind += rtf[i++];
        // The control words end at the line break before the hex.
        i = rtf.find('\n', i);
        for (; i < rtf.size() && rtf[i] != '}'; ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(rtf[i]))) continue;
            p.bytes.push_back(static_cast<unsigned char>(std::stoi(rtf.substr(i, 2), nullptr, 16)));
            ++i;
        }
        pictures.push_back(std::move(p));
    }
    return pictures;
}

Pixels PixelsOf(const draw::Recording& r) {
    if (r.Items().size() != 1) return {};
    const auto* bitmap = std::get_if<draw::Bitmap>(&r.Items()[0]);
    return bitmap ? bitmap->pixels : Pixels{};
}

Pixels PngPixels(const Bytes& png) {
    draw::Recording r;
    return draw::ReadPngPixels(png, r) ? PixelsOf(r) : Pixels{};
}

// A BMP file's pixels: the bitmap after its file header.
Pixels BmpPixels(const std::string& file) {
    const std::string bytes = ReadFileBytes(file);
    draw::Recording r;
    if (bytes.size() <= 14 || !draw::ReadDibPixels(Bytes(bytes.begin() + 14, bytes.end()), r)) return {};
    return PixelsOf(r);
}

class ReportPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportPictures, AreTheSketchesTheModuleDrew) {
    TempDir dir;
    const std::string name = fs::path(GetParam()).filename().string();
    const std::string position = dir.write(name, ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + GetParam()));
    int status = -1;
    const std::string output = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + position + "' --force", &status);
    // 3: calculated, with checks that do not hold.
    ASSERT_TRUE(status == 0 || status == 3) << output;
    const std::vector<Picture> pictures =
        PicturesOf(ReadFileBytes(position.substr(0, position.size() - 4) + ".rtf"));
    ASSERT_FALSE(pictures.empty());

    std::vector<Pixels> inReport;
    std::vector<Bytes> metafiles;
    for (const Picture& p : pictures) {
        if (p.kind == "pngblip") {
            inReport.push_back(PngPixels(p.bytes));
            EXPECT_FALSE(inReport.back().empty()) << "a PNG that does not decode";
        } else {
            ASSERT_EQ(p.kind, "emfblip");
            EXPECT_TRUE(draw::ReadEmf(p.bytes).ok) << "a metafile that does not read";
            metafiles.push_back(p.bytes);
        }
    }
    std::vector<Pixels> drawn;
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) {
        const std::string file = e.path().filename().string();
        if (file.size() > 6 && file.substr(file.size() - 6) == "3D.bmp") {
            drawn.push_back(BmpPixels(e.path().string()));
            EXPECT_FALSE(drawn.back().empty()) << file;
        } else if (file.size() > 6 && file.substr(file.size() - 6) == "2D.emf") {
            const std::string bytes = ReadFileBytes(e.path().string());
            EXPECT_NE(std::find(metafiles.begin(), metafiles.end(), Bytes(bytes.begin(), bytes.end())), metafiles.end())
                << file << " is not in the report";
        }
    }
    // The same pictures, whatever the order the folder lists the files in.
    std::sort(inReport.begin(), inReport.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(inReport.size(), drawn.size());
    EXPECT_TRUE(inReport == drawn) << "a PNG in the report shows other pixels than the 3D sketch beside the position";
}

// One example of each module: the T-beam, the inner column, the flights
// with their landing (3D sketches of a flight and a landing), the corbel
// (2D and 3D sketch), the base slab.
INSTANTIATE_TEST_SUITE_P(Examples, ReportPictures,
                         ::testing::Values("rova/plattenbalken.qvx", "pexa/innenstuetze.qvx", "stov/treppenhaus.qvx",
                                           "bral/konsole.qvx", "lito/bodenplatte.qvx"),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

}  // namespace
