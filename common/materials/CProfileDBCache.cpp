/*
 * Shares open databases between their users by counting them. Acquire looks the path up in
 * m_handleOfPath or opens the file, and Release closes the handle when its last use ends. The
 * three maps change together, so that path, handle and count stay in step. Only the global
 * instance sets the flag that IsAlive reports to objects destroyed after it.
 */
#include "materials/CProfileDBCache.h"

#include "orv/orv.h"

namespace {
bool g_cacheAlive = false;  // trivially destructible: valid through the whole unload
}

CProfileDBCache g_ProfileDBCache;

CProfileDBCache::CProfileDBCache() {
    if (this == &g_ProfileDBCache) g_cacheAlive = true;
}

CProfileDBCache::~CProfileDBCache() {
    for (const auto& [handle, path] : m_pathOfHandle) ORV_DB_Close(handle);
    m_handleOfPath.clear();
    m_pathOfHandle.clear();
    m_useCount.clear();
    if (this == &g_ProfileDBCache) g_cacheAlive = false;
}

bool CProfileDBCache::IsAlive() { return g_cacheAlive; }

int CProfileDBCache::Acquire(const std::string& path, int mode) {
    auto it = m_handleOfPath.find(path);
    if (it != m_handleOfPath.end()) {
        // The mode of this call has no effect here: the file stays open in the mode of its first
        // Acquire.
        ++m_useCount[it->second];
        return it->second;
    }
    const int handle = ORV_DB_Open(path.c_str(), mode);
    if (handle == -1) return -1;
    m_handleOfPath[path] = handle;
    m_pathOfHandle[handle] = path;
    m_useCount[handle] = 1;
    return handle;
}

int CProfileDBCache::Release(int handle) {
    auto it = m_useCount.find(handle);
    if (it != m_useCount.end() && it->second > 1) return --it->second;
    ORV_DB_Close(handle);
    auto p = m_pathOfHandle.find(handle);
    if (p != m_pathOfHandle.end()) {
        m_handleOfPath.erase(p->second);
        m_pathOfHandle.erase(p);
    }
    m_useCount.erase(handle);
    return 0;
}

int CProfileDBCache::UseCount(int handle) const {
    auto it = m_useCount.find(handle);
    return it == m_useCount.end() ? 0 : it->second;
}
