#pragma once
// Loading libraries by name, as the host and the calculation routines do:
// "DlgRova.dll" names the shared library DlgRova.so next to the host program
// (or in a folder of $KOSTRA_MODULE_PATH). Also the table of routines the host
// offers by address.
#include <string>
#include <string_view>

#include "winsys/windef.h"

WIN_API HMODULE LoadLibrary(std::string_view name);  // null on failure; see win::LastLoadError
WIN_API void* GetProcAddress(HMODULE module, std::string_view name);
WIN_API BOOL FreeLibrary(HMODULE module);
// Full path of the module's file; the running program for a null module.
WIN_API std::string GetModuleFileName(HMODULE module);

namespace win {

// The loader's text for the last failed LoadLibrary or GetProcAddress.
WIN_API std::string LastLoadError();
// The file a library name resolves to ("" when none is found).
WIN_API std::string FindLibraryFile(std::string_view name);
// Number of libraries currently loaded through LoadLibrary.
WIN_API int LoadedLibraryCount();

// Routines the host program offers to modules by address. A program record
// may name a host routine by its address as text; only an address registered
// here is ever called.
WIN_API void RegisterHostRoutine(const void* routine);
WIN_API bool IsHostRoutine(const void* routine);

namespace test {
// Takes a routine a test registered out of the table again.
WIN_API void ForgetHostRoutine(const void* routine);
}  // namespace test

}  // namespace win
