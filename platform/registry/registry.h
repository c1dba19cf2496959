#pragma once
// The registry, kept in files: one XML file per root key in the folder
// "registry" of the settings folder (win::SettingsFolder). The calls are the
// Win32 ones the system uses, with their result codes; key and value names
// compare without regard to case, as on Windows.
#include <string>

#include "winsys/windef.h"

#define REGISTRY_API __attribute__((visibility("default")))

using REGSAM = DWORD;
using LSTATUS = LONG;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});
inline const HKEY HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003});
inline const HKEY HKEY_PERFORMANCE_DATA = reinterpret_cast<HKEY>(std::uintptr_t{0x80000004});
inline const HKEY HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(std::uintptr_t{0x80000005});
inline const HKEY HKEY_DYN_DATA = reinterpret_cast<HKEY>(std::uintptr_t{0x80000006});

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

REGISTRY_API LSTATUS RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM sam, HKEY* result);
REGISTRY_API LSTATUS RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, const char* className,
                                     DWORD options, REGSAM sam, const void* security, HKEY* result,
                                     DWORD* disposition);
REGISTRY_API LSTATUS RegCloseKey(HKEY key);
REGISTRY_API LSTATUS RegDeleteKeyA(HKEY key, const char* subKey);  // only a key without subkeys
REGISTRY_API LSTATUS RegDeleteValueA(HKEY key, const char* name);
REGISTRY_API LSTATUS RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                                      DWORD* size);
// A settings file may give a value's name more than once (a person's edit):
// the first is the value every call reads; the others are kept as the file
// gave them, written back with it, and dropped when the value is set or
// deleted. This gives the index-th of them (from 0) as RegQueryValueExA
// gives a value; ERROR_NO_MORE_ITEMS after the last (at once for a name
// given once).
REGISTRY_API LSTATUS RegQueryDoubledValueA(HKEY key, const char* name, DWORD index, DWORD* type, BYTE* data,
                                           DWORD* size);
REGISTRY_API LSTATUS RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                                    DWORD size);
REGISTRY_API LSTATUS RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved,
                                   char* className, DWORD* classSize, FILETIME* lastWrite);
REGISTRY_API LSTATUS RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved,
                                   DWORD* type, BYTE* data, DWORD* dataSize);
REGISTRY_API LSTATUS RegQueryInfoKeyA(HKEY key, char* className, DWORD* classSize, DWORD* reserved,
                                      DWORD* subKeys, DWORD* maxSubKeyLen, DWORD* maxClassLen, DWORD* values,
                                      DWORD* maxValueNameLen, DWORD* maxValueLen, DWORD* securityDescriptor,
                                      FILETIME* lastWrite);
REGISTRY_API LSTATUS RegFlushKey(HKEY key);
// Only the local machine's registry is here: a machine name other than this
// computer's gives ERROR_BAD_NETPATH.
REGISTRY_API LSTATUS RegConnectRegistryA(const char* machine, HKEY key, HKEY* result);
// Hive files are files of the same form as the root-key files.
REGISTRY_API LSTATUS RegSaveKeyA(HKEY key, const char* file, const void* security);
REGISTRY_API LSTATUS RegRestoreKeyA(HKEY key, const char* file, DWORD flags);
REGISTRY_API LSTATUS RegLoadKeyA(HKEY key, const char* subKey, const char* file);
REGISTRY_API LSTATUS RegUnLoadKeyA(HKEY key, const char* subKey);
// Replaces what the key (subKey below key; "" the key itself) holds by the
// hive file newFile after saving its present content to oldFile; the file the
// key is kept in (its root key's, or its hive's) is written at once, so the key
// reads the new content right away. Nothing changes when newFile cannot be
// read (ERROR_FILE_NOT_FOUND), oldFile exists already (183,
// ERROR_ALREADY_EXISTS) or cannot be written (ERROR_CANTWRITE).
REGISTRY_API LSTATUS RegReplaceKeyA(HKEY key, const char* subKey, const char* newFile, const char* oldFile);
// Key security is not kept in files: ERROR_CALL_NOT_IMPLEMENTED.
REGISTRY_API LSTATUS RegGetKeySecurity(HKEY key, DWORD info, void* descriptor, DWORD* size);
REGISTRY_API LSTATUS RegSetKeySecurity(HKEY key, DWORD info, const void* descriptor);
// What a change notification watches (the filter's bits).
constexpr DWORD REG_NOTIFY_CHANGE_NAME = 0x1;        // subkeys added or deleted
constexpr DWORD REG_NOTIFY_CHANGE_ATTRIBUTES = 0x2;
constexpr DWORD REG_NOTIFY_CHANGE_LAST_SET = 0x4;    // values set or deleted
constexpr DWORD REG_NOTIFY_CHANGE_SECURITY = 0x8;
// Waits until the key changes in a way the filter names (with watchSubtree
// also a key below it), made by another thread of the process. Every change
// counts up a change counter; the waiting call returns once a change it
// watches has been counted after it began. There are no event objects here:
// an asynchronous request gives ERROR_CALL_NOT_IMPLEMENTED, an empty filter
// ERROR_INVALID_PARAMETER.
REGISTRY_API LSTATUS RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE event,
                                             BOOL asynchronous);
// The number of changes counted so far (for tests and waiting callers).
REGISTRY_API unsigned long RegChangeCount();

// This computer's name (gethostname); what GetComputerNameA gives.
REGISTRY_API std::string GetLocalComputerName();

namespace registry::test {
// Forgets what was read, so the next call reads the files of the current
// settings folder again.
REGISTRY_API void Reload();
// Calls of RegNotifyChangeKeyValue waiting at present.
REGISTRY_API int WaitingCalls();
}  // namespace registry::test
