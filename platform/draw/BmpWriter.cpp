// BMP pictures: 24 bits per pixel, uncompressed, rows from the bottom, as
// Windows writes them.
#include <cstdio>
#include <memory>

#include "draw/FileAnew.h"
#include "draw/Pictures.h"
#include "draw/WrittenPictures.h"

namespace draw {

namespace {

void Put16(std::vector<BYTE>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<BYTE>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 pixels per inch

}  // namespace

namespace {

bool writeBmpPixels(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
                    FileStamp* stamp) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::vector<BYTE> out;
    out.reserve(54 + imageBytes);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + imageBytes);
    Put32(out, 0);
    Put32(out, 54);
    // BITMAPINFOHEADER
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // BI_RGB
    Put32(out, imageBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    out.resize(54 + imageBytes);  // the padding of each row stays 0
    BYTE* row = out.data() + 54;
    for (int y = height - 1; y >= 0; --y, row += rowBytes) {
        const std::uint32_t* p = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = p[x] & 0xFF;              // blue
            row[3 * x + 1] = (p[x] >> 8) & 0xFF;   // green
            row[3 * x + 2] = (p[x] >> 16) & 0xFF;  // red
        }
    }
    // Written anew: a link of the picture's name is replaced, never written
    // through; a picture does not wait for the disk (FileAnew.h).
    FileStamp written;
    const bool ok = WriteFileAnew(path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()),
                                  Flush::None, written);
    if (stamp) *stamp = written;
    return ok;
}

}  // namespace

bool WriteBmpPixels(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
    return writeBmpPixels(path, width, height, pixels, nullptr);
}

// The pixels stay with the process for a report that takes the picture (WrittenPictures.h).
bool WriteBmp(const Recording& picture, const std::string& path) {
    WrittenPicture kept;
    kept.width = picture.PictureWidth();
    kept.height = picture.PictureHeight();
    kept.pixelsPerMetre = kPixelsPerMetre;
    kept.pixels = Rasterize(picture, kept.width, kept.height);
    FileStamp stamp;
    if (!writeBmpPixels(path, kept.width, kept.height, kept.pixels, &stamp)) return false;
    KeepWrittenPicture(path, stamp, std::move(kept));
    return true;
}

}  // namespace draw
