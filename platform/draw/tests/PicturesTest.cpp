#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <cmath>
#include <cstring>

#include "EmfPlayer.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "draw/FileAnew.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"
#include "draw/WrittenPictures.h"

using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

std::uint32_t U32(const std::string& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
std::int32_t I32(const std::string& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
std::uint16_t U16(const std::string& b, std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}
std::uint32_t BigEndian32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint8_t(b[at + 3]);
}

struct EmfRecord {
    std::uint32_t type;
    std::size_t offset;
    std::uint32_t size;
};

// The records of a metafile in file order; empty when a size does not fit.
std::vector<EmfRecord> Records(const std::string& b) {
    std::vector<EmfRecord> out;
    for (std::size_t at = 0; at + 8 <= b.size();) {
        const std::uint32_t size = U32(b, at + 4);
        if (size < 8 || size % 4 || at + size > b.size()) return {};
        out.push_back({U32(b, at), at, size});
        at += size;
    }
    return out;
}

// A small sketch: a filled rectangle with an outline, a dashed polyline and a label.
draw::Recording Sketch() {
    draw::Recording r(120, 80);
    draw::Rectangle rect;
    rect.box = {10, 10, 50, 30};
    rect.pen = {draw::LineStyle::Solid, 1.0, RGB(0, 0, 0)};
    rect.brush = {draw::Brush::Solid, RGB(255, 0, 0)};
    r.Draw(rect);
    r.Draw(draw::Polyline{{{60, 10}, {110, 10}, {110, 70}}, {draw::LineStyle::Dash, 2.0, RGB(0, 0, 255)}});
    draw::Text t;
    t.at = {10, 60};
    t.text = "Bügel";
    t.font.size = 16;
    t.align = TA_LEFT | TA_BASELINE;
    r.Draw(t);
    return r;
}

}  // namespace

TEST(Pictures, PngHasThePictureSizeAndTheDrawnColours) {
    TempDir dir;
    const draw::Recording sketch = Sketch();
    ASSERT_TRUE(draw::WritePng(sketch, PicturePath("sketch.png")));
    const std::string png = ReadFileBytes(PicturePath("sketch.png"));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian32(png, 16), 120u);
    EXPECT_EQ(BigEndian32(png, 20), 80u);

    const std::vector<std::uint32_t> px = draw::Rasterize(sketch);
    ASSERT_EQ(px.size(), 120u * 80u);
    EXPECT_EQ(px[20 * 120 + 30], 0xFF0000u);   // inside the red rectangle
    EXPECT_EQ(px[10 * 120 + 30], 0x000000u);   // its one-pixel outline on row 10 stays sharp
    EXPECT_EQ(px[40 * 120 + 100], 0xFFFFFFu);  // background

    // The same recording gives the same file.
    ASSERT_TRUE(draw::WritePng(sketch, PicturePath("again.png")));
    EXPECT_EQ(ReadFileBytes(PicturePath("again.png")), png);
    EXPECT_FALSE(draw::WritePng(sketch, dir.file("missing/folder/x.png")));
}

TEST(Pictures, SvgNamesItsSize) {
    ASSERT_TRUE(draw::WriteSvg(Sketch(), PicturePath("sketch.svg")));
    const std::string svg = ReadFileBytes(PicturePath("sketch.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"120\""), std::string::npos);
    EXPECT_NE(svg.find("height=\"80\""), std::string::npos);
}

namespace {

// Painted pixels that lie outside every primitive's own box (grown by two
// pixels for pens and anti-aliasing): strokes the primitive list does not hold.
int StrayPixels(const draw::Recording& r) {
    const int w = r.PictureWidth(), h = r.PictureHeight();
    const std::vector<std::uint32_t> px = draw::Rasterize(r);
    std::vector<bool> covered(px.size(), false);
    for (const draw::Primitive& item : r.Items()) {
        draw::Recording one;
        one.Draw(item);
        const draw::Box b = one.Bounds();
        if (b.Width() <= 0.0 && b.Height() <= 0.0) continue;
        for (int y = std::max(0, int(std::floor(b.top)) - 2); y < std::min(h, int(std::ceil(b.bottom)) + 3); ++y)
            for (int x = std::max(0, int(std::floor(b.left)) - 2); x < std::min(w, int(std::ceil(b.right)) + 3); ++x)
                covered[std::size_t(y) * w + x] = true;
    }
    const std::uint32_t background = GetRValue(r.Background()) << 16 | GetGValue(r.Background()) << 8 |
                                     GetBValue(r.Background());
    int stray = 0;
    for (std::size_t i = 0; i < px.size(); ++i) stray += !covered[i] && px[i] != background;
    return stray;
}

}  // namespace

