// The pixels of PNG pictures and device-independent bitmaps, for documents
// that embed them (a report in the rich-edit control).
#include <spng.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "draw/EmfReader.h"

namespace draw {
namespace {

using Bytes = std::vector<unsigned char>;

// Put together byte by byte, so neither the alignment of the pointer nor the byte order of the
// machine matters. Four bytes must be readable.
std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// Pixels much larger than any page would be (100 megapixels) are no picture of ours.
constexpr std::uint64_t kMostPixels = 100'000'000;

// Replaces whatever the recording held by one bitmap at its own size, one unit to a pixel.
void Fill(Recording& out, int width, int height, std::vector<std::uint32_t> pixels) {
    Bitmap b;
    b.dest = {0.0, 0.0, double(width), double(height)};
    b.width = width;
    b.height = height;
    b.pixels = std::move(pixels);
    out.Clear();
    out.SetSize(width, height);
    out.Draw(b);
}

// libspng's decoder, freed with its scope.
struct Decoder {
    spng_ctx* ctx = spng_ctx_new(0);
    ~Decoder() { spng_ctx_free(ctx); }
};

}  // namespace

// The recording is touched only at the very end, so a failed read leaves it as it was.
bool ReadPngPixels(const Bytes& bytes, Recording& out) {
    Decoder decoder;
    if (!decoder.ctx || bytes.empty()) return false;
    if (spng_set_png_buffer(decoder.ctx, bytes.data(), bytes.size()) != 0) return false;
    spng_ihdr ihdr{};
    if (spng_get_ihdr(decoder.ctx, &ihdr) != 0) return false;
    // Multiplied in 64 bits, as the product of two 32-bit sides may not fit in 32, and checked
    // before memory for the pixels is taken.
    if (ihdr.width == 0 || ihdr.height == 0 || std::uint64_t{ihdr.width} * ihdr.height > kMostPixels) return false;
    std::size_t size = 0;
    // Asking for RGBA8 makes the decoder give four bytes per pixel whatever the PNG stores, which
    // the loop below relies on.
    if (spng_decoded_image_size(decoder.ctx, SPNG_FMT_RGBA8, &size) != 0) return false;
    Bytes rgba(size);
    if (spng_decode_image(decoder.ctx, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) return false;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t{ihdr.width} * ihdr.height);
    for (std::size_t at = 0; at + 4 <= rgba.size(); at += 4) {
        // The 127 rounds to the nearest value. Alpha 255 keeps the colour, alpha 0 gives 255, and
        // black at alpha 128 gives (255 * 127 + 127) / 255 = 127.
        const int alpha = rgba[at + 3];
        // Laid on white, as a page shows a picture with transparent parts.
        auto over = [alpha](int v) { return std::uint32_t((v * alpha + 255 * (255 - alpha) + 127) / 255); };
        pixels.push_back((over(rgba[at]) << 16) | (over(rgba[at + 1]) << 8) | over(rgba[at + 2]));
    }
    Fill(out, static_cast<int>(ihdr.width), static_cast<int>(ihdr.height), std::move(pixels));
    return true;
}

// The bytes begin with the bitmap's info header, not a file header. The fixed fields read below
// lie within its first 40 bytes, hence the first check.
bool ReadDibPixels(const Bytes& bytes, Recording& out) {
    if (bytes.size() < 40) return false;
    const std::uint32_t headerSize = LittleEndian32(&bytes[0]);
    const std::int32_t width = static_cast<std::int32_t>(LittleEndian32(&bytes[4]));
    const std::int32_t rawHeight = static_cast<std::int32_t>(LittleEndian32(&bytes[8]));
    const int bits = bytes[14] | (bytes[15] << 8);
    const std::uint32_t compression = LittleEndian32(&bytes[16]);
    if (headerSize < 40 || headerSize > bytes.size() || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        return false;
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3)) return false;
    // A negative height means that the rows are stored from the top; otherwise the bottom row
    // comes first.
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -std::int64_t{rawHeight} : rawHeight;
    if (std::uint64_t(width) * std::uint64_t(height) > kMostPixels) return false;
    // Bit fields of 32-bit pixels stand after the header (three masks).
    const std::size_t start = headerSize + (compression == 3 && headerSize == 40 ? 12 : 0);
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and are
    // stored in 16.
    const std::size_t bytesPerPixel = bits / 8, row = (std::size_t(width) * bytesPerPixel + 3) & ~std::size_t{3};
    // The start is checked first so that the subtraction cannot wrap, and dividing by the row
    // length avoids a product that might overflow.
    if (start > bytes.size() || (bytes.size() - start) / row < std::size_t(height)) return false;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (std::int64_t y = 0; y < height; ++y) {
        // The output runs from the top: of three rows stored bottom-up, y = 0 reads stored row 2.
        const std::size_t line = start + row * std::size_t(topDown ? y : height - 1 - y);
        for (std::int32_t x = 0; x < width; ++x) {
            const unsigned char* p = &bytes[line + std::size_t(x) * bytesPerPixel];
            // Stored as blue, green, red; the fourth byte of a 32-bit pixel is left out.
            pixels.push_back((std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]);
        }
    }
    Fill(out, width, static_cast<int>(height), std::move(pixels));
    return true;
}

}  // namespace draw
