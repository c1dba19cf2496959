/*
 * Runs FTP downloads, FTP uploads and HTTP GETs through libcurl, and splits URL text into its
 * parts. Each transfer builds one Easy, which takes over the session's and server's settings, adds
 * the options of its own kind and then blocks in Perform; downloaded bytes go to the caller's sink
 * as they arrive. Process-wide test settings can send a host and port to the local machine and cap
 * the waits. They are read while an Easy is constructed, so they must be set before the transfer
 * starts.
 */
#include "inet/inet.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace inet {

namespace {

// The key is the lower-cased host with its port, so lookups ignore the case of the host. A limit
// of 0 means no cap.
struct TestSettings {
    std::map<std::pair<std::string, unsigned short>, unsigned short> localPorts;
    int limit_ms = 0;
};

TestSettings& Settings() {
    static TestSettings settings;
    return settings;
}

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global setup must be finished before the first handle is made; call_once makes
    // threads that start together wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

unsigned short DefaultPort(int service) {
    switch (service) {
        case kServiceFtp: return 21;
        case kServiceHttp: return 80;
        case kServiceHttps: return 443;
        default: return 0;
    }
}

// Percent-encodes a path for a URL, keeping "/" as separator ("\" becomes "/").
std::string EncodePath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '/') {
            out += '/';
        } else if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            // High and low half of the byte as hex digits: a space (0x20) becomes "%20". A "%" is
            // encoded as well, to "%25", so paths must come in unencoded.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string MakeUrl(const char* scheme, const Server& server, const std::string& path, bool ftp) {
    std::string url = std::string(scheme) + "://" + server.host + ":" + std::to_string(server.port) + "/";
    std::string rest = path;
    if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) {
        rest.erase(0, 1);
        if (ftp) url += "%2F";  // an absolute path on the FTP server
    }
    return url + EncodePath(rest);
}

// Zero or less stands for "no limit asked for", which a cap must also replace: with a cap of 500,
// both 0 and 2000 become 500 and 200 stays. Without a cap the value passes unchanged.
int Limit(int ms) {
    const int limit = Settings().limit_ms;
    if (limit > 0 && (ms <= 0 || ms > limit)) return limit;
    return ms;
}

// Watches the transfer: no byte moved for longer than the wait allowed ends it.
struct Watch {
    int wait_ms = 0;
    // No real byte count is -1, so the first progress call always counts as movement and starts
    // the idle clock afresh.
    curl_off_t seen = -1;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
};

int OnProgress(void* data, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    (void)dltotal;
    (void)ultotal;
    auto* watch = static_cast<Watch*>(data);
    // Both directions are added up, so one watch serves downloads and uploads.
    const curl_off_t moved = dlnow + ulnow;
    const auto now = std::chrono::steady_clock::now();
    if (moved != watch->seen) {
        watch->seen = moved;
        watch->since = now;
        return 0;
    }
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - watch->since).count();
    // A non-zero return makes libcurl abort the transfer, which Perform then reports as a failure.
    return watch->wait_ms > 0 && idle > watch->wait_ms ? 1 : 0;
}

size_t OnData(char* data, size_t size, size_t count, void* user) {
    const Sink& sink = *static_cast<const Sink*>(user);
    const size_t bytes = size * count;
    // Reporting fewer bytes than were delivered tells libcurl to stop, so a sink ends the download
    // by returning false.
    return sink(data, bytes) ? bytes : 0;
}