// A text leaves cairo's current point at its end; an arc drawn next must not
// join it with a line (the metafile of the same scene never showed one).
TEST(Pictures, PngShowsOnlyThePrimitivesOfTheScene) {
    draw::Recording scene(240, 120);
    const draw::Pen pen{draw::LineStyle::Solid, 1.0, RGB(0, 0, 0)};
    draw::Text label;
    label.at = {10, 100};
    label.text = "Feld 1";
    label.font.size = 14;
    label.align = TA_LEFT | TA_BASELINE;
    draw::Arc arc;
    arc.box = {160, 10, 220, 70};
    arc.start = 0;
    arc.sweep = 270;
    arc.pen = pen;
    scene.Draw(label);
    scene.Draw(arc);
    label.at = {10, 30};
    label.font.underline = true;
    scene.Draw(label);
    arc.box = {120, 60, 150, 90};
    arc.sweep = -90;
    scene.Draw(arc);
    scene.Draw(draw::Polyline{{{60, 60}, {100, 60}}, pen});
    ASSERT_TRUE(draw::WritePng(scene, PicturePath("text-and-arcs.png")));
    ASSERT_TRUE(draw::WriteSvg(scene, PicturePath("text-and-arcs.svg")));

    EXPECT_EQ(StrayPixels(scene), 0);
    // Probe: halfway between the end of the first label and the start of the first arc.
    const std::vector<std::uint32_t> px = draw::Rasterize(scene);
    draw::Text first = label;
    first.at = {10, 100};
    first.font.underline = false;
    const draw::Point end{draw::TextOrigin(first).x + draw::TextWidth(first.font, first.text), 100};
    const draw::Point start = draw::EllipsePoint({160, 10, 220, 70}, 0);
    const int x = int(std::lround((end.x + start.x) / 2)), y = int(std::lround((end.y + start.y) / 2));
    EXPECT_EQ(px[std::size_t(y) * 240 + x], 0xFFFFFFu);
    // The sketch of the other picture tests holds no stray stroke either.
    EXPECT_EQ(StrayPixels(Sketch()), 0);
}

// A picture written here is handed out once, as written, while the file
// under its name is the one written: a BMP as its pixels, a metafile as its
// bytes; a file replaced or changed since, or gone, is not.
TEST(Pictures, WrittenPicturesAreHandedOutWhileTheirFileStands) {
    TempDir dir;
    draw::Recording r(7, 5);
    draw::Rectangle corner;
    corner.box = {0, 0, 3, 2};
    corner.pen.style = draw::LineStyle::None;
    corner.brush = {draw::Brush::Solid, RGB(255, 0, 0)};
    r.Draw(corner);
    const std::string bmp = dir.file("p3D.bmp");
    ASSERT_TRUE(draw::WriteBmp(r, bmp));
    std::optional<draw::WrittenPicture> kept = draw::TakeWrittenPicture(bmp);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, 7);
    EXPECT_EQ(kept->height, 5);
    EXPECT_EQ(kept->pixelsPerMetre, 3780u);
    EXPECT_EQ(kept->pixels, draw::Rasterize(r, 7, 5));
    EXPECT_EQ(kept->pixels[0], 0xFF0000u);  // the top-left pixel: red
    EXPECT_FALSE(draw::TakeWrittenPicture(bmp).has_value());  // once

    const std::string emf = dir.file("p2D.emf");
    ASSERT_TRUE(draw::WriteEmf(r, emf));
    kept = draw::TakeWrittenPicture(emf);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->pixels.empty());
    const std::string file = ReadFileBytes(emf);
    EXPECT_EQ(kept->bytes, std::vector<BYTE>(file.begin(), file.end()));

    // Replaced by another file (as a program saves), changed in place, gone.
    ASSERT_TRUE(draw::WriteBmp(r, bmp));
    const std::string other = dir.write("other.bmp", "BM");
    std::filesystem::rename(other, bmp);
    EXPECT_FALSE(draw::TakeWrittenPicture(bmp).has_value());
    ASSERT_TRUE(draw::WriteBmp(r, bmp));
    {
        std::ofstream out(bmp, std::ios::binary | std::ios::app);
        out << "x";
    }
    EXPECT_FALSE(draw::TakeWrittenPicture(bmp).has_value());
    ASSERT_TRUE(draw::WriteEmf(r, emf));
    std::filesystem::remove(emf);
    EXPECT_FALSE(draw::TakeWrittenPicture(emf).has_value());
}

