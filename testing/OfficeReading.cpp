/*
 * Turns a report into a PDF, page pictures and plain text by running outside programs through the
 * shell. ReadWithOffice looks for the programs with Installed before using them: a missing one
 * sets skip and returns early, while one that runs and fails is recorded as a test failure without
 * stopping the reading.
 */
#include "OfficeReading.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "PictureFolder.h"

namespace kostra::testing {

namespace {

bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

std::string RunCommand(const std::string& command, int* status) {
    std::string out;
    *status = -1;
    // When no pipe can be opened, status stays -1 and the output empty.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    *status = WEXITSTATUS(pclose(p));
    return out;
}

OfficeReading ReadWithOffice(const std::string& report, const TempDir& folder, const std::string& name) {
    OfficeReading reading;
    if (!Installed("soffice")) {
        reading.skip = "LibreOffice is not installed";
        return reading;
    }
    int status = -1;
    const std::string log =
        RunCommand("HOME='" + folder.path() + "' soffice -env:UserInstallation=file://" + folder.path() +
                       "/profile --headless --convert-to pdf --outdir '" + folder.path() + "' '" + report + "'",
                   &status);
    // LibreOffice names the PDF after the report; the reading keeps it under its own name.
    reading.pdf = folder.file(name + ".pdf");
    // For the report /data/b.rtf and the name x, b.pdf becomes x.pdf.
    const std::string converted = folder.file(std::filesystem::path(report).stem().string() + ".pdf");
    if (converted != reading.pdf) {
        std::error_code ec;
        std::filesystem::rename(converted, reading.pdf, ec);
    }
    EXPECT_EQ(status, 0) << log;
    // A PDF that cannot be read comes back empty; rfind then gives npos and the check fails.
    EXPECT_EQ(ReadFileBytes(reading.pdf).rfind("%PDF", 0), 0u) << log;

    if (!Installed("pdftoppm") || !Installed("pdftotext")) {
        // The PDF's path is already set here, although skip is filled.
        reading.skip = "poppler-utils are not installed";
        return reading;
    }
    RunCommand("pdftoppm -r 60 -png '" + reading.pdf + "' '" + PicturePath(name) + "'", &status);
    EXPECT_EQ(status, 0);
    const std::string text = folder.file(name + ".txt");
    RunCommand("pdftotext -enc UTF-8 '" + reading.pdf + "' '" + text + "'", &status);
    EXPECT_EQ(status, 0);
    reading.text = ReadFileBytes(text);
    return reading;
}

}  // namespace kostra::testing
