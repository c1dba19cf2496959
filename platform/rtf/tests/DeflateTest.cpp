#include "rtf/Deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Inflate(const Bytes& packed, std::size_t size) {
    Bytes out(size + 1);
    uLongf length = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &length, packed.data(), static_cast<uLong>(packed.size())) != Z_OK) return {1, 2, 3};
    out.resize(length);
    return out;
}

Bytes Random(std::size_t size, unsigned seed, int alphabet = 256) {
    std::mt19937 random(seed);
    Bytes b(size);
    for (unsigned char& c : b) c = static_cast<unsigned char>(random() % static_cast<unsigned>(alphabet));
    return b;
}

// A sketch as the modules draw them: shaded faces in flat colours and dark
// edges on white, antialiased (each pixel the mean of 4 x 4 samples), as
// PNG rows of 8-bit RGB, each after its filter byte 0.
Bytes SketchRows(int width, int height) {
    struct Face {
        double x[4], y[4];
        unsigned char rgb[3];
    };
    const Face faces[] = {
        {{40, 260, 300, 80}, {40, 20, 150, 170}, {0, 116, 171}},
        {{80, 300, 300, 80}, {170, 150, 190, 210}, {54, 54, 161}},
        {{150, 380, 360, 170}, {100, 60, 120, 180}, {99, 99, 99}},
        {{20, 120, 125, 25}, {200, 120, 123, 203}, {20, 20, 20}},  // a thick edge
    };
    const auto inside = [](const Face& f, double x, double y) {
        bool in = false;
        for (int i = 0, j = 3; i < 4; j = i++)
            if ((f.y[i] > y) != (f.y[j] > y) && x < (f.x[j] - f.x[i]) * (y - f.y[i]) / (f.y[j] - f.y[i]) + f.x[i])
                in = !in;
        return in;
    };
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int s = 0; s < 16; ++s) {
                const double sx = x + (s % 4 + 0.5) / 4, sy = y + (s / 4 + 0.5) / 4;
                const unsigned char* c = nullptr;
                for (const Face& f : faces)
                    if (inside(f, sx, sy)) c = f.rgb;
                for (int k = 0; k < 3; ++k) sum[k] += c ? c[k] : 255;
            }
            for (int k = 0; k < 3; ++k) rows.push_back(static_cast<unsigned char>((sum[k] + 8) / 16));
        }
    }
    return rows;
}

// Whatever the bytes, they come back as they went in; the cases reach the
// stored, fixed and dynamic blocks, the window's far end and the matches
// looked for first in a picture's rows.
TEST(ZlibPack, GivesBackWhatWentIn) {
    Bytes period(70000);
    for (std::size_t i = 0; i < period.size(); ++i) period[i] = static_cast<unsigned char>(i % 32768 * 7 / 5);
    Bytes farPeriod(80000);
    const Bytes block = Random(32769, 7);
    for (std::size_t i = 0; i < farPeriod.size(); ++i) farPeriod[i] = block[i % block.size()];
    Bytes runs;
    for (int i = 0; i < 3000; ++i) runs.insert(runs.end(), static_cast<std::size_t>(i % 300 + 1), static_cast<unsigned char>(i % 5));
    const std::string text = "Durchstanznachweis nach EC2: v_Ed <= v_Rd,c; Durchstanznachweis nach SIA 262. ";
    Bytes words;
    for (int i = 0; i < 200; ++i) words.insert(words.end(), text.begin(), text.begin() + 20 + i % 60);
    struct Case {
        const char* name;
        Bytes data;
        std::size_t rowBytes, pixelBytes;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"one byte", {42}, 0, 0},
        {"eight bytes", {1, 2, 3, 1, 2, 3, 1, 2}, 0, 0},
        {"zeros", Bytes(300000, 0), 0, 0},
        {"noise over two stored blocks", Random(140000, 1), 0, 0},
        {"noise as picture rows", Random(3 * 100 * 50 + 50, 2), 301, 3},
        {"few symbols", Random(50000, 3, 4), 0, 0},
        {"a period of 32768 bytes", period, 0, 0},
        {"a period one past the window", farPeriod, 0, 0},
        {"runs", runs, 0, 0},
        {"words", words, 0, 0},
        {"sketch rows", SketchRows(200, 120), 601, 3},
        {"palette rows", Random(101 * 60, 4, 3), 101, 1},
        {"rows wider than the window", Random(3 * 20000 + 1, 5, 2), 3 * 20000 + 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes packed = rtf::ZlibPack(c.data.data(), c.data.size(), c.rowBytes, c.pixelBytes);
        EXPECT_EQ(Inflate(packed, c.data.size()), c.data);
        // never much more than the bytes themselves: a block (at most 16384 of
        // them) may be stored, at 5 bytes, and zlib's frame takes 6
        EXPECT_LE(packed.size(), c.data.size() + 5 * (c.data.size() / 16384 + 1) + 6);
    }
}

// Short inputs go in blocks of the fixed code, whose literals from 144 on
// have nine bits: every length up to a few hundred bytes, of every byte
// value, as plain bytes and as rows.
TEST(ZlibPack, GivesBackShortInputsOfEveryByte) {
    for (std::size_t size = 1; size <= 300; ++size) {
        const Bytes data = Random(size, static_cast<unsigned>(size), size % 2 ? 256 : 3);
        for (const std::size_t pixel : {0, 1, 3}) {
            SCOPED_TRACE(std::to_string(size) + " bytes, pixels of " + std::to_string(pixel));
            const Bytes packed = rtf::ZlibPack(data.data(), data.size(), pixel ? 7 : 0, pixel);
            ASSERT_EQ(Inflate(packed, data.size()), data);
        }
    }
}

// A sketch packs into fewer bytes than zlib's best level makes of the same
// rows: the report's pictures must not grow.
TEST(ZlibPack, PacksASketchTighterThanZlibsBest) {
    const Bytes rows = SketchRows(480, 240);
    uLongf zlibBest = compressBound(static_cast<uLong>(rows.size()));
    Bytes zlibBytes(zlibBest);
    ASSERT_EQ(compress2(zlibBytes.data(), &zlibBest, rows.data(), static_cast<uLong>(rows.size()), 9), Z_OK);
    const Bytes packed = rtf::ZlibPack(rows.data(), rows.size(), 1 + 3 * 480, 3);
    EXPECT_EQ(Inflate(packed, rows.size()), rows);
    EXPECT_LE(packed.size(), zlibBest);
}

}  // namespace
