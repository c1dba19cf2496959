// Fuzzes the packer of the report's pictures: any bytes, taken as rows of a
// picture (the first byte gives the bytes of a pixel, 0 to 3, the second the
// pixels of a row) or as plain bytes, come back unchanged through zlib's
// inflater, and never take much more room than they had.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "rtf/Deflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t pixelBytes = data[0] % 4;
    const std::size_t rowBytes = pixelBytes ? 1 + pixelBytes * (1 + data[1]) : 0;
    data += 2;
    size -= 2;
    const std::vector<unsigned char> packed = rtf::ZlibPack(data, size, rowBytes, pixelBytes);
    FUZZ_CHECK(packed.size() <= size + 5 * (size / 16384 + 1) + 6);
    std::vector<unsigned char> back(size + 1);
    uLongf length = static_cast<uLongf>(back.size());
    FUZZ_CHECK(uncompress(back.data(), &length, packed.data(), static_cast<uLong>(packed.size())) == Z_OK);
    FUZZ_CHECK(length == size);
    for (std::size_t i = 0; i < size; ++i) FUZZ_CHECK(back[i] == data[i]);
    return 0;
}
