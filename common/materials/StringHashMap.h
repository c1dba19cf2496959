#pragma once
// A map from text to value that iterates in the order of the material
// library's hash maps: 17 buckets, hash = hash * 33 + c over the bytes taken
// as signed chars, buckets in ascending order, newest key first in a bucket.
// That order decides between material names of equal priority and the order
// in which formulas are evaluated, so it is kept exactly.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

template <class V>
class StringHashMap {
public:
    static constexpr unsigned kBuckets = 17;

    StringHashMap() : m_buckets(kBuckets) {}

    // Value for the key; a new key is added with a default value.
    V& operator[](const std::string& key) {
        auto& bucket = m_buckets[bucketOf(key)];
        for (auto& entry : bucket)
            if (entry.first == key) return entry.second;
        bucket.insert(bucket.begin(), {key, V{}});
        ++m_count;
        return bucket.front().second;
    }

    const V* Find(const std::string& key) const {
        for (const auto& entry : m_buckets[bucketOf(key)])
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }

    std::size_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    void Clear() {
        for (auto& bucket : m_buckets) bucket.clear();
        m_count = 0;
    }

    // Calls f(key, value) in iteration order.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& bucket : m_buckets)
            for (const auto& entry : bucket) f(entry.first, entry.second);
    }

    static unsigned bucketOf(const std::string& key) {
        std::uint32_t hash = 0;
        for (const char c : key) hash = hash * 33u + static_cast<std::uint32_t>(static_cast<signed char>(c));
        return hash % kBuckets;
    }

private:
    std::vector<std::vector<std::pair<std::string, V>>> m_buckets;
    std::size_t m_count = 0;
};