// Owns one libcurl handle and the lists it refers to. The handle holds pointers to m_watch and
// m_error inside this object, so it can be neither copied nor moved. If no handle could be made,
// get() is null and Perform fails with "no client".
class Easy {
public:
    Easy(const Session& session, const Server& server) {
        GlobalInit();
        m_curl = curl_easy_init();
        if (!m_curl) return;
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp,http");
        curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http");
        curl_easy_setopt(m_curl, CURLOPT_USERAGENT, session.agent.c_str());
        const int connect = Limit(session.connect_ms);
        if (connect > 0) curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect));
        // The longer of the two waits applies, since the watch does not tell receiving from
        // sending.
        m_watch.wait_ms = Limit(std::max(session.receive_ms, session.send_ms));
        if (m_watch.wait_ms > 0) {
            // libcurl calls the progress function only when this option is off.
            curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &m_watch);
            // This option takes whole seconds, so the wait is rounded up: 1500 ms gives 2, and 1
            // ms gives 1 rather than 0.
            curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>((m_watch.wait_ms + 999) / 1000));
        }
        if (!server.user.empty()) curl_easy_setopt(m_curl, CURLOPT_USERNAME, server.user.c_str());
        if (!server.user.empty() && !server.password.empty())
            curl_easy_setopt(m_curl, CURLOPT_PASSWORD, server.password.c_str());
        const auto mapped = Settings().localPorts.find({Lower(server.host), server.port});
        if (mapped != Settings().localPorts.end()) {
            // The form is host:port:target:targetport. Only the connection is diverted; the URL
            // and the Host header keep the original name. Proxies are switched off below so that
            // the connection goes straight to the local port.
            const std::string to = server.host + ":" + std::to_string(server.port) + ":127.0.0.1:" +
                                   std::to_string(mapped->second);
            m_connectTo = curl_slist_append(nullptr, to.c_str());
            curl_easy_setopt(m_curl, CURLOPT_CONNECT_TO, m_connectTo);
            curl_easy_setopt(m_curl, CURLOPT_NOPROXY, "*");
        }
        curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    }
    ~Easy() {
        // The handle goes first because it still refers to the lists; freeing a null list does
        // nothing.
        if (m_curl) curl_easy_cleanup(m_curl);
        curl_slist_free_all(m_connectTo);
        curl_slist_free_all(m_headers);
        curl_slist_free_all(m_quote);
    }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* get() const { return m_curl; }
    // Appending copies the text, so callers may pass temporaries; the head is stored again because
    // the first append creates it.
    void AddHeader(const char* header) { m_headers = curl_slist_append(m_headers, header); }
    void AddQuote(const std::string& command) { m_quote = curl_slist_append(m_quote, command.c_str()); }

    Result Perform() {
        Result result;
        if (!m_curl) {
            result.error = "no client";
            return result;
        }
        if (m_headers) curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
        if (m_quote) curl_easy_setopt(m_curl, CURLOPT_QUOTE, m_quote);
        const CURLcode code = curl_easy_perform(m_curl);
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &result.status);
        // ok means that the transfer itself completed. An HTTP error page such as 404 still gives
        // ok with status 404, so callers must look at both; status stays 0 when no response came.
        result.ok = code == CURLE_OK;
        // The buffer holds the more detailed message but can be empty, in which case the general
        // text for the code is used.
        if (!result.ok) result.error = m_error[0] ? m_error : curl_easy_strerror(code);
        return result;
    }

private:
    CURL* m_curl = nullptr;
    curl_slist* m_connectTo = nullptr;
    curl_slist* m_headers = nullptr;
    curl_slist* m_quote = nullptr;
    Watch m_watch;
    char m_error[CURL_ERROR_SIZE] = {};
};

void SetFtpOptions(CURL* curl, bool ascii) {
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);  // plain PASV
    // Changes to the file's folder with a single CWD instead of one for each path level.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, ascii ? 1L : 0L);
}

}  // namespace

