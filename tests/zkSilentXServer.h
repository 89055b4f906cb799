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

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

class zkSilentXServer {
public:
    enum class Kind { Local, Tcp };

    explicit zkSilentXServer(Kind kind)
    {
        for (int number = 4700; number < 4900 && mSocket < 0; ++number)
            if (kind == Kind::Local ? listenLocal(number) : listenTcp(number))
                mDisplay = (kind == Kind::Local ? ":" : "127.0.0.1:") + std::to_string(number);
    }
    virtual ~zkSilentXServer()
    {
        if (mSocket >= 0)
            ::close(mSocket);
    }
    zkSilentXServer(zkSilentXServer const&) = delete;
    zkSilentXServer& operator=(zkSilentXServer const&) = delete;

    bool listening() const { return mSocket >= 0; }
    // The value of DISPLAY that names it.
    std::string const& display() const { return mDisplay; }

protected:
    int listener() const { return mSocket; }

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

// An X server that turns clients away, as one does that the client may not use: it reads the
// client's first bytes and answers "failed" (or "authenticate") with a reason of its own words,
// and closes. The reason holds what a terminal would act on (a title, a colour), a byte that is
// no UTF-8 and a line end: the server's words are outside text. With `welcomed` clients, it
// first takes that many, answering each with the setup of a server of one screen, and holds
// them; a program that asks whether there is a display is taken, its toolkit turned away. With
// `dropped` clients, it closes that many first without a word after their first bytes, as a
// server does with the connections it is setting up when it resets.
class zkRefusingXServer : public zkSilentXServer {
public:
    enum class Refusal { Failed = 0, Authenticate = 2 };
    static constexpr char kReason[] = "\x1b]0;refused\x07\x1b[31mno clients of yours\xff\n";

    zkRefusingXServer(Kind kind, Refusal refusal, int welcomed = 0, int dropped = 0)
        : zkSilentXServer(kind), mRefusal(refusal), mWelcomed(welcomed), mDropped(dropped)
    {
        if (listening())
            mAnswering = std::thread([this] { answer(); });
    }
    ~zkRefusingXServer() override
    {
        if (mAnswering.joinable()) {
            ::shutdown(listener(), SHUT_RDWR);  // wakes the accept
            mAnswering.join();
        }
        for (int client : mHeld)
            ::close(client);
    }

private:
    void answer()
    {
        for (;;) {
            int const client = ::accept4(listener(), nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            char request[512];
            (void)::recv(client, request, sizeof request, 0);
            if (mDropped > 0) {
                --mDropped;
                ::close(client);
                continue;
            }
            if (int(mHeld.size()) < mWelcomed) {
                welcome(client);
                mHeld.push_back(client);
                continue;
            }
            std::size_t const length = sizeof kReason - 1, padded = (length + 3) / 4 * 4;
            std::string reply(8 + padded, '\0');
            reply[0] = char(mRefusal);
            uint16_t const words = uint16_t(padded / 4);
            if (mRefusal == Refusal::Failed) {
                reply[1] = char(length);
                reply[2] = 11;  // the protocol's version, 11.0
            }
            std::memcpy(&reply[6], &words, 2);
            std::memcpy(&reply[8], kReason, length);
            (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    // The setup's fixed part (32 bytes) and one screen of no depths (40 bytes), little-endian.
    static void welcome(int client)
    {
        std::string reply(8 + 32 + 40, '\0');
        reply[0] = 1;  // success
        reply[2] = 11;
        reply[6] = char((32 + 40) / 4);
        reply[8 + 8] = char(0xff);  // the resource id mask: 0x001fffff
        reply[8 + 9] = char(0xff);
        reply[8 + 10] = 0x1f;
        reply[8 + 18] = char(0xff);  // the longest request, in words
        reply[8 + 20] = 1;           // one screen
        reply[8 + 26] = 8;           // the keycodes 8 to 255
        reply[8 + 27] = char(0xff);
        std::size_t const screen = 8 + 32;
        reply[screen + 20] = char(0x00);  // 1024 x 768 pixels
        reply[screen + 21] = 0x04;
        reply[screen + 22] = char(0x00);
        reply[screen + 23] = 0x03;
        reply[screen + 38] = 24;  // the root's depth
        (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Refusal mRefusal;
    int mWelcomed;
    int mDropped;
    std::vector<int> mHeld;
    std::thread mAnswering;
};

// Every kind of X server that answers no display question: silent on the local socket and on
// TCP, and turning clients away as failed (local) and as to authenticate (TCP).
struct zkUnansweringXServers {
    zkSilentXServer silentLocal{zkSilentXServer::Kind::Local}, silentTcp{zkSilentXServer::Kind::Tcp};
    zkRefusingXServer failing{zkSilentXServer::Kind::Local, zkRefusingXServer::Refusal::Failed},
        authenticating{zkSilentXServer::Kind::Tcp, zkRefusingXServer::Refusal::Authenticate};

    bool listening() const
    {
        return silentLocal.listening() && silentTcp.listening() && failing.listening() && authenticating.listening();
    }
};

#endif