// BITMAPFILEHEADER and BITMAPINFOHEADER as Windows reads them; rows are
// padded to four bytes and stored from the bottom.
TEST(Pictures, BmpHeaderSizesAndRowOrder) {
    TempDir dir;
    draw::Recording r(7, 5);  // 7 pixels of 3 bytes: rows of 24 bytes with 3 of padding
    draw::Rectangle corner;
    corner.box = {0, 0, 1, 1};
    corner.pen.style = draw::LineStyle::None;
    corner.brush = {draw::Brush::Solid, RGB(255, 0, 0)};
    r.Draw(corner);
    ASSERT_TRUE(draw::WriteBmp(r, dir.file("p.bmp")));
    const std::string b = ReadFileBytes(dir.file("p.bmp"));
    ASSERT_EQ(b.size(), 54u + 24u * 5u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 10), 54u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(I32(b, 18), 7);
    EXPECT_EQ(I32(b, 22), 5);
    EXPECT_EQ(U16(b, 26), 1);
    EXPECT_EQ(U16(b, 28), 24);
    EXPECT_EQ(U32(b, 30), 0u);
    // The top-left pixel is the first of the last row: blue, green, red.
    const std::size_t topRow = 54 + 24 * 4;
    EXPECT_EQ(std::uint8_t(b[topRow]), 0);
    EXPECT_EQ(std::uint8_t(b[topRow + 1]), 0);
    EXPECT_EQ(std::uint8_t(b[topRow + 2]), 255);
    EXPECT_EQ(std::uint8_t(b[54 + 2]), 255);  // bottom-left stays white
}

