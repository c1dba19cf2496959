// The host on the module's two examples: "kostra calc" calculates each, the
// report is the golden one with the sketch in its input table at 6 x 6 cm
// (the metafile's bytes compared as the drawing they play back to), and
// LibreOffice reads it and shows the sketch on its first page; a position
// the module refuses makes the host fail with the module's message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "EmfPlayer.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "draw/Pictures.h"

using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    *status = WEXITSTATUS(pclose(p));
    return out;
}

class PexaExamples : public ::testing::TestWithParam<const char*> {};

// The report with the hexadecimal bytes of its one picture replaced by their
// count; the bytes go to picture.
std::string withoutPictureBytes(const std::string& rtf, std::vector<unsigned char>& picture) {
    const std::size_t pict = rtf.find("{\\pict");
    if (pict == std::string::npos) return rtf;
    const std::size_t data = rtf.find('\n', pict);
    const std::size_t end = rtf.find('}', data);
    picture.clear();
    std::string hex;
    for (std::size_t i = data; i < end; ++i)
        if (rtf[i] != '\n') hex += rtf[i];
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        picture.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return rtf.substr(0, data) + "\n[" + std::to_string(picture.size()) + " bytes]" + rtf.substr(end);
}

}  // namespace

TEST_P(PexaExamples, HostCalculatesTheExample) {
    const std::string name = GetParam();
    TempDir dir;
    const std::string pos = dir.file(name + ".qvx");
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/" + name + ".qvx", pos);
    int status = -1;
    const std::string out = run(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
    EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box
    const std::string report = dir.file(name + ".rtf");
    std::vector<unsigned char> emf;
    const std::string rtf = withoutPictureBytes(ReadFileBytes(report), emf);
    EXPECT_TRUE(MatchesGolden(rtf, std::string(KOSTRA_TEST_DATA) + "/" + name + ".golden.rtf"));
    // The input table's second cell: the sketch, centred, 6 x 6 cm.
    EXPECT_NE(rtf.find("\\qc {\\pict\\emfblip\\picw"), std::string::npos);
    EXPECT_NE(rtf.find("\\picwgoal3402\\pichgoal3402"), std::string::npos);
    const kostra::testing::EmfPlayback sketch = kostra::testing::PlayEmf(emf);
    ASSERT_TRUE(sketch.ok) << sketch.error;
    EXPECT_TRUE(MatchesGolden(sketch.picture.Dump(), std::string(KOSTRA_TEST_DATA) + "/" + name + ".skizze.txt"));
    draw::Recording shown = sketch.picture;
    shown.SetSize(241, 241);
    EXPECT_TRUE(draw::WritePng(shown, PicturePath(name + "_skizze.png")));

    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir pdf;
    const std::string log = run("HOME='" + pdf.path() + "' soffice -env:UserInstallation=file://" + pdf.path() +
                                    "/profile --headless --convert-to pdf --outdir '" + pdf.path() + "' '" + report + "'",
                                &status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(ReadFileBytes(pdf.file(name + ".pdf")).rfind("%PDF", 0), 0u) << log;
    // The first page as a picture, for a person to see the sketch in the table.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) return;
    const std::string page = PicturePath(name + "_seite1");
    run("pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + pdf.file(name + ".pdf") + "' '" + page + "'", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFileBytes(page + ".png").rfind("\x89PNG", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Examples, PexaExamples, ::testing::Values("innenstuetze", "randstuetze"));

TEST(PexaHost, ARefusedPositionFailsWithTheModulesMessage) {
    TempDir dir;
    std::string xml = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/randstuetze.qvx");
    const std::string key = "Plattendicke=\"25\"";
    xml.replace(xml.find(key), key.size(), "Plattendicke=\"0\"");
    const std::string pos = dir.write("kaputt.qvx", xml);
    int status = -1;
    const std::string out = run(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Die Plattendicke 0.00 cm muss größer als 0 sein."), std::string::npos) << out;
    EXPECT_NE(out.find("wurde nicht gerechnet"), std::string::npos) << out;
    EXPECT_EQ(ReadFileBytes(pos), xml);
    EXPECT_FALSE(std::filesystem::exists(dir.file("kaputt.rtf")));
}
