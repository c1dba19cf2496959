#include "rtf/Deflate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace rtf {
namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
constexpr std::size_t kWindowMask = kWindow - 1;

// A match length's symbol (257 to 285) and its extra bits.
struct LengthCode {
    std::uint16_t symbol;
    std::uint8_t extraBits;
    std::uint16_t extra;
};
struct Tables {
    LengthCode length[kMaxMatch + 1];
    std::uint8_t distCode[512];  // distance d: [d - 1] below 257, else [256 + ((d - 1) >> 7)]
    static constexpr std::uint16_t lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::uint8_t lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::uint16_t distBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                   33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                   1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
    static constexpr std::uint8_t distExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    Tables() {
        // each code up to the next one's base; 284 stops at 257, 285 is 258 alone
        for (int code = 0; code < 29; ++code) {
            const int top = code == 28 ? kMaxMatch : lengthBase[code + 1] - 1;
            for (int len = lengthBase[code]; len <= top; ++len)
                length[len] = {static_cast<std::uint16_t>(257 + code), lengthExtra[code],
                               static_cast<std::uint16_t>(len - lengthBase[code])};
        }
        for (int code = 0; code < 30; ++code) {
            const int top = distBase[code] + (1 << distExtra[code]) - 1;
            for (int d = distBase[code]; d <= top; ++d) {
                const int at = d - 1 < 256 ? d - 1 : 256 + ((d - 1) >> 7);
                distCode[at] = static_cast<std::uint8_t>(code);
            }
        }
    }
    int DistCode(unsigned d) const { return d - 1 < 256 ? distCode[d - 1] : distCode[256 + ((d - 1) >> 7)]; }
};
const Tables& T() {
    static const Tables t;
    return t;
}

std::uint64_t Load64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
std::uint32_t Load32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// How many bytes a and b agree on, up to limit.
inline unsigned MatchLength(const unsigned char* a, const unsigned char* b, unsigned limit) {
    unsigned len = 0;
    while (len + 8 <= limit) {
        const std::uint64_t x = Load64(a + len) ^ Load64(b + len);
        if (x) return len + (__builtin_ctzll(x) >> 3);
        len += 8;
    }
    while (len < limit && a[len] == b[len]) ++len;
    return len;
}

// Adler-32 of the bytes (RFC 1950), 32 lanes at a time: each lane sums its
// bytes, and the sums of the blocks before, so that the compiler can keep
// them in vector registers; 173 blocks keep every sum within 32 bits.
std::uint32_t Adler32(const unsigned char* p, std::size_t n) {
    constexpr std::uint32_t kMod = 65521;
    constexpr std::size_t kLane = 32, kRun = 173 * kLane;
    std::uint64_t a = 1, b = 0;
    while (n >= kLane) {
        const std::size_t blocks = std::min(n, kRun) / kLane;
        std::uint32_t sum[kLane] = {}, before[kLane] = {};
        for (std::size_t k = 0; k < blocks; ++k, p += kLane)
            for (std::size_t i = 0; i < kLane; ++i) {
                before[i] += sum[i];
                sum[i] += p[i];
            }
        // byte i of block k counts (blocks - k) * 32 - i times in b
        std::uint64_t s = 0, w = 0;
        for (std::size_t i = 0; i < kLane; ++i) {
            s += sum[i];
            w += kLane * std::uint64_t{before[i]} + (kLane - i) * std::uint64_t{sum[i]};
        }
        b = (b + a * blocks * kLane + w) % kMod;
        a = (a + s) % kMod;
        n -= blocks * kLane;
    }
    for (; n > 0; --n, ++p) {
        a += *p;
        b += a;
    }
    return static_cast<std::uint32_t>(((b % kMod) << 16) | (a % kMod));
}

