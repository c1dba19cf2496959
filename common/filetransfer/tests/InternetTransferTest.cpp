// Transfers against HTTP and FTP servers the tests start on 127.0.0.1; the
// names in the URLs are sent there by the client's test map, so no other
// host is ever asked.
#include "filetransfer/InternetTransfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "LocalServers.h"
#include "TempDir.h"
#include "inet/inet.h"

namespace {

namespace fs = std::filesystem;
using kostra::testing::LocalFtpServer;
using kostra::testing::LocalHttpServer;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class InternetTransferTest : public ::testing::Test {
protected:
    void SetUp() override { inet::test::Reset(); }
    void TearDown() override { inet::test::Reset(); }
    kostra::testing::TempDir dir;
};

}  // namespace

TEST(InternetTransfer, NormalisesUrlsAndLocalPaths) {
    struct Case {
        const char* text;
        const char* url;
        const char* local;
    };
    const Case cases[] = {
        {"www.example.de/Ordner%20A/plan.pdf", "http://www.example.de/Ordner A/plan.pdf",
         "www.example.de/Ordner A/plan.pdf"},
        {"FTP.example.de\\pub\\daten.txt", "ftp://FTP.example.de/pub/daten.txt", "FTP.example.de\\pub\\daten.txt"},
        {"http://user:geheim@www.example.de:8080/a.txt", "http://www.example.de/a.txt", "/a.txt"},
        {"https://www.example.de/a.txt", "www.example.de/a.txt", "/a.txt"},
        {"ftp://ftp.example.de/a%5Cb.txt", "ftp://ftp.example.de/a/b.txt", "/a\\b.txt"},
        {"  C:\\\\Projekte\\\\Pos%201.qvx", "C://Projekte//Pos 1.qvx", "C:\\Projekte\\Pos 1.qvx"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NormaliseUrl(c.text), c.url);
        EXPECT_EQ(NormaliseLocalPath(c.text), c.local);
    }
}

TEST(InternetTransfer, RefusesWhatIsNoFtpOrHttpUrl) {
    kostra::testing::TempDir dir;
    const std::string target = dir.path() + "/x.txt";
    EXPECT_FALSE(DownloadFile("kein url", target, "", "", false));
    EXPECT_FALSE(DownloadFile("https://www.example.de/x.txt", target, "", "", false));
    EXPECT_FALSE(DownloadFile("gopher://example.de/x.txt", target, "", "", false));
    EXPECT_FALSE(HttpDownload("ftp://ftp.example.de/x.txt", target));
    EXPECT_FALSE(FtpDownload("http://www.example.de/x.txt", target, "", "", false));
    EXPECT_FALSE(FtpUpload(target, "kein url", "", "", false));  // nothing stored: false
    EXPECT_FALSE(FtpUpload(target, "http://www.example.de/x.txt", "", "", false));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(InternetTransferTest, HttpDownloadsIntoANewFolderAndKeepsTheFileOnAnErrorPage) {
    LocalHttpServer server;
    inet::test::MapToLocalPort("www.example.de", 80, server.Port());
    server.Set("/daten/plan%201.txt", {200, "Inhalt\r\nzweite Zeile"});
    const std::string target = dir.path() + "/neu/tief/plan.txt";
    EXPECT_TRUE(DownloadFile("www.example.de/daten/plan%201.txt", target, "", "", false));
    EXPECT_EQ(ReadFile(target), "Inhalt\r\nzweite Zeile");
    EXPECT_EQ(server.Requests().back(), "GET /daten/plan%201.txt HTTP/1.1");
    EXPECT_TRUE(Contains(server.LastHeaders(), "Cache-Control: no-cache"));
    EXPECT_TRUE(Contains(server.LastHeaders(), "User-Agent: InternetSession"));

    // A missing file answers with an error page: false, and the old file stays.
    EXPECT_FALSE(HttpDownload("http://www.example.de/fehlt.txt", target));
    server.Set("/fehler.txt", {500, "kaputt"});
    EXPECT_FALSE(HttpDownload("http://www.example.de/fehler.txt", target));
    EXPECT_EQ(ReadFile(target), "Inhalt\r\nzweite Zeile");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() + "/neu/tief"), fs::directory_iterator()), 1);
}

