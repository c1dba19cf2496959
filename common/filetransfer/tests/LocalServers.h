#pragma once
// Small HTTP and passive-FTP servers on 127.0.0.1 for the transfer tests:
// one connection at a time, files from a folder, every request recorded.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kostra::testing {

class LocalServer {
public:
    virtual ~LocalServer();
    unsigned short Port() const { return m_port; }
    // What the clients sent: request lines (HTTP) or commands (FTP), in order.
    std::vector<std::string> Requests() const;
    // Accept connections but never answer.
    void Stall() { m_stall = true; }

protected:
    void Start();
    void Stop();
    virtual void Serve(int socket) = 0;
    void Record(const std::string& line);
    bool Stalled() const { return m_stall; }
    bool Stopping() const { return m_stop; }

private:
    void Run();
    int m_listener = -1;
    unsigned short m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_stall{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

class LocalHttpServer : public LocalServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    LocalHttpServer() { Start(); }
    ~LocalHttpServer() override { Stop(); }
    void Set(const std::string& path, Reply reply);
    // The header lines of the last request.
    std::vector<std::string> LastHeaders() const;

private:
    void Serve(int socket) override;
    mutable std::mutex m_data;
    std::map<std::string, Reply> m_replies;
    std::vector<std::string> m_lastHeaders;
};

class LocalFtpServer : public LocalServer {
public:
    // Files live below root; user and password are the one login taken
    // besides "anonymous" (when allowed).
    LocalFtpServer(std::string root, std::string user, std::string password, bool anonymous);
    ~LocalFtpServer() override { Stop(); }

private:
    void Serve(int socket) override;
    std::string m_root, m_user, m_password;
    bool m_anonymous;
};

}  // namespace kostra::testing
