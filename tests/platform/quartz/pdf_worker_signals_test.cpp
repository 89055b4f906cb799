// The host's side of the worker's processes: a picture is drawn whatever the host does with
// SIGCHLD or what its group is sent, a fork server that died since the last picture is replaced
// by a fresh one, and what the system refuses the worker is named.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zkplatform/pdf_worker.h>

#include "../../zkProcessEnds.h"
#include "../../zkUnprivileged.h"
#include "../../zkProcessNames.h"
#include "../../host/hostile/zkPdfPictureFixtures.h"

using namespace zkplatform;

namespace {

std::string bluePage()
{
    return zkPdfPictureFixtures::pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << >> /Contents 4 0 R >>",
                                        zkPdfPictureFixtures::streamObject("", "0 0 1 rg 0 0 200 100 re f")});
}

bool drawn(std::string const& pdf)
{
    PdfWorkerRun const run = runPdfWorker(reinterpret_cast<std::uint8_t const*>(pdf.data()), pdf.size(), 1);
    return run.outcome == PdfWorkerOutcome::Answered && run.answer.header.pageCount == 1;
}

// The worker's fork server of this process (its child of the worker's name), -1 when none runs.
pid_t workerServer()
{
    std::vector<pid_t> const servers = zkProcessNames::childrenNamed(::getpid(), "zkpdfpicture");
    return servers.empty() ? -1 : servers.front();
}

