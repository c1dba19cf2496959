#include "filetransfer/InternetTransfer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "helpers/FileHelpers.h"
#include "inet/inet.h"
#include "winsys/paths.h"

namespace {

// Time-outs of a download session: connect, receive and send.
constexpr int kDownloadTimeout_ms = 20000;
// Block size of the copies made here.
constexpr std::size_t kBlock = 8192;

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::string TrimBlanks(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

inet::Session DownloadSession() {
    inet::Session session;
    session.agent = "InternetSession";
    session.connect_ms = session.receive_ms = session.send_ms = kDownloadTimeout_ms;
    return session;
}

inet::Server FtpServer(const inet::Url& url, const std::string& user, const std::string& password) {
    inet::Server server;
    server.host = url.server;
    server.port = 21;  // FTP always on its own port
    server.user = user;
    server.password = password;
    return server;
}

// A download in progress: writes into a file beside the target that is
// moved into place by Commit and removed otherwise.
class PartFile {
public:
    explicit PartFile(const std::string& target) : m_target(win::ToNativePath(target)), m_part(m_target + ".part") {}
    ~PartFile() {
        Close();
        if (!m_committed) std::remove(m_part.c_str());
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    bool Open() {
        m_file = std::fopen(m_part.c_str(), "wb");
        return m_file != nullptr;
    }
    bool Write(const char* data, std::size_t size) {
        for (std::size_t done = 0; done < size;) {  // in blocks of at most 8 kB
            const std::size_t block = std::min(kBlock, size - done);
            if (std::fwrite(data + done, 1, block, m_file) != block) return false;
            done += block;
        }
        return true;
    }
    bool Commit() {
        if (!Close()) return false;
        std::error_code error;
        std::filesystem::rename(m_part, m_target, error);
        m_committed = !error;
        return m_committed;
    }

private:
    bool Close() {
        if (!m_file) return true;
        const bool ok = std::fclose(m_file) == 0;
        m_file = nullptr;
        return ok;
    }

    std::string m_target;
    std::string m_part;
    std::FILE* m_file = nullptr;
    bool m_committed = false;
};

// Steps 1 to 3 of every download: tidy both texts, parse the URL (a "%20" in
// its path becomes a blank) and check the service.
bool PrepareDownload(std::string& url, std::string& localPath, int service, inet::Url& parsed) {
    url = NormaliseUrl(url);
    localPath = NormaliseLocalPath(localPath);
    if (!inet::ParseUrl(url, parsed)) return false;
    parsed.object = ReplaceAll(parsed.object, "%20", " ");
    return parsed.service == service;
}

bool MakeLocalFolder(const std::string& localPath) {
    const std::string folder = GetFolderOfPath(localPath);
    return folder.empty() || CreateFolderPath(folder);
}

bool FtpFetch(std::string url, std::string localPath, const std::string& user, const std::string& password,
              bool textMode) {
    inet::Url parsed;
    if (!PrepareDownload(url, localPath, inet::kServiceFtp, parsed)) return false;
    if (!MakeLocalFolder(localPath)) return false;
    PartFile part(localPath);
    if (!part.Open()) return false;
    const inet::Result result = inet::FtpRead(DownloadSession(), FtpServer(parsed, user, password), parsed.object,
                                              textMode, [&](const char* data, std::size_t size) {
                                                  return part.Write(data, size);
                                              });
    return result.ok && part.Commit();
}

}  // namespace

std::string NormaliseUrl(std::string text) {
    if (StartsWithNoCase(text, "ftp.")) text = "ftp://" + text;
    if (StartsWithNoCase(text, "www.")) text = "http://" + text;
    inet::Url url;
    inet::ParseUrl(text, url);
    std::string joined = url.server + url.object;
    if (joined.empty()) joined = text;
    if (url.service == inet::kServiceHttp) joined = "http://" + joined;
    if (url.service == inet::kServiceFtp) joined = "ftp://" + joined;
    joined = ReplaceAll(joined, "%5C", "\\");
    joined = ReplaceAll(joined, "%20", " ");
    joined = ReplaceAll(joined, "\\", "/");
    return TrimBlanks(joined);
}

std::string NormaliseLocalPath(std::string text) {
    inet::Url url;
    inet::ParseUrl(text, url);
    std::string path = url.object.empty() ? text : url.object;
    path = ReplaceAll(path, "%5C", "\\");
    path = ReplaceAll(path, "%20", " ");
    path = ReplaceAll(path, "\\\\", "\\");
    return TrimBlanks(path);
}

bool DownloadFile(std::string url, std::string localPath, std::string user, std::string password, bool textMode) {
    inet::Url parsed;
    if (!inet::ParseUrl(NormaliseUrl(url), parsed)) return false;
    if (parsed.service == inet::kServiceFtp) return FtpDownload(url, localPath, user, password, textMode);
    if (parsed.service == inet::kServiceHttp) return HttpDownload(url, localPath);
    return false;
}

bool FtpDownload(std::string url, std::string localPath, std::string user, std::string password, bool textMode) {
    return FtpFetch(std::move(url), std::move(localPath), user, password, textMode);
}

bool FtpDownloadStream(std::string url, std::string localPath, std::string user, std::string password,
                       bool textMode) {
    return FtpFetch(std::move(url), std::move(localPath), user, password, textMode);
}

bool HttpDownload(std::string url, std::string localPath) {
    inet::Url parsed;
    if (!PrepareDownload(url, localPath, inet::kServiceHttp, parsed)) return false;
    if (!MakeLocalFolder(localPath)) return false;
    PartFile part(localPath);
    if (!part.Open()) return false;
    inet::Server server;
    server.host = parsed.server;
    server.port = parsed.port;  // the scheme's default: the normalised URL carries none
    const inet::Result result = inet::HttpGet(DownloadSession(), server, parsed.object.empty() ? "/" : parsed.object,
                                              [&](const char* data, std::size_t size) {
                                                  return part.Write(data, size);
                                              });
    // A server's error page is no download.
    if (!result.ok || result.status < 200 || result.status > 299) return false;
    return part.Commit();
}

bool FtpUpload(std::string localPath, std::string url, std::string user, std::string password, bool textMode) {
    url = NormaliseUrl(url);
    localPath = NormaliseLocalPath(localPath);
    inet::Url parsed;
    if (!inet::ParseUrl(url, parsed)) return false;  // not "true without a transfer": nothing was stored
    if (parsed.service != inet::kServiceFtp) return false;
    const std::string remote = NormaliseLocalPath(url);
    std::string folder = GetFolderOfPath(remote);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (folder == "/" || folder == "\\") folder.clear();
    inet::Session session;
    session.agent = "FTP-Session";
    session.reload = true;
    const inet::Result result =
        inet::FtpStore(session, FtpServer(parsed, user, password), win::ToNativePath(localPath), remote, textMode,
                       folder);
    return result.ok;
}
