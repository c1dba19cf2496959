#pragma once
// The deflate packer of the report's pictures: a zlib stream (RFC 1950
// around RFC 1951) of PNG rows, made for sketches. Their flat areas repeat
// the pixel before, their edges the rows above a few pixels aside; the
// packer looks for those matches first and for others by hash chains, and
// chooses lazily between a match and the next position's, as zlib's best
// level does, in a fraction of its time.
#include <cstddef>
#include <vector>

#define RTF_DEFLATE_API __attribute__((visibility("default")))

namespace rtf {

// The zlib stream of `size` bytes at `data`. `rowBytes` is the length of one
// row of a picture (its filter byte included) and `pixelBytes` the bytes of
// one pixel: where a match is looked for first; 0 for bytes that are no
// picture's rows. Any bytes are packed; a picture's rows pack best.
RTF_DEFLATE_API std::vector<unsigned char> ZlibPack(const unsigned char* data, std::size_t size, std::size_t rowBytes,
                                                    std::size_t pixelBytes);

}  // namespace rtf