// Kills the fork server and waits until it is gone from this process's children.
void killWorkerServer()
{
    pid_t const server = workerServer();
    ASSERT_GT(server, 0);
    ::kill(server, SIGKILL);
    for (int i = 0; i < 500 && workerServer() == server; ++i) {
        ::waitpid(server, nullptr, WNOHANG);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

// SIGCHLD ignored, SA_NOCLDWAIT set, and a thread of the host reaping every child as it ends:
// each way, the picture is drawn, and drawn again by a fresh server once the one before was
// killed (whose end the host may never see).
TEST(PdfWorkerSignals, APictureIsDrawnWhateverTheHostDoesWithItsChildren)
{
    std::string const pdf = bluePage();
    enum Disposition { kIgnored, kNoWait, kReaped };
    for (Disposition const d : {kIgnored, kNoWait, kReaped}) {
        struct sigaction before {};
        ::sigaction(SIGCHLD, nullptr, &before);
        struct sigaction changed {};
        sigemptyset(&changed.sa_mask);
        changed.sa_handler = d == kIgnored ? SIG_IGN : SIG_DFL;
        changed.sa_flags = d == kNoWait ? SA_NOCLDWAIT : 0;
        ::sigaction(SIGCHLD, &changed, nullptr);
        std::atomic<bool> reaping{d == kReaped};
        std::thread reaper([&] {
            while (reaping) {
                if (::waitpid(-1, nullptr, WNOHANG) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        EXPECT_TRUE(drawn(pdf)) << "disposition " << d;
        killWorkerServer();
        EXPECT_TRUE(drawn(pdf)) << "disposition " << d << ", after the server was killed";
        reaping = false;
        reaper.join();
        ::sigaction(SIGCHLD, &before, nullptr);
    }
}

namespace {

using zkProcessEnds::endsWithin;

// Reads `count` words from `fd` within 60 s; false when they did not come.
bool readWords(int fd, std::int32_t* words, std::size_t count)
{
    std::size_t got = 0;
    auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (got < count * sizeof *words && std::chrono::steady_clock::now() < until) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        ssize_t const n = ::read(fd, reinterpret_cast<char*>(words) + got, count * sizeof *words - got);
        if (n <= 0)
            return false;
        got += std::size_t(n);
    }
    return got == count * sizeof *words;
}

}  // namespace

// A host that forks a child of its own (a helper that lives on without starting another
// program) after it has drawn pictures: the child draws its pictures with a server of its own,
// and the host's server ends with the host, however long the child lives on.
TEST(PdfWorkerSignals, TheWorkerEndsWithAHostThoughAChildItForkedLivesOn)
{
    std::string const pdf = bluePage();
    int hostSays[2], childSays[2];
    ASSERT_EQ(::pipe(hostSays), 0);
    ASSERT_EQ(::pipe(childSays), 0);
    pid_t const host = ::fork();
    if (host == 0) {
        ::close(hostSays[0]);
        ::close(childSays[0]);
        std::int32_t words[3] = {drawn(pdf), workerServer(), 0};
        pid_t const child = ::fork();
        if (child == 0) {
            std::int32_t const childWords[2] = {drawn(pdf), workerServer()};
            if (::write(childSays[1], childWords, sizeof childWords) != sizeof childWords)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        words[2] = child;
        ::_exit(::write(hostSays[1], words, sizeof words) == sizeof words ? 0 : 1);
    }
    ASSERT_GT(host, 0);
    ::close(hostSays[1]);
    ::close(childSays[1]);
    std::int32_t words[3] = {0, -1, -1};
    std::int32_t childWords[2] = {0, -1};
    bool const hostSaid = readWords(hostSays[0], words, 3);
    bool const childSaid = readWords(childSays[0], childWords, 2);
    ::close(hostSays[0]);
    ::close(childSays[0]);
    int status = 0;
    ::waitpid(host, &status, 0);
    ASSERT_TRUE(hostSaid);
    EXPECT_TRUE(words[0]) << "drawn by the host";
    EXPECT_GT(words[1], 0) << "the host's own server";
    EXPECT_TRUE(childSaid && childWords[0]) << "drawn by the host's child";
    EXPECT_GT(childWords[1], 0) << "the child's own server";
    if (words[1] > 0) {
        EXPECT_TRUE(endsWithin(words[1], std::chrono::seconds(5))) << "the host's server, with its child still running";
    }
    if (words[2] > 0)
        ::kill(words[2], SIGKILL);
    if (childWords[1] > 0) {
        EXPECT_TRUE(endsWithin(childWords[1], std::chrono::seconds(5))) << "the child's server, with the child";
    }
}

namespace {

extern "C" void alarmed(int) {}

// A 200 x 100 page of one grey `level` (0 to 255).
std::string greyPage(int level)
{
    std::string const grey = std::to_string(level / 255.0);
    return zkPdfPictureFixtures::pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << >> /Contents 4 0 R >>",
                                        zkPdfPictureFixtures::streamObject("", grey + " g 0 0 200 100 re f")});
}

}  // namespace

// A host whose timer interrupts every wait every millisecond (a handler without SA_RESTART), and
// whose threads place pictures at once: every picture is drawn.
TEST(PdfWorkerSignals, PicturesOfSeveralThreadsAreDrawnUnderATimersInterruptions)
{
    struct sigaction before {};
    struct sigaction interrupting {};
    interrupting.sa_handler = alarmed;
    sigemptyset(&interrupting.sa_mask);
    ::sigaction(SIGALRM, &interrupting, &before);
    itimerval const every{{0, 1000}, {0, 1000}};
    ::setitimer(ITIMER_REAL, &every, nullptr);
    ASSERT_TRUE(drawn(bluePage()));
    int const threads = 8, pictures = 6;
    std::vector<std::thread> drawing;
    std::atomic<int> wrong{0};
    for (int t = 0; t < threads; ++t)
        drawing.emplace_back([t, &wrong] {
            for (int p = 0; p < pictures; ++p) {
                std::string const pdf = greyPage(t * pictures + p);
                PdfWorkerRun const run = runPdfWorker(reinterpret_cast<std::uint8_t const*>(pdf.data()), pdf.size(), 1);
                wrong += run.outcome != PdfWorkerOutcome::Answered || run.answer.header.pageCount != 1;
            }
        });
    for (std::thread& t : drawing)
        t.join();
    itimerval const off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &before, nullptr);
    EXPECT_EQ(wrong, 0) << "of " << threads * pictures << " pictures";
}

namespace {

// Another thread of the host forking helpers that live on without starting another program (as
// a database host's long-lived helpers do), one after another until stopped, each waiting to be
// ended. Each counts itself once its fork has returned in it, shared with the host.
class KeepsForking {
public:
    KeepsForking()
    {
        void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared != MAP_FAILED)
            mForked = new (shared) std::atomic<int>(0);
        mForking = mForked != nullptr;
        mThread = std::thread([this] { forkEach(); });
    }
    ~KeepsForking()
    {
        stop();
        for (pid_t child : mChildren) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (mForked != nullptr)
            ::munmap(mForked, sizeof *mForked);
    }
    void stop()
    {
        mForking = false;
        if (mThread.joinable())
            mThread.join();
    }
    // Once stopped: the helpers, waited for (within a minute) until each is past its fork.
    std::vector<pid_t> const& settled() const
    {
        for (int i = 0; i < 60000 && mForked != nullptr && *mForked < int(mChildren.size()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return mChildren;
    }
    bool allSettled() const { return mForked != nullptr && *mForked == int(mChildren.size()); }

private:
    // Enough helpers to meet every picture of a test while none has failed, few enough for any
    // machine when pictures wait out the stall bound.
    static constexpr std::size_t kAtMost = 400;

    void forkEach()
    {
        while (mForking && mChildren.size() < kAtMost) {
            pid_t const child = ::fork();
            if (child == 0) {
                ++*mForked;
                for (;;)
                    ::pause();
            }
            if (child > 0)
                mChildren.push_back(child);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::atomic<int>* mForked = nullptr;
    std::atomic<bool> mForking{false};
    std::vector<pid_t> mChildren;
    std::thread mThread;
};

// The pipes that process `pid` holds open, by the system's names of them ("pipe:[inode]").
std::set<std::string> pipesOf(pid_t pid)
{
    std::set<std::string> pipes;
    std::error_code error;
    for (auto const& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::string const target = std::filesystem::read_symlink(fd.path(), error).string();
        if (target.rfind("pipe:", 0) == 0)
            pipes.insert(target);
    }
    return pipes;
}

}  // namespace

// A host whose other thread keeps forking helpers that live on while it places pictures: every
// picture is drawn, and no helper holds a pipe of a picture once the host has closed its own.
TEST(PdfWorkerSignals, PicturesAreDrawnWhileAnotherThreadKeepsForking)
{
    int const pictures = 24;
    int wrong = 0;
    KeepsForking helpers;
    for (int p = 0; p < pictures; ++p)
        wrong += !drawn(greyPage(7 * p));
    helpers.stop();
    std::vector<pid_t> const& forked = helpers.settled();
    EXPECT_EQ(wrong, 0) << "of " << pictures << " pictures, with " << forked.size() << " helpers forked";
    ASSERT_GT(forked.size(), 0u);
    ASSERT_TRUE(helpers.allSettled());
    std::set<std::string> const held = pipesOf(::getpid());
    int holding = 0;
    for (pid_t child : forked)
        for (std::string const& pipe : pipesOf(child))
            holding += held.count(pipe) == 0;
    EXPECT_EQ(holding, 0) << "pipes the host has closed, held by its " << forked.size() << " helpers";
}

namespace {

// Runs `body` in a host of its own (a forked child in a process group of its own, so that what
// it signals to its group reaches nothing of the suite), its error stream caught. `body` answers
// words on `words` (the child's descriptor 3); they are read back with the error stream.
struct HostRun {
    std::vector<std::int32_t> words;
    std::string errors;
    pid_t host = -1;
};

HostRun inHostOfItsOwn(std::size_t count, std::function<void(int words)> const& body, bool keepRunning = false)
{
    HostRun run;
    int said[2], errors[2];
    if (::pipe(said) != 0 || ::pipe(errors) != 0)
        return run;
    pid_t const host = ::fork();
    if (host == 0) {
        ::setpgid(0, 0);
        ::dup2(errors[1], 2);
        ::dup2(said[1], 3);
        ::close_range(4, ~0u, 0);
        body(3);
        ::close(3);
        ::close(2);
        if (keepRunning)
            for (;;)
                ::pause();
        ::_exit(0);
    }
    ::close(said[1]);
    ::close(errors[1]);
    run.host = host;
    run.words.resize(count, -1);
    if (!readWords(said[0], run.words.data(), count))
        run.words.assign(count, -1);
    ::close(said[0]);
    char buffer[4096];
    if (!keepRunning)
        for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;)
            run.errors.append(buffer, std::size_t(got));
    ::close(errors[0]);
    if (!keepRunning)
        ::waitpid(host, nullptr, 0);
    return run;
}

// Whether the process runs (it has not ended, nor waits as a zombie to be reaped) and leads a
// process group of its own, as the host starts its worker's server: a server in the host's
// group, or one that died, does not.
bool leadsAGroupOfItsOwn(pid_t pid)
{
    if (pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string const line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::size_t const name = line.rfind(')');  // the command's name may hold spaces and parentheses
    if (name == std::string::npos)
        return false;
    std::istringstream fields(line.substr(name + 1));
    char state = 0;
    pid_t parent = 0, group = 0;
    return bool(fields >> state >> parent >> group) && state != 'Z' && state != 'X' && group == pid;
}

void sayWords(int fd, std::vector<std::int32_t> const& words)
{
    std::size_t const bytes = words.size() * sizeof words[0];
    if (::write(fd, words.data(), bytes) != ssize_t(bytes))
        ::_exit(1);
}

std::size_t timesSaid(std::string const& text, std::string const& line)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

}  // namespace

// A host that ignores what a terminal sends its group (started by nohup, or as a script's
// background job): Ctrl+C, a closed terminal and the stop keys sent to the host's group, again
// and again while it draws, end no picture and stop none, and the server that draws them is the
// one that drew the first; killed, the host still ends its server at once.
TEST(PdfWorkerSignals, SignalsSentToTheHostsGroupReachNoPicture)
{
    std::string const pdf = bluePage();
    int const signals[] = {SIGINT, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};
    HostRun const run = inHostOfItsOwn(
        5,
        [&](int words) {
            for (int s : signals)
                std::signal(s, SIG_IGN);
            std::int32_t const first = drawn(pdf);
            pid_t const server = workerServer();
            std::atomic<bool> sending{true};
            std::thread sender([&] {
                for (int i = 0; sending; ++i) {
                    ::kill(0, signals[i % std::size(signals)]);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
            std::int32_t failed = 0;
            for (int p = 0; p < 12; ++p)
                failed += !drawn(greyPage(20 * p));
            sending = false;
            sender.join();
            sayWords(words, {first, failed, workerServer() == server, leadsAGroupOfItsOwn(server), server});
        },
        true);
    ASSERT_GT(run.host, 0);
    EXPECT_EQ(run.words[0], 1) << "the first picture";
    EXPECT_EQ(run.words[1], 0) << "pictures not drawn while the host's group was signalled";
    EXPECT_EQ(run.words[2], 1) << "the same server throughout";
    EXPECT_EQ(run.words[3], 1) << "the server in a process group of its own";
    ::kill(run.host, SIGKILL);
    ::waitpid(run.host, nullptr, 0);
    if (run.words[4] > 0) {
        EXPECT_TRUE(endsWithin(run.words[4], std::chrono::seconds(5))) << "the server, its host killed";
    }
}

namespace {

// A filter of the kind a container sets on the processes it starts, taken on for good by this
// process and all it starts: the call `call` (and prctl with `prctlOption` as its first argument,
// where given) answers `error`, as a kernel built without that call answers.
bool takeOnRefusal(long call, int error, long prctlOption = -1)
{
    sock_filter const program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, std::uint32_t(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | std::uint32_t(error)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_prctl, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, std::uint32_t(prctlOption), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog const filter{static_cast<unsigned short>(std::size(program)), const_cast<sock_filter*>(program)};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

bool limit(int resource, rlim_t most)
{
    rlimit const l{most, most};
    return ::setrlimit(resource, &l) == 0;
}

}  // namespace

// Around the fewest descriptors the worker takes, a picture is drawn, or refused with the cause
// named once: never refused without a word, nor drawn at one limit and refused at a higher one.
TEST(PdfWorkerSignals, DescriptorLimitsAroundTheFewestDrawOrNameTheirCause)
{
    std::string const pdf = bluePage();
    std::string const cause = "zkGRAPH: PDF pictures cannot be read: the system refuses zkpdfpicture the descriptors it needs (RLIMIT_NOFILE)\n";
    bool drawnBelow = false;
    for (rlim_t const descriptors : {rlim_t(11), rlim_t(12), rlim_t(13), rlim_t(16), rlim_t(64)}) {
        HostRun const run = inHostOfItsOwn(3, [&](int words) {
            std::int32_t const set = limit(RLIMIT_NOFILE, descriptors);
            std::int32_t const first = drawn(pdf), second = drawn(pdf);
            sayWords(words, {set, first, second});
        });
        ASSERT_EQ(run.words[0], 1) << descriptors << ": the limit could not be set";
        EXPECT_EQ(run.words[1], run.words[2]) << descriptors << ": the second picture went otherwise than the first";
        EXPECT_EQ(timesSaid(run.errors, cause), run.words[1] ? 0u : 1u) << descriptors << ":\n" << run.errors;
        EXPECT_FALSE(drawnBelow && !run.words[1]) << descriptors << ": refused above a limit that drew";
        drawnBelow = drawnBelow || run.words[1];
    }
    EXPECT_TRUE(drawnBelow) << "no limit drew the picture";
}

// Where the system keeps the worker from drawing any picture, each picture is refused and the
// cause is named once, as a missing worker is: too few descriptors, too few processes (the
// server's own start, or its fork of a picture's process), no system-call filter, no Landlock.
TEST(PdfWorkerSignals, WhatTheSystemRefusesIsNamedOnce)
{
    std::string const pdf = bluePage();
    std::optional<zkUserIds> const unprivileged = zkUnprivilegedUser();
    // The process limit holds for a user without privileges only.
    bool const reachable = !unprivileged || zkReachableByOthers(pdfWorkerPath());
    struct Case {
        char const* what;
        bool asUnprivileged;
        std::function<bool()> before;  // the system's refusal, taken on before the first picture
        std::function<bool()> after;   // or after it
        char const* cause;
    };
    Case const cases[] = {
        {"12 descriptors", false, [] { return limit(RLIMIT_NOFILE, 12); }, nullptr,
         "the system refuses zkpdfpicture the descriptors it needs (RLIMIT_NOFILE)"},
        {"one process for the host", true, [] { return limit(RLIMIT_NPROC, 1); }, nullptr,
         "the system refuses zkpdfpicture the processes it needs (RLIMIT_NPROC)"},
        {"one process, reached once the server runs", true, nullptr,
         [] {
             rlimit const one{1, 1};
             return ::prlimit(workerServer(), RLIMIT_NPROC, &one, nullptr) == 0 && limit(RLIMIT_NPROC, 1);
         },
         "the system refuses zkpdfpicture the processes it needs (RLIMIT_NPROC)"},
        {"no system-call filter", false, [] { return takeOnRefusal(__NR_seccomp, ENOSYS, PR_SET_SECCOMP); }, nullptr,
         "the system has no system-call filter (seccomp) to confine zkpdfpicture"},
        {"no Landlock", false, [] { return takeOnRefusal(__NR_landlock_create_ruleset, ENOSYS); }, nullptr,
         "the system cannot confine the files zkpdfpicture reads (no Landlock)"},
    };
    std::string notRun;
    for (Case const& c : cases) {
        if (c.asUnprivileged && !reachable) {
            notRun += std::string(notRun.empty() ? "" : ", ") + c.what;
            continue;
        }
        HostRun const run = inHostOfItsOwn(4, [&](int words) {
            if (c.asUnprivileged && !zkBecome(unprivileged))
                ::_exit(1);
            std::int32_t const set = c.before ? c.before() : 1;
            std::int32_t const first = drawn(pdf);
            std::int32_t const then = c.after ? c.after() : 1;
            std::int32_t const second = drawn(pdf), third = drawn(pdf);
            sayWords(words, {set && then, first, second, third});
        });
        ASSERT_EQ(run.words[0], 1) << c.what << ": the refusal could not be set up";
        EXPECT_EQ(run.words[1], c.after ? 1 : 0) << c.what << ": the first picture";
        EXPECT_EQ(run.words[2] + run.words[3], 0) << c.what << ": the pictures after it";
        EXPECT_EQ(timesSaid(run.errors, "zkGRAPH: PDF pictures cannot be read: "), 1u) << c.what << ":\n" << run.errors;
        EXPECT_EQ(timesSaid(run.errors, std::string("zkGRAPH: PDF pictures cannot be read: ") + c.cause + "\n"), 1u)
            << c.what << ":\n" << run.errors;
    }
    if (!notRun.empty())
        GTEST_SKIP() << "the worker lies where the user nobody cannot reach it, so these ran not: " << notRun;
}
