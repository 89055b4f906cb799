#ifndef ZK_SILENT_X_SERVER_H
#define ZK_SILENT_X_SERVER_H

// An X server that never answers, at a display number no other server has: a listener whose
// connections the system completes and which never sends a byte. Local, it listens on the
// abstract socket that X clients try first for DISPLAY=:N (no file of /tmp/.X11-unix, which
// only its owner may write); on TCP, at port 6000 + N of the loopback address, for
// DISPLAY=127.0.0.1:N. It stops listening with the object.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

class zkSilentXServer {
public:
    enum class Kind { Local, Tcp };

    explicit zkSilentXServer(Kind kind)
    {
        for (int number = 4700; number < 4900 && mSocket < 0; ++number)
            if (kind == Kind::Local ? listenLocal(number) : listenTcp(number))
                mDisplay = (kind == Kind::Local ? ":" : "127.0.0.1:") + std::to_string(number);
    }
    ~zkSilentXServer()
    {
        if (mSocket >= 0)
            ::close(mSocket);
    }
    zkSilentXServer(zkSilentXServer const&) = delete;
    zkSilentXServer& operator=(zkSilentXServer const&) = delete;

    bool listening() const { return mSocket >= 0; }
    // The value of DISPLAY that names it.
    std::string const& display() const { return mDisplay; }

private:
    bool listenLocal(int number)
    {
        std::string const path = "/tmp/.X11-unix/X" + std::to_string(number);
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0)
            return false;  // a server's socket file: its number is taken
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, path.data(), path.size());  // abstract: a NUL first
        return take(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0), reinterpret_cast<sockaddr const*>(&address),
                    socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size()));
    }
    bool listenTcp(int number)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(6000 + number));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return take(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), reinterpret_cast<sockaddr const*>(&address),
                    sizeof address);
    }
    bool take(int socket, sockaddr const* address, socklen_t size)
    {
        if (socket >= 0 && ::bind(socket, address, size) == 0 && ::listen(socket, SOMAXCONN) == 0) {
            mSocket = socket;
            return true;
        }
        if (socket >= 0)
            ::close(socket);
        return false;
    }

    int mSocket = -1;
    std::string mDisplay;
};

#endif
