#pragma once
// MD5 message digest (RFC 1321), used for the 16-byte fingerprints.
#include <cstddef>
#include <cstdint>

namespace qvdom {

class Md5 {
public:
    Md5();
    void update(const void* data, std::size_t size);
    void finish(unsigned char digest[16]);

private:
    void block(const unsigned char* p);
    std::uint32_t m_state[4];
    std::uint64_t m_bytes = 0;
    unsigned char m_buffer[64];
};

}  // namespace qvdom
