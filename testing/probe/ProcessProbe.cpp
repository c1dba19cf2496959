// Started by the process tests. Writes its current directory and its
// arguments, each followed by a zero byte, to the file $KOSTRA_PROBE_OUT,
// sleeps $KOSTRA_PROBE_SLEEP_MS and ends with the exit code $KOSTRA_PROBE_EXIT.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    if (const char* out = std::getenv("KOSTRA_PROBE_OUT")) {
        if (std::FILE* f = std::fopen(out, "wb")) {
            char cwd[4096];
            if (::getcwd(cwd, sizeof cwd)) std::fwrite(cwd, 1, std::strlen(cwd) + 1, f);
            for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
            std::fclose(f);
        }
    }
    if (const char* ms = std::getenv("KOSTRA_PROBE_SLEEP_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    const char* code = std::getenv("KOSTRA_PROBE_EXIT");
    return code ? std::atoi(code) : 0;
}
