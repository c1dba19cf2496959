#pragma once
// What every fuzz target shares. Each process works in a folder of its own,
// made before the libraries' static objects are built, with its own settings
// folder (so no run touches a user's settings) and the installation root
// given to the build unless KOSTRA_ROOT names another.
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

// The process's work folder; removed when the process ends normally.
const std::string& WorkFolder();

// Call at the start of every input: forgets the message boxes shown so far.
void BeginInput();

// Writes the bytes into WorkFolder()/name, making folders on the way (an
// existing file is replaced); returns the full path.
std::string WriteFile(const std::string& name, std::string_view bytes);
std::string ReadFile(const std::string& path);
// Removes WorkFolder()/name with everything below it.
void Remove(const std::string& name);

// Every file and folder below a folder with its bytes ("" for folders): two
// snapshots differ when anything was written, created or removed.
std::map<std::string, std::string> Snapshot(const std::string& folder);

// A property did not hold: says which and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

}  // namespace fuzz

#define FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : ::fuzz::Fail(__FILE__, __LINE__, #condition))
