#pragma once
// The process-wide cache of open cross-section databases: a file opened by
// several users is opened once and closed after its last user released it.
#include <map>
#include <string>

class CProfileDBCache {
public:
    CProfileDBCache();
    ~CProfileDBCache();  // closes every database still open, once
    CProfileDBCache(const CProfileDBCache&) = delete;
    CProfileDBCache& operator=(const CProfileDBCache&) = delete;

    // The handle of the database file (exact path text); -1 when it cannot be opened.
    int Acquire(const std::string& path, int mode);
    // The remaining use count; 0 when the database was closed (also for a
    // handle the cache does not know, which it then closes).
    int Release(int handle);
    // False once the cache has been destroyed at unload; releases after that
    // are left out, the cache having closed every database already.
    static bool IsAlive();

    int UseCount(int handle) const;

private:
    std::map<std::string, int> m_handleOfPath;
    std::map<int, std::string> m_pathOfHandle;
    std::map<int, int> m_useCount;
};

extern CProfileDBCache g_ProfileDBCache;
