#pragma once
// The fixture of the tests that start the probe program (kostra_process_probe):
// its settings in the environment, a fresh folder for what it writes, and the
// message boxes counted afresh for each test. Its header is included bare
// ("ProbeFixture.h").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"
#include "win/msgbox.h"

namespace kostra::testing {

// Where the probe program lies beside the test programs.
inline const std::string kProbe = std::string(KOSTRA_BIN_DIR) + "/kostra_process_probe";

// Runs the probe program with its settings in the environment, in a fresh folder.
class ProbeProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KOSTRA_PROBE_OUT", m_dir.file("probe.out").c_str(), 1);
        unsetenv("KOSTRA_PROBE_EXIT");
        unsetenv("KOSTRA_PROBE_SLEEP_MS");
        win::test::ResetMessageBoxes();
    }
    void TearDown() override {
        unsetenv("KOSTRA_PROBE_OUT");
        unsetenv("KOSTRA_PROBE_EXIT");
        unsetenv("KOSTRA_PROBE_SLEEP_MS");
    }
    // What the probe wrote: its current directory, then its arguments.
    std::vector<std::string> probeReport() const {
        const std::string bytes = ReadFileBytes(m_dir.file("probe.out"));
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\0') {
                parts.push_back(bytes.substr(start, i - start));
                start = i + 1;
            }
        return parts;
    }
    TempDir m_dir;
};

}  // namespace kostra::testing