bool ParseUrl(const std::string& text, Url& out) {
    out = Url();
    const size_t scheme = text.find("://");
    if (scheme == std::string::npos || scheme == 0) return false;
    const std::string name = Lower(text.substr(0, scheme));
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    Url url;
    url.service = name == "ftp" ? kServiceFtp : name == "http" ? kServiceHttp : name == "https" ? kServiceHttps
                                                                                                : kServiceOther;
    const size_t begin = scheme + 3;
    // Either slash ends the authority, and the object keeps it as its first character; without one
    // the object is empty.
    size_t end = text.find_first_of("/\\", begin);
    if (end == std::string::npos) end = text.size();
    std::string authority = text.substr(begin, end - begin);
    url.object = text.substr(end);
    // The last "@" separates the server, so "u:p@q@h" gives the password "p@q".
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        const std::string credentials = authority.substr(0, at);
        authority.erase(0, at + 1);
        const size_t colon = credentials.find(':');
        url.user = credentials.substr(0, colon);
        if (colon != std::string::npos) url.password = credentials.substr(colon + 1);
    }
    url.port = DefaultPort(url.service);
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        const std::string digits = authority.substr(colon + 1);
        // Five digits at most keep stol from overflowing; the range check then rejects values such
        // as 70000. A colon with nothing after it is an error, not the default port.
        if (digits.empty() || digits.size() > 5 ||
            !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        const long port = std::stol(digits);
        if (port <= 0 || port > 65535) return false;
        url.port = static_cast<unsigned short>(port);
        authority.erase(colon);
    }
    if (authority.empty()) return false;
    url.server = authority;
    out = url;
    return true;
}

Result FtpRead(const Session& session, const Server& server, const std::string& path, bool ascii, const Sink& sink) {
    Easy easy(session, server);
    if (!easy.get()) return Result{false, 0, "no client"};
    const std::string url = MakeUrl("ftp", server, path, true);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    SetFtpOptions(easy.get(), ascii);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, OnData);
    // libcurl keeps only the address of the sink, which is enough because Perform returns before
    // the reference ends.
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
    return easy.Perform();
}

Result FtpStore(const Session& session, const Server& server, const std::string& localFile, const std::string& path,
                bool ascii, const std::string& makeFolder) {
    // Opened before any connection is made, so an unreadable local file fails without contacting
    // the server.
    std::FILE* file = std::fopen(localFile.c_str(), "rb");
    if (!file) return Result{false, 0, "cannot open " + localFile};
    Easy easy(session, server);
    Result result{false, 0, "no client"};
    if (easy.get()) {
        const std::string url = MakeUrl("ftp", server, path, true);
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        SetFtpOptions(easy.get(), ascii);
        curl_easy_setopt(easy.get(), CURLOPT_UPLOAD, 1L);
        // With no read function set, libcurl reads this FILE* with fread, so it must stay open
        // until Perform has returned.
        curl_easy_setopt(easy.get(), CURLOPT_READDATA, file);
        // Quoted commands run before the upload, so the folder can exist by the time the file is
        // stored. The name is sent as given, without URL encoding.
        if (!makeFolder.empty()) easy.AddQuote("*MKD " + makeFolder);  // "*": a failure is ignored
        result = easy.Perform();
    }
    std::fclose(file);
    return result;
}

Result HttpGet(const Session& session, const Server& server, const std::string& path, const Sink& sink) {
    Easy easy(session, server);
    if (!easy.get()) return Result{false, 0, "no client"};
    const std::string url = MakeUrl("http", server, path, false);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPGET, 1L);
    // Redirects are followed up to ten times, and only to http addresses; the status reported is
    // that of the last response.
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, 10L);
    if (session.reload) {
        easy.AddHeader("Cache-Control: no-cache");
        easy.AddHeader("Pragma: no-cache");
    }
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
    return easy.Perform();
}

namespace test {

void MapToLocalPort(const std::string& host, unsigned short port, unsigned short localPort) {
    // Mapping the same host and port again replaces the earlier local port.
    Settings().localPorts[{Lower(host), port}] = localPort;
}

void LimitTimeouts(int ms) { Settings().limit_ms = ms; }

// Drops the port mappings and the cap together.
void Reset() { Settings() = TestSettings(); }

}  // namespace test

}  // namespace inet
