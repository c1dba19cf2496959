/*
 * Starts programs from a command line or an argument list and waits for them where asked. A
 * command line is split by SplitCommandLine, its program is looked up by findProgram, and
 * StartProcess spawns it and returns the process id. Whoever gets that id must see that it is
 * waited for: RunProcessAndWait does so at once, while RunProcess puts it on a list that the next
 * start clears of ended programs. CommandLineOf and QuoteCommandLineArgument build lines that
 * SplitCommandLine takes apart into the same arguments.
 */
#include "system/Process.h"
#include <filesystem>
#include "system/CRegistry.h"

#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "system/UserDialogue.h"
#include "winsys/paths.h"

extern char** environ;

namespace {

// Programs started without waiting are collected here and reaped later, so
// that no ended program lingers as a zombie.
std::vector<pid_t>& unreaped() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapEnded() {
    auto& pids = unreaped();
    for (auto it = pids.begin(); it != pids.end();) {
        int status = 0;
        const pid_t r = ::waitpid(*it, &status, WNOHANG);
        // 0 means still running, so the entry stays. A process id means it has just been collected
        // and -1 that it can't be waited for; both drop the entry.
        it = r == 0 ? it + 1 : pids.erase(it);
    }
}

bool isExecutableFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

bool endsWithExe(const std::string& name) {
    return name.size() > 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
}

// The file that runs for a program name; "" when there is none.
std::string findProgram(const std::string& name) {
    // A name ending in ".exe" is also tried without it, but second: "tool.exe" is looked for in
    // the whole search path before "tool" is.
    std::vector<std::string> names{name};
    if (endsWithExe(name)) names.push_back(name.substr(0, name.size() - 4));
    // A name with a separator is a path of its own and is not looked up in PATH.
    if (name.find_first_of("\\/") != std::string::npos) {
        for (const std::string& n : names)
            if (const std::string p = win::ToNativePath(n); isExecutableFile(p)) return p;
        return std::string();
    }
    const char* env = std::getenv("PATH");
    const std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    for (const std::string& n : names) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t cut = path.find(':', start);
            const std::string dir = path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
            // An empty entry in PATH, as between two colons, stands for the current directory.
            if (const std::string p = win::JoinPath(dir.empty() ? "." : dir, n); isExecutableFile(p)) return p;
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
    }
    return std::string();
}

void showError(int error) {
    if (error == 0) return;
    ScreenDialogue().TellUnder("Error", std::strerror(error), UserDialogue::Tone::Information);
}

int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A program ended by a signal reports 128 plus its number, as shells do: signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 0;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> args;
    std::size_t i = 0;
    const auto blank = [&](std::size_t k) { return k < line.size() && (line[k] == ' ' || line[k] == '\t'); };
    while (blank(i)) ++i;
    if (i >= line.size()) return args;

    // The program name: backslashes are path separators here, not escapes.
    std::string program;
    // A quoted name runs to the next quote, or to the end of the line when none follows; the
    // quotes themselves are dropped.
    if (line[i] == '"') {
        ++i;
        while (i < line.size() && line[i] != '"') program += line[i++];
        if (i < line.size()) ++i;
    } else {
        while (i < line.size() && !blank(i)) program += line[i++];
    }
    args.push_back(program);

    for (;;) {
        while (blank(i)) ++i;
        if (i >= line.size()) break;
        std::string arg;
        bool quoted = false;
        // Blanks end an argument only outside quotes, and quotes may open and close in its middle:
        // a" "b is one argument, and "" is an empty one that is still added.
        while (i < line.size() && (quoted || !blank(i))) {
            if (line[i] == '\\') {
                std::size_t n = 0;
                while (i < line.size() && line[i] == '\\') ++n, ++i;
                if (i < line.size() && line[i] == '"') {
                    // Before a quote, each pair of backslashes gives one. An odd one left over
                    // makes the quote literal, so three backslashes and a quote give one backslash
                    // and a quote; after an even number the quote is left for the next turn, where
                    // it opens or closes.
                    arg.append(n / 2, '\\');
                    if (n % 2) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(n, '\\');
                }
            } else if (line[i] == '"') {
                // Inside quotes, a doubled quote gives one literal quote and the quoted part goes
                // on.
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += line[i++];
            }
        }
        args.push_back(arg);
    }
    return args;
}