// A sketch picture is written anew under its name: a symbolic link there is
// replaced by the picture and the file it named keeps its content; a
// write-protected picture, a folder or a named pipe of that name stays, and
// the writer says it could not write (nothing left beside it either).
TEST(Pictures, APictureIsWrittenAnewNeverThroughALink) {
    const draw::Recording picture = Sketch();
    const struct {
        const char* what;
        bool (*write)(const draw::Recording&, const std::string&);
    } writers[] = {
        {"EMF", [](const draw::Recording& r, const std::string& p) { return draw::WriteEmf(r, p); }},
        {"BMP", [](const draw::Recording& r, const std::string& p) { return draw::WriteBmp(r, p); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        TempDir dir, elsewhere;
        const std::string target = elsewhere.write("fremd.txt", "fremde Datei");
        const std::string link = dir.file("Pos2D.pic");
        std::filesystem::create_symlink(target, link);
        ASSERT_TRUE(w.write(picture, link));
        EXPECT_FALSE(std::filesystem::is_symlink(link));
        EXPECT_GT(ReadFileBytes(link).size(), 54u);
        EXPECT_EQ(ReadFileBytes(target), "fremde Datei");

        const std::string locked = dir.write("alt.pic", "alt");
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
        EXPECT_FALSE(w.write(picture, locked));
        EXPECT_EQ(ReadFileBytes(locked), "alt");
        const std::string folder = dir.file("ordner.pic");
        std::filesystem::create_directory(folder);
        EXPECT_FALSE(w.write(picture, folder));
        const std::string pipe = dir.file("pipe.pic");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_FALSE(w.write(picture, pipe));
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        std::size_t entries = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists() ? 1 : 0;
        EXPECT_EQ(entries, 4u);  // the picture, the protected one, the folder and the pipe
    }
}

// A file written directly in a declared work folder does not wait for the
// disk; one in a folder below it, beside it with the same beginning of its
// name, or after the declaration ended does, and a declaration of the same
// folder that still lives keeps it a work folder.
TEST(FileAnew, OnlyFilesDirectlyInADeclaredWorkFolderSkipTheDisk) {
    using draw::Flush;
    TempDir dir;
    const std::string work = dir.file("arbeit");
    std::filesystem::create_directory(work);
    {
        const draw::WorkFolder declared(work);
        const struct {
            std::string path;
            Flush asked, expected;
        } kCases[] = {
            {work + "/ausgabe.rtf", Flush::ToDisk, Flush::None},
            {work + "/unter/ausgabe.rtf", Flush::ToDisk, Flush::ToDisk},
            {work + "2/ausgabe.rtf", Flush::ToDisk, Flush::ToDisk},
            {work, Flush::ToDisk, Flush::ToDisk},
            {dir.file("ausgabe.rtf"), Flush::ToDisk, Flush::ToDisk},
            {dir.file("Bild.bmp"), Flush::None, Flush::None},
        };
        for (const auto& c : kCases) EXPECT_EQ(draw::FlushFor(c.path, c.asked), c.expected) << c.path;
        {
            const draw::WorkFolder again(work + "/");
            EXPECT_EQ(draw::FlushFor(work + "/a.rtf", Flush::ToDisk), Flush::None);
        }
        EXPECT_EQ(draw::FlushFor(work + "/a.rtf", Flush::ToDisk), Flush::None);
        // Written there, the file takes its name with its content.
        ASSERT_TRUE(draw::WriteFileAnew(work + "/ausgabe.rtf", "{\\rtf1 Bericht}"));
        EXPECT_EQ(ReadFileBytes(work + "/ausgabe.rtf"), "{\\rtf1 Bericht}");
    }
    EXPECT_EQ(draw::FlushFor(work + "/ausgabe.rtf", Flush::ToDisk), Flush::ToDisk);
    EXPECT_EQ(draw::FlushFor("ausgabe.rtf", Flush::ToDisk), Flush::ToDisk);
}

// A full disk, played by a file-size limit in a child process: the write
// fails, the old file stays, and the failure says it found no room, so that
// the report or sketch can name the full disk; a write that takes its name,
// or fails for another reason (a folder of that name), says otherwise.
TEST(FileAnew, AFailureForWantOfRoomSaysSo) {
    TempDir dir;
    const std::string report = dir.write("ausgabe.rtf", "{\\rtf1 alt}");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        if (draw::WriteFileAnew(report, std::string(100000, 'x'))) code |= 1;
        if (!draw::LastFileAnewFoundNoRoom()) code |= 2;
        if (!draw::WriteFileAnew(report + ".klein", "{\\rtf1 neu}") || draw::LastFileAnewFoundNoRoom()) code |= 4;
        if (draw::WriteFileAnew(dir.path(), "x") || draw::LastFileAnewFoundNoRoom()) code |= 8;
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written anyway, 2: no room not said, 4: said after a success, 8: said for "
                                         "a folder";
    EXPECT_EQ(ReadFileBytes(report), "{\\rtf1 alt}");
}

// Watches of one name nest: each puts back what was written or removed
// under it since it began, the last change first, and the name reached by
// another path (a folder through "..") is the same name. What a watch kept
// goes when the last watch ends.
TEST(ReplacementWatch, NestedWatchesPutBackTheirOwnChangesLastFirst) {
    TempDir dir;
    const std::string name = dir.write("bericht.rtf", "alt");
    std::filesystem::create_directory(dir.file("unter"));
    const std::string sameName = dir.file("unter/../bericht.rtf");
    {
        const draw::ReplacementWatch outer(name);
        ASSERT_TRUE(draw::WriteFileAnew(sameName, "erster"));
        {
            const draw::ReplacementWatch inner(sameName);
            ASSERT_TRUE(draw::WriteFileAnew(name, "zweiter"));
            ASSERT_TRUE(draw::RemoveFile(name));
            EXPECT_FALSE(std::filesystem::exists(name));
            EXPECT_TRUE(inner.PutBack());
            EXPECT_EQ(ReadFileBytes(name), "erster");
        }
        EXPECT_TRUE(outer.PutBack());
        EXPECT_EQ(ReadFileBytes(name), "alt");
        // Nothing more to undo.
        EXPECT_TRUE(outer.PutBack());
        EXPECT_EQ(ReadFileBytes(name), "alt");
    }
    {
        // A change that stays (no PutBack) leaves nothing kept behind.
        const draw::ReplacementWatch watch(name);
        ASSERT_TRUE(draw::WriteFileAnew(name, "neu"));
    }
    EXPECT_EQ(ReadFileBytes(name), "neu");
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
    // Without a watch a removal removes, and a name that holds nothing is no failure.
    EXPECT_TRUE(draw::RemoveFile(name));
    EXPECT_TRUE(draw::RemoveFile(name));
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(Pictures, EmfRecordsAddUpAndCarryTheDrawing) {
    TempDir dir;
    const draw::Recording sketch = Sketch();
    ASSERT_TRUE(draw::WriteEmf(sketch, dir.file("sketch.emf")));
    const std::string b = ReadFileBytes(dir.file("sketch.emf"));
    const std::vector<EmfRecord> recs = Records(b);
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.front().type, 1u);  // header
    EXPECT_EQ(recs.front().size, 108u);
    EXPECT_EQ(recs.back().type, 14u);  // end of file
    EXPECT_EQ(U32(b, 40), 0x464D4520u);
    EXPECT_EQ(U32(b, 48), b.size());
    EXPECT_EQ(U32(b, 52), recs.size());
    EXPECT_EQ(U16(b, 56), 7);  // object slots
    // Bounds: the drawing in whole pixels; frame: the picture of 120 x 80 pixels
    // at 96 per inch in 0.01 mm (120 / 96 * 2540 = 3175).
    const draw::Box bounds = sketch.Bounds();
    EXPECT_EQ(I32(b, 8), static_cast<int>(std::floor(bounds.left)));
    EXPECT_EQ(I32(b, 20), static_cast<int>(std::ceil(bounds.bottom)));
    EXPECT_EQ(I32(b, 32), 3175);
    EXPECT_EQ(I32(b, 36), 2117);

    std::vector<std::uint32_t> drawing;
    for (const EmfRecord& r : recs)
        if (r.type == 43 || r.type == 4 || r.type == 84) drawing.push_back(r.type);
    EXPECT_EQ(drawing, (std::vector<std::uint32_t>{43, 4, 84}));  // rectangle, polyline, text

    // The text carries its characters and advances that add up to its measured width.
    for (const EmfRecord& r : recs) {
        if (r.type != 84) continue;
        const std::uint32_t n = U32(b, r.offset + 44), offString = U32(b, r.offset + 48), offDx = U32(b, r.offset + 72);
        ASSERT_EQ(n, 5u);
        EXPECT_EQ(U16(b, r.offset + offString + 2), 0xFC);  // ü
        std::int32_t sum = 0;
        for (std::uint32_t i = 0; i < n; ++i) sum += I32(b, r.offset + offDx + 4 * i);
        draw::Font f;
        f.size = 16;
        EXPECT_EQ(sum, std::lround(draw::TextWidth(f, "Bügel")));
    }
    EXPECT_EQ(draw::EmfBytes(sketch), std::vector<BYTE>(b.begin(), b.end()));
}

TEST(Pictures, EmfWithFinerUnitsMapsThemBack) {
    draw::EmfOptions options;
    options.unitsPerPixel = 10;
    options.description = "kostra";
    const std::vector<BYTE> v = draw::EmfBytes(Sketch(), options);
    const std::string b(v.begin(), v.end());
    const std::vector<EmfRecord> recs = Records(b);
    ASSERT_GE(recs.size(), 4u);
    EXPECT_EQ(U32(b, 60), 8u);     // "kostra" and two terminating zeros, in UTF-16
    EXPECT_EQ(recs[1].type, 17u);  // anisotropic mapping: window 10 x 10, viewport 1 x 1
    EXPECT_EQ(U32(b, recs[1].offset + 8), 8u);
    EXPECT_EQ(recs[2].type, 9u);
    EXPECT_EQ(I32(b, recs[2].offset + 8), 10);
    for (const EmfRecord& r : recs) {
        if (r.type == 43) {
            EXPECT_EQ(I32(b, r.offset + 8), 100);  // rectangle's left edge, 10 pixels
        }
    }
}

// A metafile plays back to the primitives it was written from: pens (a null
// one too), solid and hatched brushes, fonts by em size and by cell height,
// a turned text on an opaque background, an arc, clipping in parts and a
// bitmap; with finer logical units as well.
TEST(Pictures, EmfPlaysBackToItsRecording) {
    draw::Recording r;
    r.Draw(draw::Polyline{{{0, 0}, {1, 0}}, {}});
    r.Draw(draw::Polygon{{{20, 70}, {50, 70}, {35, 50}}, {draw::LineStyle::None}, {draw::Brush::Hatched, RGB(0, 0, 255), HS_CROSS}});
    r.Draw(draw::Ellipse{{18, 28, 22, 32}, {draw::LineStyle::Dot, 3.0, RGB(9, 8, 7)}, {draw::Brush::Solid, RGB(255, 0, 0)}});
    draw::Arc arc;
    arc.box = {60, 30, 90, 60};
    arc.sweep = 90.0;
    arc.pie = true;
    arc.brush = {draw::Brush::Solid, RGB(1, 2, 3)};
    r.Draw(arc);
    draw::Clip clip;
    clip.on = true;
    clip.box = {0, 0, 60, 50};
    clip.parts = {{0, 0, 60, 20}, {0, 20, 30, 50}};
    r.Draw(clip);
    draw::Text cell;
    cell.at = {40, 20};
    cell.text = "σ in MN/m²";
    cell.font.size = draw::EmForCellHeight(15.0);
    cell.angle = 45.0;
    cell.align = TA_RIGHT | TA_BOTTOM;
    cell.colour = RGB(0, 128, 0);
    cell.opaque = true;
    cell.background = RGB(250, 250, 250);
    r.Draw(cell);
    r.Draw(draw::Clip{});
    draw::Text em = cell;
    em.font.size = 16.0;
    em.angle = 0.0;
    em.opaque = false;
    r.Draw(em);
    draw::Bitmap bmp;
    bmp.dest = {100, 100, 104, 102};
    bmp.width = 2, bmp.height = 1;
    bmp.pixels = {0x123456, 0xABCDEF};
    r.Draw(bmp);
    r.Draw(draw::Rectangle{{5, 5, 115, 75}, {draw::LineStyle::Solid, 2.0, RGB(0, 0, 255)}, {}});

    for (int units : {1, 10}) {
        SCOPED_TRACE(units);
        draw::EmfOptions options;
        options.unitsPerPixel = units;
        const kostra::testing::EmfPlayback back = kostra::testing::PlayEmf(draw::EmfBytes(r, options));
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_TRUE(back.unknown.empty());
        EXPECT_EQ(back.picture.Dump(), r.Dump());
        EXPECT_EQ(back.bounds.left, static_cast<int>(std::floor(r.Bounds().left)));
        EXPECT_EQ(back.bounds.right, static_cast<int>(std::ceil(r.Bounds().right)));
    }
    // A damaged file says why it cannot be played.
    std::vector<BYTE> cut = draw::EmfBytes(r);
    cut.resize(cut.size() - 20);
    EXPECT_FALSE(kostra::testing::PlayEmf(cut).ok);
}

namespace {

// A PNG of 8-bit RGBA pixels (colour type 6), one row of them, put
// together by hand: signature, IHDR, IDAT (the row after its filter byte
// 0, deflated by zlib) and IEND, each chunk with its CRC.
std::vector<unsigned char> RgbaPng(std::uint32_t width, const std::vector<unsigned char>& rgba) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&png](const char* type, const std::vector<unsigned char>& data) {
        const auto length = static_cast<std::uint32_t>(data.size());
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(length >> shift));
        std::vector<unsigned char> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        png.insert(png.end(), typed.begin(), typed.end());
        const uLong crc = crc32(0L, typed.data(), static_cast<uInt>(typed.size()));
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(crc >> shift));
    };
    std::vector<unsigned char> header;
    for (std::uint32_t v : {width, 1u})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<unsigned char>(v >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);
    std::vector<unsigned char> row = {0};
    row.insert(row.end(), rgba.begin(), rgba.end());
    uLongf packed = compressBound(static_cast<uLong>(row.size()));
    std::vector<unsigned char> idat(packed);
    compress(idat.data(), &packed, row.data(), static_cast<uLong>(row.size()));
    idat.resize(packed);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return png;
}

}  // namespace