// Bits to bytes, the first bit the lowest.
class BitWriter {
public:
    explicit BitWriter(std::vector<unsigned char>& out) : m_out(out) {}
    void Put(std::uint32_t bits, int count) {
        m_acc |= static_cast<std::uint64_t>(bits) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.push_back(static_cast<unsigned char>(m_acc));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    void Align() {
        if (m_count > 0) Put(0, 8 - m_count);
    }

private:
    std::vector<unsigned char>& m_out;
    std::uint64_t m_acc = 0;
    int m_count = 0;
};

// Code lengths of a minimum-redundancy code (Moffat and Katajainen's in-place
// method): a[] holds the weights of the used symbols in ascending order and
// receives their lengths.
void MinimumRedundancy(int* a, int n) {
    if (n == 0) return;
    if (n == 1) {
        a[0] = 1;
        return;
    }
    a[0] += a[1];
    int root = 0, leaf = 2;
    for (int next = 1; next < n - 1; ++next) {
        if (leaf >= n || a[root] < a[leaf]) {
            a[next] = a[root];
            a[root++] = next;
        } else {
            a[next] = a[leaf++];
        }
        if (leaf >= n || (root < next && a[root] < a[leaf])) {
            a[next] += a[root];
            a[root++] = next;
        } else {
            a[next] += a[leaf++];
        }
    }
    a[n - 2] = 0;
    for (int next = n - 3; next >= 0; --next) a[next] = a[a[next]] + 1;
    int avail = 1, used = 0, depth = 0;
    root = n - 2;
    int next = n - 1;
    while (avail > 0) {
        while (root >= 0 && a[root] == depth) {
            ++used;
            --root;
        }
        while (avail > used) {
            a[next--] = depth;
            --avail;
        }
        avail = 2 * used;
        ++depth;
        used = 0;
    }
}

// Code lengths (at most maxBits) of n symbols with the given frequencies.
void CodeLengths(const std::uint32_t* freq, int n, int maxBits, std::uint8_t* lengths) {
    std::pair<std::uint32_t, int> sorted[288];
    int used = 0;
    for (int i = 0; i < n; ++i) {
        lengths[i] = 0;
        if (freq[i]) sorted[used++] = {freq[i], i};
    }
    if (used == 0) return;
    if (used == 1) {  // a lone symbol gets a code of one bit, and so does a partner: a complete code
        lengths[sorted[0].second] = 1;
        lengths[sorted[0].second == 0 ? 1 : 0] = 1;
        return;
    }
    std::sort(sorted, sorted + used);
    int a[288];
    for (int i = 0; i < used; ++i) a[i] = static_cast<int>(sorted[i].first);
    MinimumRedundancy(a, used);
    // a[i] is the length of sorted[i]; lengths are non-increasing with weight
    int count[33] = {};
    for (int i = 0; i < used; ++i) ++count[std::min(a[i], 32)];
    if (a[0] > maxBits) {
        for (int l = maxBits + 1; l <= 32; ++l) {
            count[maxBits] += count[l];
            count[l] = 0;
        }
        std::uint32_t total = 0;
        for (int l = maxBits; l > 0; --l) total += static_cast<std::uint32_t>(count[l]) << (maxBits - l);
        while (total != (1u << maxBits)) {
            --count[maxBits];
            for (int l = maxBits - 1; l > 0; --l)
                if (count[l]) {
                    --count[l];
                    count[l + 1] += 2;
                    break;
                }
            --total;
        }
    }
    // longest codes to the rarest symbols
    int at = 0;
    for (int l = maxBits; l > 0; --l)
        for (int k = count[l]; k > 0; --k) lengths[sorted[at++].second] = static_cast<std::uint8_t>(l);
}

// Canonical codes, bit-reversed for LSB-first output.
void Codes(const std::uint8_t* lengths, int n, std::uint16_t* codes) {
    int count[16] = {};
    for (int i = 0; i < n; ++i) ++count[lengths[i]];
    count[0] = 0;
    int next[16] = {};
    int code = 0;
    for (int l = 1; l < 16; ++l) {
        code = (code + count[l - 1]) << 1;
        next[l] = code;
    }
    for (int i = 0; i < n; ++i) {
        const int l = lengths[i];
        if (!l) {
            codes[i] = 0;
            continue;
        }
        int c = next[l]++, r = 0;
        for (int b = 0; b < l; ++b) {
            r = (r << 1) | (c & 1);
            c >>= 1;
        }
        codes[i] = static_cast<std::uint16_t>(r);
    }
}

// What the parse chose at a position: a literal (dist 0) or a match.
struct Symbol {
    std::uint16_t litlen;  // literal byte or match length
    std::uint16_t dist;    // 0 for a literal
};

class BlockCoder {
public:
    explicit BlockCoder(std::vector<unsigned char>& out) : m_bits(out) {}