int StartProcess(const char* commandLine) {
    // Programs started by RunProcess are collected only here, so one that has ended stays on the
    // list until the next start.
    reapEnded();
    const std::vector<std::string> args = SplitCommandLine(commandLine ? commandLine : "");
    if (args.empty() || args[0].empty()) {
        showError(EINVAL);
        return -1;
    }
    const std::string program = findProgram(args[0]);
    if (program.empty()) {
        showError(ENOENT);
        return -1;
    }
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay unchanged until the spawn has
    // returned.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // The started program gets no handle of ours but the standard three.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    pid_t pid = -1;
    // The resolved path is what runs, while the program sees its name as it was written in the
    // command line.
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        showError(error);
        return -1;
    }
    return pid;
}

bool WaitForProcess(int pid, DWORD timeoutMs, int* exitCode) {
    int status = 0;
    if (timeoutMs == INFINITE) {
        pid_t r;
        // A signal arriving in this process can interrupt the wait, which is then simply repeated.
        do r = ::waitpid(pid, &status, 0);
        while (r < 0 && errno == EINTR);
        if (exitCode) *exitCode = r == pid ? exitCodeOf(status) : 0;
        return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // Any error but an interruption, such as a process already collected elsewhere, counts as
        // ended with code 0, as waiting longer could not succeed.
        if (r == pid || (r < 0 && errno != EINTR)) {
            if (exitCode) *exitCode = r == pid ? exitCodeOf(status) : 0;
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        // The deadline is checked after the poll, so a timeout of 0 still notices a program that
        // has already ended. On false the process stays uncollected and can be waited for again.
        if (now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - now,
                                                                                 std::chrono::milliseconds(5)));
    }
}

int RunProcess(const char* commandLine, int) {
    const int pid = StartProcess(commandLine);
    if (pid < 0) return 0;
    unreaped().push_back(pid);
    return 1;
}

int RunProcessAndWait(const char* commandLine, int) {
    const int pid = StartProcess(commandLine);
    if (pid < 0) return 0;
    // The caller gets 0 both for a program that ended with 0 and for one that did not start; in
    // the second case StartProcess has already shown the error.
    int code = 0;
    WaitForProcess(pid, INFINITE, &code);
    return code;
}

int RunProgramInFolder(const std::vector<std::string>& arguments, const std::string& folder, std::string& error) {
    error.clear();
    // The child changes its folder before the program is run, so a relative path would be looked
    // up from the new folder; only absolute ones are accepted.
    if (arguments.empty() || !std::filesystem::path(arguments.front()).is_absolute()) {
        error = std::strerror(ENOENT);
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, arguments.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        // Errors go back as text instead of being shown, and -1 marks a program that did not
        // start.
        error = std::strerror(failed);
        return -1;
    }
    int code = 0;
    WaitForProcess(pid, INFINITE, &code);
    return code;
}

std::string QuoteCommandLineArgument(const std::string& argument) {
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes matter only before a quote: there they are doubled and one more is added for
        // the quote, so one backslash and a quote become three backslashes and a quote. Elsewhere
        // they go out unchanged.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // The closing quote follows, so trailing backslashes are doubled to keep it from being read as
    // literal.
    out.append(2 * backslashes, '\\');
    return out + "\"";
}

std::string CommandLineOf(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    // The program name gets plain quotes, because SplitCommandLine takes backslashes in it
    // literally and ends it at the next quote.
    std::string line = "\"" + arguments.front() + "\"";
    for (std::size_t i = 1; i < arguments.size(); ++i) line += " " + QuoteCommandLineArgument(arguments[i]);
    return line;
}

std::string GetConfiguredProgram(const char* key, const char* value) {
    CRegistry reg;
    std::string program;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open(key, KEY_READ)) reg.GetStringValue(value, program);
    if (program.empty()) return {};
    const std::string native = win::ToNativePath(program);
    std::error_code ec;
    if (!std::filesystem::path(native).is_absolute() || !std::filesystem::is_regular_file(native, ec)) return {};
    using std::filesystem::perms;
    const perms mode = std::filesystem::status(native, ec).permissions();
    // One execute bit, whether for owner, group or others, is enough here; whether this user may
    // run the file is not tested.
    if ((mode & (perms::owner_exec | perms::group_exec | perms::others_exec)) == perms::none) return {};
    // A quote in the path would end the name early in a line built by CommandLineOf.
    if (native.find('"') != std::string::npos) return {};
    return native;
}
