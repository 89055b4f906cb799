// The host's side of the worker's processes: a picture is drawn whatever the host does with
// SIGCHLD, and a fork server that died since the last picture is replaced by a fresh one.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "../../../platform/quartz/src/pdf_worker.h"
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
    std::error_code error;
    for (auto const& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream children(task.path() / "children");
        for (pid_t child; children >> child;) {
            std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
            std::string name;
            if (std::getline(comm, name) && name == "zkpdfpicture")
                return child;
        }
    }
    return -1;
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
