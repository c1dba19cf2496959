#pragma once
// Object wrapper over the registry calls: one root key (a predefined key or a
// remote connection) and at most one open subkey below it, with the names
// involved, the key's statistics and the result code of the last operation.
#include <string>
#include <vector>

#include "registry/registry.h"

class CRegistryException {
public:
    CRegistryException() : m_message("Registry operation failure!") {}
    explicit CRegistryException(std::string message) : m_message(std::move(message)) {}
    virtual ~CRegistryException() = default;
    // Copies at most size - 1 characters and a terminating zero; FALSE for an
    // empty message (the buffer is then left alone).
    virtual BOOL GetErrorMessage(char* buffer, UINT size, UINT* helpContext = nullptr) const;
    const std::string& GetMessage() const { return m_message; }

private:
    std::string m_message;
};

// Every operation returns true only when the registry call returned 0 and
// keeps its result code (GetErrorCode). A required pointer that is null gives
// 87 (ERROR_INVALID_PARAMETER) without calling the registry.
class CRegistry {
public:
    CRegistry();
    virtual ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    virtual bool Close();
    virtual bool Connect(HKEY rootKey, const char* machineName = nullptr);
    virtual bool Create(const char* subKey, const char* className = nullptr, DWORD options = REG_OPTION_NON_VOLATILE,
                        REGSAM access = KEY_ALL_ACCESS, const void* security = nullptr, DWORD* disposition = nullptr);
    virtual bool DeleteKey(const char* name);
    virtual bool DeleteValue(const char* name);
    virtual bool EnumKey(DWORD index, std::string& name, std::string& className);
    virtual bool EnumValue(DWORD index, std::string& name, DWORD& type, BYTE* data, DWORD& dataSize);
    virtual bool Flush();
    virtual bool GetBinaryValue(const char* name, std::vector<BYTE>& value);
    virtual std::string GetClassName() const { return m_className; }
    virtual std::string GetMachineName() const { return m_machineName; }
    virtual bool GetDWordValue(const char* name, DWORD& value);
    virtual LONG GetErrorCode() const { return m_errorCode; }
    virtual std::string GetKeyName() const { return m_keyName; }
    virtual DWORD GetSubKeyCount() const { return m_subKeyCount; }
    virtual DWORD GetValueCount() const { return m_valueCount; }
    virtual std::string GetRootKeyName() const { return m_rootKeyName; }
    virtual bool GetSecurity(DWORD info, void* descriptor, DWORD& size);
    virtual bool GetStringValue(const char* name, std::string& value);
    virtual bool GetMultiStringValue(const char* name, std::vector<std::string>& value);
    virtual bool GetValue(const char* name, std::vector<std::string>& value) { return GetMultiStringValue(name, value); }
    virtual bool GetValue(const char* name, std::string& value) { return GetStringValue(name, value); }
    virtual bool GetValue(const char* name, DWORD& value) { return GetDWordValue(name, value); }
    virtual bool GetValue(const char* name, std::vector<BYTE>& value) { return GetBinaryValue(name, value); }
    virtual bool LoadKey(const char* subKey, const char* file);
    virtual bool NotifyChange(HANDLE event, DWORD filter, bool watchSubtree, bool asynchronous);
    virtual bool Open(const char* subKey, REGSAM access = KEY_READ);
    virtual bool QueryInfo();
    virtual bool QueryValue(const char* name, DWORD& type, BYTE* data, DWORD& size);
    // The index-th further value of the name where the settings file gave it
    // more than once (RegQueryDoubledValueA); false after the last.
    virtual bool QueryDoubledValue(const char* name, DWORD index, DWORD& type, BYTE* data, DWORD& size);
    virtual bool ReplaceKey(const char* subKey, const char* newFile, const char* oldFile);
    virtual bool RestoreKey(const char* file, DWORD flags = 0);
    virtual bool SaveKey(const char* file, const void* security = nullptr);
    virtual bool SetBinaryValue(const char* name, const std::vector<BYTE>& value);
    virtual bool SetDWordValue(const char* name, DWORD value);
    virtual bool SetSecurity(DWORD& info, const void* descriptor);
    virtual bool SetStringValue(const char* name, const std::string& value);
    virtual bool SetMultiStringValue(const char* name, const std::vector<std::string>& value);
    virtual bool SetValue(const char* name, DWORD type, const BYTE* data, DWORD size);
    virtual bool SetValue(const char* name, const std::string& value) { return SetStringValue(name, value); }
    virtual bool SetValue(const char* name, const std::vector<std::string>& value) {
        return SetMultiStringValue(name, value);
    }
    virtual bool SetValue(const char* name, DWORD value) { return SetDWordValue(name, value); }
    virtual bool SetValue(const char* name, const std::vector<BYTE>& value) { return SetBinaryValue(name, value); }
    virtual bool UnLoadKey(const char* subKey);

    // The value read as text, or the default when the read fails.
    std::string GetStringDefault(const char* name, const std::string& def);
    // Binary values of a fixed size; the default when the read fails or the
    // stored value is shorter than the type. The setters always write REG_BINARY.
    SYSTEMTIME GetTypedValue(const char* name, const SYSTEMTIME& def);
    WINDOWPLACEMENT GetTypedValue(const char* name, const WINDOWPLACEMENT& def);
    int GetTypedValue(const char* name, int def);
    long GetTypedValue(const char* name, long def);
    double GetTypedValue(const char* name, double def);
    bool SetTypedValue(const char* name, const SYSTEMTIME& value);
    bool SetTypedValue(const char* name, const WINDOWPLACEMENT& value);
    bool SetTypedValue(const char* name, int value);
    bool SetTypedValue(const char* name, long value);
    bool SetTypedValue(const char* name, double value);
    // The first n bytes of a binary value; false when the read fails or the
    // value holds fewer bytes.
    bool GetBytes(const char* name, void* buffer, std::size_t n);
    bool SetBytes(const char* name, const void* data, std::size_t n);

    FILETIME GetLastWriteTime() const { return m_lastWriteTime; }
    DWORD GetLongestValueDataSize() const { return m_longestValueData; }

private:
    void ResetState();
    bool store(LONG code) {
        m_errorCode = code;
        return code == ERROR_SUCCESS;
    }
    bool invalid() { return store(ERROR_INVALID_PARAMETER); }
    template <class T>
    T getTyped(const char* name, const T& def);
    template <class T>
    bool setTyped(const char* name, const T& value);

    HKEY m_key = nullptr;
    HKEY m_rootKey = nullptr;
    LONG m_errorCode = 0;
    std::string m_className;
    std::string m_machineName;
    std::string m_keyName;
    std::string m_rootKeyName;
    DWORD m_subKeyCount = 0;
    DWORD m_valueCount = 0;
    DWORD m_longestSubKeyName = 0;
    DWORD m_longestClassName = 0;
    DWORD m_longestValueName = 0;
    DWORD m_longestValueData = 0;
    DWORD m_securityDescriptorSize = 0;
    FILETIME m_lastWriteTime;
};
