/*
 * Wraps the Win32 registry calls around two handles: m_rootKey, set by Connect, and m_key, the one
 * subkey open at a time, set by Open or Create. Connect must come first, then Open or Create,
 * before values are read or written. The typed getters and setters convert between C++ types and
 * raw bytes and end in QueryValue and SetValue, which make the actual calls. Result codes pass
 * through store, and null arguments are mostly turned away through invalid before the registry is
 * touched. Open also has QueryInfo record the key's limits, which later size the read buffers.
 */
#include "system/CRegistry.h"

#include <cstring>

// Copies as much of the message as fits and always ends it with a zero: with size 4, "abcdef"
// arrives as "abc". An empty message, a null buffer or a size of 0 gives FALSE and writes nothing.
BOOL CRegistryException::GetErrorMessage(char* buffer, UINT size, UINT*) const {
    if (m_message.empty() || !buffer || size == 0) return FALSE;
    const std::size_t n = std::min<std::size_t>(m_message.size(), size - 1);
    std::memcpy(buffer, m_message.data(), n);
    buffer[n] = '\0';
    return TRUE;
}

CRegistry::CRegistry() { ResetState(); }

CRegistry::~CRegistry() {
    if (m_rootKey) {
        if (m_key) RegCloseKey(m_key);
        m_key = nullptr;
        if (RegCloseKey(m_rootKey) == ERROR_SUCCESS) {
            m_rootKey = nullptr;
            ResetState();
        }
    }
    ResetState();
}

// Forgets m_key without closing it, so a caller that has a subkey open must close it first.
// m_rootKey is left as it is; Close and the destructor clear it themselves.
void CRegistry::ResetState() {
    m_key = nullptr;
    m_errorCode = 0;
    m_className.clear();
    m_machineName.clear();
    m_keyName.clear();
    m_rootKeyName.clear();
    m_subKeyCount = m_valueCount = 0;
    m_longestSubKeyName = m_longestClassName = m_longestValueName = m_longestValueData = 0;
    m_securityDescriptorSize = 0;
    m_lastWriteTime = FILETIME{};
}

// Closes the subkey before the root it was opened under. When the root cannot be closed, m_rootKey
// and the recorded names stay, so Close can be called again; with no root set it does nothing more
// and succeeds.
bool CRegistry::Close() {
    if (m_key) {
        RegCloseKey(m_key);
        m_key = nullptr;
    }
    if (!m_rootKey) return true;
    const LONG code = RegCloseKey(m_rootKey);
    if (code != ERROR_SUCCESS) return store(code);
    m_rootKey = nullptr;
    ResetState();
    return true;
}

