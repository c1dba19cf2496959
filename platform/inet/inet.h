#pragma once
// The internet client: single files over FTP (passive, on the server's port)
// and HTTP, each call a session of its own, nothing taken from caches, the
// system's proxy settings (the proxy environment variables) honoured. Errors
// come back as false with a short cause; nothing is thrown.
#include <cstddef>
#include <functional>
#include <string>

#define INET_API __attribute__((visibility("default")))

namespace inet {

// Services as the URL parser names them.
constexpr int kServiceFtp = 1;
constexpr int kServiceHttp = 3;
constexpr int kServiceHttps = 4;
constexpr int kServiceOther = 0;

struct Url {
    int service = kServiceOther;
    std::string server;
    std::string object;  // the path with its leading "/" (or "\"); empty when the URL names none
    unsigned short port = 0;  // the URL's port, else the service's default
    std::string user;
    std::string password;
};
// Splits "scheme://[user[:password]@]server[:port][path]". A text without
// "scheme://" or without server is no URL: false, and out stays empty.
INET_API bool ParseUrl(const std::string& text, Url& out);

struct Session {
    std::string agent;       // the name the client gives itself
    int connect_ms = 0;      // 0: no time-out of our own
    int receive_ms = 0;      // longest wait for data from the server
    int send_ms = 0;         // longest wait while sending
    bool reload = true;      // ask for the server's copy, never a cached one
};

struct Server {
    std::string host;
    unsigned short port = 0;
    std::string user;      // empty: anonymous
    std::string password;  // empty: the client's default
};

// Receives the data in blocks; false stops the transfer (as an error).
using Sink = std::function<bool(const char* data, std::size_t size)>;

struct Result {
    bool ok = false;
    long status = 0;    // HTTP status or last FTP reply code
    std::string error;  // why it failed
};

// Reads a file from the server; ascii selects the ASCII transfer type.
INET_API Result FtpRead(const Session& session, const Server& server, const std::string& path, bool ascii,
                        const Sink& sink);
// Stores the local file under path. makeFolder, when not empty, is created
// first with one MKD whose failure is ignored.
INET_API Result FtpStore(const Session& session, const Server& server, const std::string& localFile,
                         const std::string& path, bool ascii, const std::string& makeFolder);
// GET of the path; the body goes to the sink whatever the status, which the
// result carries.
INET_API Result HttpGet(const Session& session, const Server& server, const std::string& path, const Sink& sink);

namespace test {
// Connections to host:port go to 127.0.0.1:localPort instead (never through
// a proxy), so that URLs keep their default ports in tests.
INET_API void MapToLocalPort(const std::string& host, unsigned short port, unsigned short localPort);
// Every time-out of a session is at most ms (0: as the session asks).
INET_API void LimitTimeouts(int ms);
// Removes the maps and the limit.
INET_API void Reset();
}  // namespace test

}  // namespace inet
