#include "LocalServers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kostra::testing {

namespace {

int Listen(unsigned short& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(s, 4);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return s;
}

// Waits up to ms for a connection; -1 when none came.
int AcceptWithin(int listener, int ms) {
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return -1;
    return ::accept(listener, nullptr, nullptr);
}

void SendAll(int s, const std::string& data) {
    for (size_t done = 0; done < data.size();) {
        const ssize_t n = ::send(s, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// One line ending in CRLF (without it); false when the peer closed or 5 s passed.
bool ReadLine(int s, std::string& line) {
    line.clear();
    for (;;) {
        pollfd p{s, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        char c = 0;
        if (::recv(s, &c, 1, 0) != 1) return false;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line += c;
    }
}

}  // namespace

LocalServer::~LocalServer() = default;

void LocalServer::Start() {
    m_listener = Listen(m_port);
    m_thread = std::thread([this] { Run(); });
}

void LocalServer::Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listener >= 0) ::close(m_listener);
}

void LocalServer::Run() {
    std::vector<int> stalled;
    while (!m_stop) {
        const int s = AcceptWithin(m_listener, 100);
        if (s < 0) continue;
        if (m_stall) {
            stalled.push_back(s);  // held open, never answered
            continue;
        }
        Serve(s);
        ::close(s);
    }
    for (int s : stalled) ::close(s);
}

void LocalServer::Record(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(line);
}

std::vector<std::string> LocalServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void LocalHttpServer::Set(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(m_data);
    m_replies[path] = std::move(reply);
}

std::vector<std::string> LocalHttpServer::LastHeaders() const {
    std::lock_guard<std::mutex> lock(m_data);
    return m_lastHeaders;
}

void LocalHttpServer::Serve(int s) {
    std::string requestLine;
    if (!ReadLine(s, requestLine)) return;
    Record(requestLine);
    std::vector<std::string> headers;
    for (std::string line; ReadLine(s, line) && !line.empty();) headers.push_back(line);
    std::istringstream words(requestLine);
    std::string method, path;
    words >> method >> path;
    Reply reply{404, "<html>nicht gefunden</html>"};
    {
        std::lock_guard<std::mutex> lock(m_data);
        m_lastHeaders = headers;
        const auto found = m_replies.find(path);
        if (found != m_replies.end()) reply = found->second;
    }
    std::ostringstream out;
    out << "HTTP/1.1 " << reply.status << " X\r\nContent-Length: " << reply.body.size()
        << "\r\nConnection: close\r\n\r\n"
        << reply.body;
    SendAll(s, out.str());
}

LocalFtpServer::LocalFtpServer(std::string root, std::string user, std::string password, bool anonymous)
    : m_root(std::move(root)), m_user(std::move(user)), m_password(std::move(password)), m_anonymous(anonymous) {
    Start();
}

void LocalFtpServer::Serve(int s) {
    namespace fs = std::filesystem;
    SendAll(s, "220 bereit\r\n");
    std::string cwd = "/", user;
    bool loggedIn = false;
    int data = -1;
    unsigned short dataPort = 0;
    auto resolve = [&](const std::string& path) {
        const std::string full = path.starts_with("/") ? path : (cwd == "/" ? "/" : cwd + "/") + path;
        return fs::path(m_root + full);
    };
    auto reply = [&](const std::string& text) { SendAll(s, text + "\r\n"); };
    for (std::string line; !Stopping() && ReadLine(s, line);) {
        Record(line);
        const size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string arg = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (command == "USER") {
            user = arg;
            reply("331 Passwort bitte");
        } else if (command == "PASS") {
            loggedIn = (user == m_user && arg == m_password) || (m_anonymous && user == "anonymous");
            reply(loggedIn ? "230 angemeldet" : "530 Anmeldung abgelehnt");
        } else if (!loggedIn && command != "QUIT") {
            reply("530 nicht angemeldet");
        } else if (command == "PWD") {
            reply("257 \"" + cwd + "\"");
        } else if (command == "CWD") {
            if (fs::is_directory(resolve(arg))) {
                cwd = arg.starts_with("/") ? arg : (cwd == "/" ? "/" : cwd + "/") + arg;
                reply("250 ok");
            } else {
                reply("550 kein Ordner");
            }
        } else if (command == "TYPE") {
            reply("200 Typ " + arg);
        } else if (command == "PASV") {
            if (data >= 0) ::close(data);
            data = Listen(dataPort);
            reply("227 Entering Passive Mode (127,0,0,1," + std::to_string(dataPort >> 8) + "," +
                  std::to_string(dataPort & 255) + ")");
        } else if (command == "SIZE") {
            const fs::path p = resolve(arg);
            if (fs::is_regular_file(p))
                reply("213 " + std::to_string(fs::file_size(p)));
            else
                reply("550 keine Datei");
        } else if (command == "RETR") {
            const fs::path p = resolve(arg);
            if (!fs::is_regular_file(p) || data < 0) {
                reply("550 keine Datei");
                continue;
            }
            reply("150 sende");
            const int d = AcceptWithin(data, 5000);
            std::ifstream in(p, std::ios::binary);
            SendAll(d, std::string(std::istreambuf_iterator<char>(in), {}));
            ::close(d);
            reply("226 fertig");
        } else if (command == "STOR") {
            if (data < 0) {
                reply("425 kein Datenkanal");
                continue;
            }
            reply("150 empfange");
            const int d = AcceptWithin(data, 5000);
            std::ofstream out(resolve(arg), std::ios::binary);
            if (!out) {
                ::close(d);
                reply("553 nicht geschrieben");
                continue;
            }
            char buffer[4096];
            for (ssize_t n; (n = ::recv(d, buffer, sizeof buffer, 0)) > 0;) out.write(buffer, n);
            ::close(d);
            reply("226 gespeichert");
        } else if (command == "MKD") {
            std::error_code error;
            reply(fs::create_directory(resolve(arg), error) ? "257 angelegt" : "550 nicht angelegt");
        } else if (command == "QUIT") {
            reply("221 tschüss");
            break;
        } else {
            reply("502 nicht unterstützt");
        }
    }
    if (data >= 0) ::close(data);
}

}  // namespace kostra::testing
