// Cost of putting the 3D sketch of the stairs example's first flight (800 x
// 500 pixels) into the report as a PNG:
//
// BM_Stairs3DFromBmpFile: from the bytes of its BMP file, as the report takes
// a BMP that another process drew (decoding the rows, packing them, the hex
// of the picture group).
// BM_Stairs3DFromPixels: from its pixels, as the report takes the sketch the
// module has just drawn in the same process.
// BM_Stairs3DZlibBestUnfiltered: the yardstick, the same pixels packed as the
// report once packed every picture: rows unfiltered, zlib's best compression
// (Z_BEST_COMPRESSION), in hex as the report writes it, for comparing
// png_bytes and time with the two above.
//
// The sketch is drawn once, by a silent calculation of the example.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "rtf/RtfPicture.h"
#include "system/CCurrentDirGuard.h"

namespace {

namespace fs = std::filesystem;

struct Sketch {
    std::vector<unsigned char> bmp;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows from the top
};

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The stairs example calculated in a folder of its own; its first flight's
// 3D sketch as written beside it (a 24-bit BMP, rows from the bottom).
const Sketch& StairsSketch() {
    static const Sketch sketch = [] {
        Sketch s;
        std::string pattern = (fs::temp_directory_path() / "kostra-bench-picture-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return s;
        const fs::path folder = pattern;
        const fs::path position = folder / "treppenhaus.qvx";
        std::error_code ec;
        fs::copy_file(KOSTRA_SOURCE_DIR "/examples/stov/treppenhaus.qvx", position, ec);
        if (CProgInfo* info = g_ProgDB.GetProgramOfFile(position.string())) {
            const CCurrentDirGuard guard;
            fs::current_path(folder);
            const QVDOMHANDLE doc = QVDOM_OpenDoc(position.string());
            info->SilentCalc(doc);
            QVDOM_CloseDoc(doc);
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("treppenhaus_l", 0) != 0 || name.size() < 6 || name.substr(name.size() - 6) != "3D.bmp")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            s.bmp.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            break;
        }
        fs::remove_all(folder, ec);
        if (s.bmp.size() < 54 || U32(s.bmp, 28) % 65536 != 24) return s;
        s.width = static_cast<int>(U32(s.bmp, 18));
        s.height = static_cast<int>(U32(s.bmp, 22));
        const std::size_t stride = (3 * static_cast<std::size_t>(s.width) + 3) & ~std::size_t{3};
        const std::size_t bits = U32(s.bmp, 10);
        if (s.width <= 0 || s.height <= 0 || bits + stride * s.height > s.bmp.size()) return s;
        for (int y = 0; y < s.height; ++y) {
            const unsigned char* row = &s.bmp[bits + stride * static_cast<std::size_t>(s.height - 1 - y)];
            for (int x = 0; x < s.width; ++x, row += 3)
                s.pixels.push_back((std::uint32_t{row[2]} << 16) | (std::uint32_t{row[1]} << 8) | row[0]);
        }
        return s;
    }();
    return sketch;
}

// The bytes of the PNG in a picture group: its hex digits after the control
// words, halved.
double PngBytes(const std::string& group) {
    const std::size_t from = group.find('\n');
    if (from == std::string::npos) return 0.0;
    std::size_t digits = 0;
    for (std::size_t i = from; i < group.size(); ++i)
        if (std::isxdigit(static_cast<unsigned char>(group[i]))) ++digits;
    return digits / 2.0;
}

// The pixels as PNG rows without filter at zlib's best level, in hex as the
// report writes it (64 bytes a line); the PNG's size in bytes beside it
// (signature, IHDR, IDAT and IEND: 57 bytes beside the packed rows).
std::string ZlibBestHex(const Sketch& s, std::size_t& pngBytes) {
    std::vector<unsigned char> raw;
    raw.reserve((1 + 3 * static_cast<std::size_t>(s.width)) * static_cast<std::size_t>(s.height));
    for (int y = 0; y < s.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < s.width; ++x) {
            const std::uint32_t p = s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + x];
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    pngBytes = 57 + packedSize;
    static const char* kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * packedSize + packedSize / 64 + 1);
    for (std::size_t i = 0; i < packedSize; ++i) {
        if (i % 64 == 0) hex += '\n';
        hex += kHex[packed[i] >> 4];
        hex += kHex[packed[i] & 15];
    }
    return hex;
}

void BM_Stairs3DFromBmpFile(benchmark::State& state) {
    const Sketch& s = StairsSketch();
    if (s.pixels.empty()) {
        state.SkipWithError("the example drew no 3D sketch");
        return;
    }
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string group = rtf::PictureGroup(s.bmp, 16.0, 0.0);
        size = group.size();
        if (group.find("\\pngblip") == std::string::npos) state.SkipWithError("no PNG");
    }
    state.counters["group_bytes"] = static_cast<double>(size);
    state.counters["png_bytes"] = PngBytes(rtf::PictureGroup(s.bmp, 16.0, 0.0));
}
BENCHMARK(BM_Stairs3DFromBmpFile)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

void BM_Stairs3DFromPixels(benchmark::State& state) {
    const Sketch& s = StairsSketch();
    if (s.pixels.empty()) {
        state.SkipWithError("the example drew no 3D sketch");
        return;
    }
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string group = rtf::PixelPictureGroup(s.width, s.height, s.pixels, 3780, 16.0, 0.0);
        size = group.size();
        if (group.find("\\pngblip") == std::string::npos) state.SkipWithError("no PNG");
    }
    state.counters["group_bytes"] = static_cast<double>(size);
    state.counters["png_bytes"] = PngBytes(rtf::PixelPictureGroup(s.width, s.height, s.pixels, 3780, 16.0, 0.0));
}
BENCHMARK(BM_Stairs3DFromPixels)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

void BM_Stairs3DZlibBestUnfiltered(benchmark::State& state) {
    const Sketch& s = StairsSketch();
    if (s.pixels.empty()) {
        state.SkipWithError("the example drew no 3D sketch");
        return;
    }
    std::size_t png = 0;
    for (auto _ : state) {
        const std::string hex = ZlibBestHex(s, png);
        if (hex.empty()) state.SkipWithError("zlib failed");
    }
    state.counters["png_bytes"] = static_cast<double>(png);
}
BENCHMARK(BM_Stairs3DZlibBestUnfiltered)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