    // Writes one block of n symbols, which stand for the rawSize bytes at raw
    // (kept as they are where that is shorter).
    void Write(const Symbol* s, std::size_t n, const unsigned char* raw, std::size_t rawSize, bool last) {
        std::uint32_t litFreq[286] = {}, distFreq[30] = {};
        const Tables& t = T();
        for (std::size_t i = 0; i < n; ++i) {
            if (s[i].dist == 0) {
                ++litFreq[s[i].litlen];
            } else {
                ++litFreq[t.length[s[i].litlen].symbol];
                ++distFreq[t.DistCode(s[i].dist)];
            }
        }
        litFreq[256] = 1;
        std::uint8_t litLen[288], distLen[30];  // the fixed code has 288 literal/length codes
        CodeLengths(litFreq, 286, 15, litLen);
        CodeLengths(distFreq, 30, 15, distLen);
        // A block of literals only still gets two distance codes, as zlib
        // writes it: some decoders refuse a distance code without any.
        if (std::all_of(distLen, distLen + 30, [](std::uint8_t l) { return l == 0; })) distLen[0] = distLen[1] = 1;
        int hlit = 286, hdist = 30;
        while (hlit > 257 && litLen[hlit - 1] == 0) --hlit;
        while (hdist > 1 && distLen[hdist - 1] == 0) --hdist;
        // run-length code of the lengths
        std::uint8_t all[316];
        std::memcpy(all, litLen, hlit);
        std::memcpy(all + hlit, distLen, hdist);
        const int total = hlit + hdist;
        std::uint8_t rle[316];
        std::uint8_t rleExtra[316];
        int nr = 0;
        for (int i = 0; i < total;) {
            const std::uint8_t v = all[i];
            int run = 1;
            while (i + run < total && all[i + run] == v) ++run;
            if (v == 0 && run >= 3) {
                const int take = std::min(run, 138);
                if (take >= 11) {
                    rle[nr] = 18;
                    rleExtra[nr++] = static_cast<std::uint8_t>(take - 11);
                } else {
                    rle[nr] = 17;
                    rleExtra[nr++] = static_cast<std::uint8_t>(take - 3);
                }
                i += take;
            } else if (v != 0 && run >= 4) {
                rle[nr] = v;
                rleExtra[nr++] = 0;
                int left = run - 1;
                i += 1;
                while (left >= 3) {
                    const int take = std::min(left, 6);
                    rle[nr] = 16;
                    rleExtra[nr++] = static_cast<std::uint8_t>(take - 3);
                    left -= take;
                    i += take;
                }
            } else {
                rle[nr] = v;
                rleExtra[nr++] = 0;
                i += 1;
            }
        }
        std::uint32_t clFreq[19] = {};
        for (int i = 0; i < nr; ++i) ++clFreq[rle[i]];
        std::uint8_t clLen[19];
        CodeLengths(clFreq, 19, 7, clLen);
        static const int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        int hclen = 19;
        while (hclen > 4 && clLen[kOrder[hclen - 1]] == 0) --hclen;

        // sizes in bits
        std::uint64_t dynamicBits = 17 + 3 * static_cast<std::uint64_t>(hclen);
        for (int i = 0; i < nr; ++i)
            dynamicBits += clLen[rle[i]] + (rle[i] == 16 ? 2 : rle[i] == 17 ? 3 : rle[i] == 18 ? 7 : 0);
        std::uint64_t fixedBits = 3;
        for (int i = 0; i < 286; ++i) {
            const int l = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
            const int extra = i >= 265 && i < 285 ? Tables::lengthExtra[i - 257] : 0;
            dynamicBits += static_cast<std::uint64_t>(litFreq[i]) * (litLen[i] + extra);
            fixedBits += static_cast<std::uint64_t>(litFreq[i]) * (l + extra);
        }
        for (int i = 0; i < 30; ++i) {
            dynamicBits += static_cast<std::uint64_t>(distFreq[i]) * (distLen[i] + Tables::distExtra[i]);
            fixedBits += static_cast<std::uint64_t>(distFreq[i]) * (5 + Tables::distExtra[i]);
        }
        const std::uint64_t storedBits = (rawSize / 65535 + 1) * 40 + 8 * static_cast<std::uint64_t>(rawSize) + 10;
        if (raw && storedBits < dynamicBits + 3 && storedBits < fixedBits) {
            std::size_t at = 0;
            do {
                const std::size_t take = std::min<std::size_t>(rawSize - at, 65535);
                const bool end = last && at + take == rawSize;
                m_bits.Put(end ? 1 : 0, 3);
                m_bits.Align();
                m_bits.Put(static_cast<std::uint32_t>(take), 16);
                m_bits.Put(static_cast<std::uint32_t>(~take & 0xFFFF), 16);
                for (std::size_t i = 0; i < take; ++i) m_bits.Put(raw[at + i], 8);
                at += take;
            } while (at < rawSize);
            return;
        }
        std::uint16_t litCode[288], distCodeBits[30];
        if (fixedBits <= dynamicBits) {
            // all 288 count: the codes of a length follow from how many there are
            for (int i = 0; i < 288; ++i) litLen[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
            for (int i = 0; i < 30; ++i) distLen[i] = 5;
            Codes(litLen, 288, litCode);
            Codes(distLen, 30, distCodeBits);
            m_bits.Put(last ? 1 : 0, 1);
            m_bits.Put(1, 2);
        } else {
            Codes(litLen, 286, litCode);
            Codes(distLen, 30, distCodeBits);
            std::uint16_t clCode[19];
            Codes(clLen, 19, clCode);
            m_bits.Put(last ? 1 : 0, 1);
            m_bits.Put(2, 2);
            m_bits.Put(hlit - 257, 5);
            m_bits.Put(hdist - 1, 5);
            m_bits.Put(hclen - 4, 4);
            for (int i = 0; i < hclen; ++i) m_bits.Put(clLen[kOrder[i]], 3);
            for (int i = 0; i < nr; ++i) {
                m_bits.Put(clCode[rle[i]], clLen[rle[i]]);
                if (rle[i] == 16) m_bits.Put(rleExtra[i], 2);
                else if (rle[i] == 17) m_bits.Put(rleExtra[i], 3);
                else if (rle[i] == 18) m_bits.Put(rleExtra[i], 7);
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (s[i].dist == 0) {
                m_bits.Put(litCode[s[i].litlen], litLen[s[i].litlen]);
            } else {
                const LengthCode& lc = t.length[s[i].litlen];
                m_bits.Put(litCode[lc.symbol], litLen[lc.symbol]);
                if (lc.extraBits) m_bits.Put(lc.extra, lc.extraBits);
                const int dc = t.DistCode(s[i].dist);
                m_bits.Put(distCodeBits[dc], distLen[dc]);
                if (Tables::distExtra[dc]) m_bits.Put(s[i].dist - Tables::distBase[dc], Tables::distExtra[dc]);
            }
        }
        m_bits.Put(litCode[256], litLen[256]);
    }
    void Finish() { m_bits.Align(); }

private:
    BitWriter m_bits;
};

struct Match {
    unsigned length = 0, distance = 0;
};

// Finds matches at a position among the 32 KiB before it. Candidates, in the
// order they are tried: the pixel before, the pixel before's first byte (grey
// runs), the row above, the last position with the same three bytes (a short
// match, near only), then the hash chain of the position's four bytes. Inside
// a run of one colour the chain of the run's bytes is long and holds mostly
// the run itself, so the chain of the run's end is walked instead, each
// position on it taken back by the run's length: the earlier runs that end
// alike.
class MatchFinder {
public:
    MatchFinder(const unsigned char* data, std::size_t size, std::size_t rowBytes, std::size_t pixelBytes)
        : m_data(data), m_size(size), m_row(rowBytes), m_pixel(pixelBytes),
          m_head(new std::int32_t[kHashSize]), m_head3(new std::int32_t[kHashSize]), m_prev(new std::int32_t[kWindow]) {
        std::fill(m_head.get(), m_head.get() + kHashSize, -1);
        std::fill(m_head3.get(), m_head3.get() + kHashSize, -1);
    }

    // Positions go in in order, each once, before the search after them.
    void Insert(std::size_t p) {
        if (!CanHash(p)) return;
        m_head3[Hash3(p)] = static_cast<std::int32_t>(p);
        const std::uint32_t h = Hash4(p);
        m_prev[p & kWindowMask] = m_head[h];
        m_head[h] = static_cast<std::int32_t>(p);
    }

    // The longest match at p longer than atLeast (length 0 if there is none),
    // looking at most `chain` positions down the hash chain.
    Match Find(std::size_t p, unsigned atLeast, int chain) const {
        const unsigned limit = static_cast<unsigned>(std::min<std::size_t>(kMaxMatch, m_size - p));
        if (limit < kMinMatch || atLeast >= limit) return {};
        const unsigned char* const here = m_data + p;
        Match best{atLeast, 0};
        const auto done = [&] { return best.length >= limit; };
        // One candidate; a match of three bytes only from near (beyond 4 KiB
        // its code costs about what three literals do).
        const auto consider = [&](std::size_t d) {
            if (d == 0 || d > p || d > kWindow || done()) return;
            const unsigned char* there = here - d;
            if (there[best.length] != here[best.length]) return;
            const unsigned len = MatchLength(here, there, limit);
            if (len > best.length && (len > kMinMatch || d <= kNearThree)) best = {len, static_cast<unsigned>(d)};
        };
        if (m_pixel) {
            consider(m_pixel);
            if (m_pixel > 1) consider(1);
            consider(m_row);
        }
        if (best.length < kMinMatch && CanHash(p)) {
            const std::int32_t c = m_head3[Hash3(p)];
            if (c >= 0) consider(p - static_cast<std::size_t>(c));
        }
        if (done() || !CanHash(p)) return best.distance ? best : Match{};

        std::size_t probe = p, back = 0;  // the chain walked, and how far its positions lie past a candidate's
        if (m_pixel && p >= m_pixel) {
            const unsigned run = MatchLength(here, here - m_pixel, limit);
            if (run >= kLongRun && run < limit && p + run - 1 + 8 <= m_size) {
                probe = p + run - 1;
                back = run - 1;
                chain = kRunChain;
            }
        }
        const std::uint32_t first = Load32(here);
        for (std::int32_t c = m_head[Hash4(probe)]; c >= 0 && chain-- > 0; c = m_prev[static_cast<std::size_t>(c) & kWindowMask]) {
            if (static_cast<std::size_t>(c) < back) break;
            const std::size_t start = static_cast<std::size_t>(c) - back;
            if (p - start > kWindow) break;
            const unsigned char* there = m_data + start;
            if (there[best.length] != here[best.length] || Load32(there) != first) continue;
            const unsigned len = MatchLength(here, there, limit);
            if (len > best.length) {
                best = {len, static_cast<unsigned>(p - start)};
                if (done()) break;
            }
        }
        return best.distance ? best : Match{};
    }

private:
    static constexpr int kHashBits = 16;
    static constexpr std::size_t kHashSize = std::size_t{1} << kHashBits;
    static constexpr std::size_t kNearThree = 4096;
    static constexpr unsigned kLongRun = 8;
    static constexpr int kRunChain = 64;

    // Eight bytes are read for a hash: the last seven positions have none.
    bool CanHash(std::size_t p) const { return p + 8 <= m_size; }
    std::uint32_t Hash4(std::size_t p) const { return (Load32(m_data + p) * 0x9E3779B1u) >> (32 - kHashBits); }
    std::uint32_t Hash3(std::size_t p) const {
        return ((Load32(m_data + p) & 0xFFFFFFu) * 0x9E3779B1u) >> (32 - kHashBits);
    }

    const unsigned char* m_data;
    std::size_t m_size, m_row, m_pixel;
    std::unique_ptr<std::int32_t[]> m_head, m_head3;  // last position of a hash
    std::unique_ptr<std::int32_t[]> m_prev;           // position before on the chain, by position mod 32 KiB
};

// How long the chain search may walk, and where a match is good enough that
// the next position is searched with a quarter of it.
constexpr int kChain = 512;
constexpr unsigned kGoodMatch = 32;
// Symbols a block holds: its codes follow the part of the picture it covers.
constexpr std::size_t kBlockSymbols = 16384;
// The positions at a run's end that go on the chains.
constexpr unsigned kRunTail = 16;

}  // namespace

std::vector<unsigned char> ZlibPack(const unsigned char* data, std::size_t size, std::size_t rowBytes,
                                    std::size_t pixelBytes) {
    std::vector<unsigned char> out;
    out.reserve(size / 8 + 64);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0xDA);  // best compression; the pair is a multiple of 31
    BlockCoder coder(out);
    MatchFinder finder(data, size, pixelBytes ? rowBytes : 0, pixelBytes);
    std::vector<Symbol> symbols(kBlockSymbols);
    std::size_t count = 0, blockStart = 0;
    const auto put = [&](Symbol s, std::size_t end) {
        symbols[count++] = s;
        if (count < kBlockSymbols) return;
        coder.Write(symbols.data(), count, data + blockStart, end - blockStart, false);
        count = 0;
        blockStart = end;
    };
    // Lazy matching: a match is taken unless the next position has a longer one.
    std::size_t p = 0;
    Match m;
    bool found = false;  // m is the match at p, found from the position before
    while (p < size) {
        if (!found) m = finder.Find(p, kMinMatch - 1, kChain);
        found = false;
        finder.Insert(p);
        if (m.length < kMinMatch) {
            put({data[p], 0}, p + 1);
            ++p;
            continue;
        }
        if (m.length < kMaxMatch && p + 1 < size) {
            const Match next = finder.Find(p + 1, m.length, m.length >= kGoodMatch ? kChain / 4 : kChain);
            if (next.length > m.length) {
                put({data[p], 0}, p + 1);
                ++p;
                m = next;
                found = true;
                continue;
            }
        }
        put({static_cast<std::uint16_t>(m.length), static_cast<std::uint16_t>(m.distance)}, p + m.length);
        // The inside of a run of one colour needs no place on the chains: a match
        // into it is found from the pixel before, one out of it from the run's end.
        std::size_t from = p + 1;
        if (pixelBytes && p >= pixelBytes && m.length > kRunTail) {
            const unsigned run = MatchLength(data + p, data + p - pixelBytes, m.length);
            if (run > kRunTail) from = std::max(from, p + run - kRunTail);
        }
        for (std::size_t i = from; i < p + m.length; ++i) finder.Insert(i);
        p += m.length;
    }
    coder.Write(symbols.data(), count, data + blockStart, size - blockStart, true);
    coder.Finish();
    const std::uint32_t adler = Adler32(data, size);
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<unsigned char>(adler >> (8 * i)));
    return out;
}

}  // namespace rtf