TEST_F(InternetTransferTest, FtpDownloadsInTheModeAskedForWithOrWithoutLogin) {
    const std::string root = dir.path() + "/server";
    WriteFile(root + "/pub/daten.txt", "Zeile 1\nZeile 2\n");
    LocalFtpServer server(root, "kostra", "geheim", true);
    inet::test::MapToLocalPort("ftp.example.de", 21, server.Port());

    const std::string a = dir.path() + "/neu/a/daten.txt";
    EXPECT_TRUE(DownloadFile("ftp.example.de/pub/daten.txt", a, "kostra", "geheim", true));
    EXPECT_EQ(ReadFile(a), "Zeile 1\nZeile 2\n");
    std::vector<std::string> seen = server.Requests();
    EXPECT_TRUE(Contains(seen, "USER kostra"));
    EXPECT_TRUE(Contains(seen, "TYPE A"));
    EXPECT_TRUE(Contains(seen, "PASV"));

    const std::string b = dir.path() + "/neu/b/daten.txt";
    EXPECT_TRUE(FtpDownloadStream("ftp://ftp.example.de/pub/daten.txt", b, "", "", false));  // anonymous
    EXPECT_EQ(ReadFile(b), "Zeile 1\nZeile 2\n");
    seen = server.Requests();
    EXPECT_TRUE(Contains(seen, "USER anonymous"));
    EXPECT_EQ(std::string(seen.back()).substr(0, 4), "QUIT");
    EXPECT_TRUE(Contains(seen, "TYPE I"));
}

TEST_F(InternetTransferTest, FtpFailuresAnswerFalseAndLeaveTheTargetAlone) {
    const std::string root = dir.path() + "/server";
    WriteFile(root + "/pub/daten.txt", "neu");
    LocalFtpServer server(root, "kostra", "geheim", false);
    inet::test::MapToLocalPort("ftp.example.de", 21, server.Port());
    const std::string target = dir.path() + "/ziel.txt";
    WriteFile(target, "alt");

    EXPECT_FALSE(FtpDownload("ftp://ftp.example.de/pub/daten.txt", target, "kostra", "falsch", false));
    EXPECT_FALSE(FtpDownload("ftp://ftp.example.de/pub/fehlt.txt", target, "kostra", "geheim", false));
    EXPECT_FALSE(FtpDownloadStream("ftp://ftp.example.de/pub/fehlt.txt", target, "kostra", "geheim", false));
    EXPECT_EQ(ReadFile(target), "alt");
    EXPECT_FALSE(fs::exists(target + ".part"));
}

TEST_F(InternetTransferTest, AnUploadCreatesItsFolder) {
    const std::string root = dir.path() + "/server";
    fs::create_directories(root + "/pub");
    LocalFtpServer server(root, "kostra", "geheim", false);
    inet::test::MapToLocalPort("ftp.example.de", 21, server.Port());
    const std::string local = dir.path() + "/pos.qvx";
    WriteFile(local, "<position/>");

    EXPECT_TRUE(FtpUpload(local, "ftp://ftp.example.de/pub/neu/pos.qvx", "kostra", "geheim", false));
    EXPECT_EQ(ReadFile(root + "/pub/neu/pos.qvx"), "<position/>");
    const std::vector<std::string> seen = server.Requests();
    EXPECT_TRUE(Contains(seen, "MKD /pub/neu"));
    EXPECT_TRUE(Contains(seen, "TYPE I"));
    // The folder exists now: the refused MKD is ignored and the file replaced.
    WriteFile(local, "<position v=\"2\"/>");
    EXPECT_TRUE(FtpUpload(local, "ftp://ftp.example.de/pub/neu/pos.qvx", "kostra", "geheim", true));
    EXPECT_EQ(ReadFile(root + "/pub/neu/pos.qvx"), "<position v=\"2\"/>");
    EXPECT_TRUE(Contains(server.Requests(), "TYPE A"));

    EXPECT_FALSE(FtpUpload(local, "ftp://ftp.example.de/pub/neu/pos.qvx", "kostra", "falsch", false));
    EXPECT_FALSE(FtpUpload(dir.path() + "/fehlt.qvx", "ftp://ftp.example.de/pub/x.qvx", "kostra", "geheim", false));
}

TEST_F(InternetTransferTest, AStalledServerTimesOut) {
    LocalHttpServer http;
    http.Stall();
    LocalFtpServer ftp(dir.path(), "kostra", "geheim", true);
    ftp.Stall();
    inet::test::MapToLocalPort("www.example.de", 80, http.Port());
    inet::test::MapToLocalPort("ftp.example.de", 21, ftp.Port());
    inet::test::LimitTimeouts(300);  // in place of 20 s
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(HttpDownload("http://www.example.de/x.txt", dir.path() + "/x.txt"));
    EXPECT_FALSE(FtpDownload("ftp://ftp.example.de/x.txt", dir.path() + "/y.txt", "", "", false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_FALSE(fs::exists(dir.path() + "/x.txt"));
}