// A PNG's transparent pixels are read as a page shows them, laid on white:
// red with alpha 0 is white, blue with alpha 128 half blue on white
// (R = G = 255 x 127/255 = 127 = 0x7F after rounding, B = 255). Laid on
// black they read 000000 and 000080.
TEST(PixelReaders, TransparentPngPixelsLieOnWhite) {
    const std::vector<unsigned char> png = RgbaPng(2, {255, 0, 0, 0, 0, 0, 255, 128});
    draw::Recording back;
    ASSERT_TRUE(draw::ReadPngPixels(png, back));
    ASSERT_EQ(back.Items().size(), 1u);
    const auto& b = std::get<draw::Bitmap>(back.Items()[0]);
    EXPECT_EQ(b.width, 2);
    EXPECT_EQ(b.height, 1);
    EXPECT_EQ(b.pixels, (std::vector<std::uint32_t>{0xFFFFFF, 0x7F7FFF}));
}

// Pictures a document embeds are read back to the pixels they were written
// from: a PNG written through cairo (with whatever row filters it chose)
// and a bitmap's device-independent part; damaged data reads as nothing.
TEST(PixelReaders, PngAndBitmapsReadBackToTheirPixels) {
    draw::Recording r(37, 23);  // odd sizes: rows padded in the bitmap
    draw::Brush fill;
    fill.kind = draw::Brush::Solid;
    fill.colour = RGB(200, 30, 90);
    r.Draw(draw::Ellipse{{3, 2, 30, 20}, draw::Pen{draw::LineStyle::Solid, 2.0, RGB(0, 120, 0)}, fill});
    r.Draw(draw::Polyline{{{0, 22}, {36, 0}}, draw::Pen{draw::LineStyle::Solid, 1.0, RGB(0, 0, 255)}});
    const std::vector<std::uint32_t> expected = draw::Rasterize(r);
    TempDir dir;
    ASSERT_TRUE(draw::WritePng(r, dir.file("p.png")));
    ASSERT_TRUE(draw::WriteBmp(r, dir.file("p.bmp")));
    const std::string png = ReadFileBytes(dir.file("p.png")), bmp = ReadFileBytes(dir.file("p.bmp"));
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool (*read)(const std::vector<unsigned char>&, draw::Recording&);
    };
    const Case cases[] = {
        {"png", {png.begin(), png.end()}, &draw::ReadPngPixels},
        {"bitmap without its file header", {bmp.begin() + 14, bmp.end()}, &draw::ReadDibPixels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw::Recording back;
        ASSERT_TRUE(c.read(c.bytes, back));
        EXPECT_EQ(back.Width(), 37);
        EXPECT_EQ(back.Height(), 23);
        ASSERT_EQ(back.Items().size(), 1u);
        const auto& b = std::get<draw::Bitmap>(back.Items()[0]);
        EXPECT_EQ(b.pixels, expected);
        // Cut short or with a byte changed in its header, it is no picture.
        std::vector<unsigned char> cut(c.bytes.begin(), c.bytes.begin() + static_cast<long>(c.bytes.size() / 2));
        draw::Recording none;
        EXPECT_FALSE(c.read(cut, none));
        std::vector<unsigned char> damaged = c.bytes;
        damaged[c.what[0] == 'p' ? 24 : 14] = 5;  // a bit depth of 5
        EXPECT_FALSE(c.read(damaged, none));
        EXPECT_TRUE(none.IsEmpty());
    }
}