// HKEY_CLASSES_ROOT and HKEY_CURRENT_USER are used directly as the root and accept no machine
// name. The other roots go through RegConnectRegistryA, and m_rootKey then holds the handle it
// returned, not the constant passed in.
bool CRegistry::Connect(HKEY rootKey, const char* machineName) {
    try {
        if (rootKey == HKEY_CLASSES_ROOT || rootKey == HKEY_CURRENT_USER) {
            // These two are never connected remotely.
            if (machineName) return store(ERROR_INVALID_HANDLE);
            m_rootKey = rootKey;
            m_errorCode = 0;
        } else {
            HKEY connected = nullptr;
            const LONG code = RegConnectRegistryA(machineName, rootKey, &connected);
            if (code != ERROR_SUCCESS) return store(code);
            m_rootKey = connected;
            m_errorCode = 0;
        }
        m_machineName = machineName ? machineName : GetLocalComputerName();
        struct Name {
            HKEY key;
            const char* name;
        };
        const Name names[] = {{HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
                              {HKEY_USERS, "HKEY_USERS"},                 {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                              {HKEY_PERFORMANCE_DATA, "HKEY_PERFORMANCE_DATA"},
                              {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}, {HKEY_DYN_DATA, "HKEY_DYN_DATA"}};
        m_rootKeyName = "Unknown";
        // Compares with the rootKey argument, since m_rootKey may by now be a connected handle
        // that equals none of the constants. A key outside the table keeps the name "Unknown".
        for (const Name& n : names)
            if (n.key == rootKey) m_rootKeyName = n.name;
        return true;
    } catch (...) {
        return store(ERROR_EXCEPTION_IN_SERVICE);
    }
}

// Replaces the open subkey: the old handle is closed first because RegCreateKeyExA writes the new
// one into m_key. |disposition| may be null and is set only on success, as is m_keyName.
bool CRegistry::Create(const char* subKey, const char* className, DWORD options, REGSAM access, const void* security,
                       DWORD* disposition) {
    if (!subKey) return invalid();
    try {
        if (m_key) {
            RegCloseKey(m_key);
            m_key = nullptr;
        }
        DWORD disp = 0;
        const LONG code = RegCreateKeyExA(m_rootKey, subKey, 0, className ? className : "", options, access, security,
                                          &m_key, &disp);
        if (code != ERROR_SUCCESS) return store(code);
        if (disposition) *disposition = disp;
        m_keyName = subKey;
        return store(code);
    } catch (...) {
        return store(ERROR_EXCEPTION_IN_SERVICE);
    }
}

// A name without a backslash is deleted below the open subkey. A longer one is taken from the
// root: for "A\B\C" this opens "A\B" and deletes "C" there. That replaces the subkey that was
// open, so after the call the object stands on "A\B" and later reads and writes go there.
bool CRegistry::DeleteKey(const char* name) {
    if (!name) return invalid();
    try {
        const std::string path = name;
        const std::size_t cut = path.rfind('\\');
        if (cut == std::string::npos) return store(RegDeleteKeyA(m_key, name));
        const std::string saved = m_keyName;
        if (!Open(path.substr(0, cut).c_str(), KEY_ALL_ACCESS)) {
            m_keyName = saved;
            return false;
        }
        return store(RegDeleteKeyA(m_key, path.substr(cut + 1).c_str()));
    } catch (...) {
        return store(ERROR_EXCEPTION_IN_SERVICE);
    }
}

bool CRegistry::DeleteValue(const char* name) { return store(RegDeleteValueA(m_key, name)); }

// The sizes passed are one less than the buffers, which start zeroed, so both texts stay
// terminated. The outputs and m_lastWriteTime change only on success. Callers step |index| up from
// 0 until the call fails.
bool CRegistry::EnumKey(DWORD index, std::string& name, std::string& className) {
    char nameBuf[2048] = {};
    char classBuf[2048] = {};
    DWORD nameSize = 2047, classSize = 2047;
    FILETIME written{};
    const LONG code = RegEnumKeyExA(m_key, index, nameBuf, &nameSize, nullptr, classBuf, &classSize, &written);
    if (code == ERROR_SUCCESS) {
        name = nameBuf;
        className = classBuf;
        m_lastWriteTime = written;
    }
    return store(code);
}

// |dataSize| goes in as the room in |data| and comes back as the bytes stored there, so it must be
// set again before each call of a loop. |type| and |name| change only on success.
bool CRegistry::EnumValue(DWORD index, std::string& name, DWORD& type, BYTE* data, DWORD& dataSize) {
    try {
        char nameBuf[2048] = {};
        DWORD nameSize = 2048;
        DWORD t = type;
        const LONG code = RegEnumValueA(m_key, index, nameBuf, &nameSize, nullptr, &t, data, &dataSize);
        if (code == ERROR_SUCCESS) {
            type = t;
            name = nameBuf;
        }
        return store(code);
    } catch (...) {
        return store(ERROR_EXCEPTION_IN_SERVICE);
    }
}

bool CRegistry::Flush() { return store(RegFlushKey(m_key)); }

bool CRegistry::GetBinaryValue(const char* name, std::vector<BYTE>& value) {
    if (!name) return invalid();
    // The buffer holds the longest value the key had when it was opened.
    std::vector<BYTE> buffer(m_longestValueData + 1);
    // QueryValue replaces this with the stored type on success.
    DWORD type = REG_BINARY;
    // One less than the buffer. The spare byte keeps the buffer non-empty, and its pointer usable,
    // even when the recorded longest value is 0.
    DWORD size = m_longestValueData;
    if (!QueryValue(name, type, buffer.data(), size)) return false;
    // |size| now holds the bytes actually read, so the unused rest of the buffer is cut off. On
    // failure |value| keeps its old content.
    value.assign(buffer.begin(), buffer.begin() + size);
    return true;
}

bool CRegistry::GetDWordValue(const char* name, DWORD& value) {
    if (!name) return invalid();
    DWORD type = REG_DWORD;
    DWORD size = 4;
    return QueryValue(name, type, reinterpret_cast<BYTE*>(&value), size);
}

bool CRegistry::GetSecurity(DWORD info, void* descriptor, DWORD& size) {
    if (!descriptor) return invalid();
    return store(RegGetKeySecurity(m_key, info, descriptor, &size));
}

// Reads at most 2048 bytes, terminator included; a longer value fails. A failed read empties
// |value|, unlike GetBinaryValue, which leaves it alone.
bool CRegistry::GetStringValue(const char* name, std::string& value) {
    if (!name) return invalid();
    char buffer[2048] = {};
    DWORD type = REG_SZ;
    DWORD size = 2048;
    if (QueryValue(name, type, reinterpret_cast<BYTE*>(buffer), size)) {
        // A registry string may be stored without its terminator. The zeroed buffer ends a short
        // one, and this line ends one that fills all 2048 bytes.
        buffer[sizeof buffer - 1] = '\0';
        value = buffer;
        return true;
    }
    value.clear();
    return false;
}

bool CRegistry::GetMultiStringValue(const char* name, std::vector<std::string>& value) {
    if (!name) return invalid();
    std::vector<BYTE> buffer(m_longestValueData + 1);
    DWORD type = REG_MULTI_SZ;
    DWORD size = m_longestValueData;
    if (!QueryValue(name, type, buffer.data(), size)) return false;
    value.clear();
    // Strings up to the first empty one, never past the bytes returned.
    std::size_t pos = 0;
    // For the 6 bytes "ab", 0, "c", 0, 0: the first pass takes 0 to 2 and moves to 3, the second
    // takes 3 to 4 and moves to 5, and the zero found there ends the list. A list whose final
    // zeros are missing ends at |size|.
    while (pos < size) {
        std::size_t end = pos;
        while (end < size && buffer[end] != 0) ++end;
        if (end == pos) break;
        value.emplace_back(reinterpret_cast<const char*>(buffer.data() + pos), end - pos);
        pos = end + 1;
    }
    return true;
}

bool CRegistry::LoadKey(const char* subKey, const char* file) {
    if (!subKey || !file) return invalid();
    return store(RegLoadKeyA(m_rootKey, subKey, file));
}

// With |asynchronous| the call returns at once and |event| is signalled on a change; without it
// the calling thread waits until something changes.
bool CRegistry::NotifyChange(HANDLE event, DWORD filter, bool watchSubtree, bool asynchronous) {
    return store(RegNotifyChangeKeyValue(m_key, watchSubtree, filter, event, asynchronous));
}

// Opens |subKey| under the root, not under the subkey open so far, which is closed first even if
// the new one then fails to open. m_keyName changes only on success.
bool CRegistry::Open(const char* subKey, REGSAM access) {
    try {
        if (m_key) {
            RegCloseKey(m_key);
            m_key = nullptr;
        }
        const LONG code = RegOpenKeyExA(m_rootKey, subKey, 0, access, &m_key);
        if (code != ERROR_SUCCESS) return store(code);
        // Must follow the opening, as it reads from m_key. Its own result is ignored: the open's
        // code is stored again below, so a key whose details cannot be read still counts as
        // opened.
        QueryInfo();
        m_keyName = subKey ? subKey : "";
        return store(code);
    } catch (...) {
        return store(ERROR_EXCEPTION_IN_SERVICE);
    }
}

// Records the open key's counts and longest sizes. GetBinaryValue and GetMultiStringValue size
// their buffers from m_longestValueData, so run this again before reading a value that has grown
// beyond the recorded length.
bool CRegistry::QueryInfo() {
    char classBuf[2048] = {};
    DWORD classSize = 2047;
    const LONG code = RegQueryInfoKeyA(m_key, classBuf, &classSize, nullptr, &m_subKeyCount, &m_longestSubKeyName,
                                       &m_longestClassName, &m_valueCount, &m_longestValueName, &m_longestValueData,
                                       &m_securityDescriptorSize, &m_lastWriteTime);
    if (code == ERROR_SUCCESS) m_className = classBuf;
    return store(code);
}

// |size| is the room in |data| on entry and the bytes read on return. |type| receives the stored
// type only on success; it does not restrict which type is accepted.
bool CRegistry::QueryValue(const char* name, DWORD& type, BYTE* data, DWORD& size) {
    if (!name) return invalid();
    DWORD t = type;
    const LONG code = RegQueryValueExA(m_key, name, nullptr, &t, data, &size);
    if (code == ERROR_SUCCESS) type = t;
    return store(code);
}

bool CRegistry::QueryDoubledValue(const char* name, DWORD index, DWORD& type, BYTE* data, DWORD& size) {
    if (!name) return invalid();
    DWORD t = type;
    const LONG code = RegQueryDoubledValueA(m_key, name, index, &t, data, &size);
    if (code == ERROR_SUCCESS) type = t;
    return store(code);
}

bool CRegistry::ReplaceKey(const char* subKey, const char* newFile, const char* oldFile) {
    if (!subKey || !newFile || !oldFile) return invalid();
    return store(RegReplaceKeyA(m_key, subKey, newFile, oldFile));
}

bool CRegistry::RestoreKey(const char* file, DWORD flags) {
    if (!file) return invalid();
    return store(RegRestoreKeyA(m_key, file, flags));
}

bool CRegistry::SaveKey(const char* file, const void* security) {
    if (!file) return invalid();
    return store(RegSaveKeyA(m_key, file, security));
}

bool CRegistry::SetBinaryValue(const char* name, const std::vector<BYTE>& value) {
    if (!name) return invalid();
    const std::vector<BYTE> copy = value;
    // The data pointer of an empty vector may be null, which SetValue rejects. The literal gives a
    // valid pointer, and with size 0 nothing is read from it.
    return SetValue(name, REG_BINARY, copy.empty() ? reinterpret_cast<const BYTE*>("") : copy.data(),
                    static_cast<DWORD>(copy.size()));
}

bool CRegistry::SetDWordValue(const char* name, DWORD value) {
    if (!name) return invalid();
    return SetValue(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
}

bool CRegistry::SetSecurity(DWORD& info, const void* descriptor) {
    if (!descriptor) return invalid();
    return store(RegSetKeySecurity(m_key, info, descriptor));
}

bool CRegistry::SetStringValue(const char* name, const std::string& value) {
    if (!name) return invalid();
    // The size counts the terminating zero, as REG_SZ data should: "abc" is stored as 4 bytes.
    return SetValue(name, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>(value.size() + 1));
}

bool CRegistry::SetMultiStringValue(const char* name, const std::vector<std::string>& value) {
    if (!name) return invalid();
    std::size_t total = 0;
    for (const std::string& s : value) total += s.size() + 1;
    // One byte more than the strings need, already zero, closes the list. For "ab" and "c" the
    // total is 3 + 2 = 5 and 6 bytes are written; an empty list writes a single zero. An empty
    // string inside the list reads back as its end.
    std::vector<BYTE> buffer(total + 1, 0);
    std::size_t pos = 0;
    for (const std::string& s : value) {
        std::memcpy(buffer.data() + pos, s.c_str(), s.size() + 1);
        pos += s.size() + 1;
    }
    return SetValue(name, REG_MULTI_SZ, buffer.data(), static_cast<DWORD>(total + 1));
}

bool CRegistry::SetValue(const char* name, DWORD type, const BYTE* data, DWORD size) {
    if (!name || !data) return invalid();
    return store(RegSetValueExA(m_key, name, 0, type, data, size));
}

bool CRegistry::UnLoadKey(const char* subKey) {
    if (!subKey) return invalid();
    return store(RegUnLoadKeyA(m_key, subKey));
}

std::string CRegistry::GetStringDefault(const char* name, const std::string& def) {
    std::string value;
    return GetValue(name, value) ? value : def;
}

// Reads a value as the raw memory image of T, so T must be trivially copyable and keep its layout
// for stored settings to stay readable. Bytes beyond sizeof(T) are ignored.
template <class T>
T CRegistry::getTyped(const char* name, const T& def) {
    std::vector<BYTE> bytes;
    // A stored value shorter than the type gives the default.
    if (!GetValue(name, bytes) || bytes.size() < sizeof(T)) return def;
    T value;
    // Copied rather than read through a cast pointer, since the byte buffer is not an object of
    // type T.
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

// Writes the image that getTyped reads back; the two must change together.
template <class T>
bool CRegistry::setTyped(const char* name, const T& value) {
    std::vector<BYTE> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return SetValue(name, bytes);
}

SYSTEMTIME CRegistry::GetTypedValue(const char* name, const SYSTEMTIME& def) { return getTyped(name, def); }
WINDOWPLACEMENT CRegistry::GetTypedValue(const char* name, const WINDOWPLACEMENT& def) { return getTyped(name, def); }
int CRegistry::GetTypedValue(const char* name, int def) { return getTyped(name, def); }
long CRegistry::GetTypedValue(const char* name, long def) {
    // Stored as 32 bits, as the settings written on the old platform are.
    return getTyped<std::int32_t>(name, static_cast<std::int32_t>(def));
}
double CRegistry::GetTypedValue(const char* name, double def) { return getTyped(name, def); }
bool CRegistry::SetTypedValue(const char* name, const SYSTEMTIME& value) { return setTyped(name, value); }
bool CRegistry::SetTypedValue(const char* name, const WINDOWPLACEMENT& value) { return setTyped(name, value); }
bool CRegistry::SetTypedValue(const char* name, int value) { return setTyped(name, value); }
// Narrowed to match the long getter. Where long has 8 bytes, storing it whole would change the
// 4-byte form of existing settings.
bool CRegistry::SetTypedValue(const char* name, long value) {
    return setTyped(name, static_cast<std::int32_t>(value));
}
bool CRegistry::SetTypedValue(const char* name, double value) { return setTyped(name, value); }

// Succeeds when at least |n| bytes are stored and copies the first |n|; otherwise |buffer| is left
// untouched.
bool CRegistry::GetBytes(const char* name, void* buffer, std::size_t n) {
    std::vector<BYTE> bytes;
    if (!buffer || !GetValue(name, bytes) || bytes.size() < n) return false;
    std::memcpy(buffer, bytes.data(), n);
    return true;
}

bool CRegistry::SetBytes(const char* name, const void* data, std::size_t n) {
    // Null data is accepted with a length of 0, which stores an empty value.
    if (!data && n) return invalid();
    const auto* p = static_cast<const BYTE*>(data);
    return SetValue(name, std::vector<BYTE>(p, p + n));
}
