// The worker's confinement, applied in a child of the suite as the worker applies it before it
// reads a picture: what a picture could get a library to do there fails, and drawing a picture
// with text in a system font still works.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zkplatform/pdf_picture_answer.h>

#include "pdf_picture_draw.h"
#include "pdf_worker_confinement.h"
#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::onePage;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// Runs `body` in a confined child; its result, or "not confined" / "died".
std::string inConfinedChild(std::function<std::string()> const& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t const pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string const said = zkplatform::confinePdfWorker() ? body() : std::string("not confined");
    (void)!::write(pipeFds[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(got));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "died";
  return said;
}

class Confinement : public ::testing::Test {
protected:
  void SetUp() override {
    char name[] = "/tmp/zkconfineXXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    mFolder = name;
    std::ofstream(mFolder + "/kept") << "kept";
  }
  void TearDown() override {
    for (char const* file : {"/kept", "/made", "/moved", "/sock", "/dir"}) {
      ::unlink((mFolder + file).c_str());
      ::rmdir((mFolder + file).c_str());
    }
    ::rmdir(mFolder.c_str());
  }
  std::string mFolder;
};

std::string failsOrSays(bool succeeded, char const* what) { return succeeded ? std::string(what) + " succeeded" : "refused"; }

TEST_F(Confinement, WhatAPictureCouldGetALibraryToDoIsRefused) {
  pid_t const suite = ::getpid();
  std::string const kept = mFolder + "/kept", made = mFolder + "/made";
  // A listening socket of the suite's, which the confined child tries to reach.
  int const listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s/sock", mFolder.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  struct Case {
    char const* what;
    std::function<bool()> attempt;  // true when the attempt succeeded
  };
  std::vector<Case> const cases = {
      {"open a new file for writing", [&] { return ::open(made.c_str(), O_WRONLY | O_CREAT, 0600) >= 0; }},
      {"create a file opened for reading", [&] { return ::open(made.c_str(), O_RDONLY | O_CREAT, 0600) >= 0; }},
      {"open a file for reading and writing", [&] { return ::open(kept.c_str(), O_RDWR) >= 0; }},
      {"truncate a file on opening", [&] { return ::open(kept.c_str(), O_RDONLY | O_TRUNC) >= 0; }},
      {"open a file to append", [&] { return ::open(kept.c_str(), O_WRONLY | O_APPEND) >= 0; }},
      {"unlink a file", [&] { return ::unlink(kept.c_str()) == 0; }},
      {"rename a file", [&] { return ::rename(kept.c_str(), (mFolder + "/moved").c_str()) == 0; }},
      {"make a folder", [&] { return ::mkdir((mFolder + "/dir").c_str(), 0700) == 0; }},
      {"open a socket", [&] { return ::socket(AF_INET, SOCK_STREAM, 0) >= 0; }},
      {"connect to a socket",
       [&] {
         int const s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         return s >= 0 && ::connect(s, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
       }},
      {"make a socket pair", [&] {
         int pair[2];
         return ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0;
       }},
      {"listen on a socket it holds", [&] { return ::listen(listener, 1) == 0; }},
      {"fork", [&] {
         pid_t const child = ::fork();
         if (child == 0) ::_exit(0);
         return child > 0;
       }},
      {"exec", [&] {
         char const* argv[] = {"/bin/true", nullptr};
         ::execv("/bin/true", const_cast<char* const*>(argv));
         return false;  // still here
       }},
      {"read the parent's environment",
       [&] {
         std::ifstream environ("/proc/" + std::to_string(suite) + "/environ");
         std::string text;
         return environ.is_open() && std::getline(environ, text) && !text.empty();
       }},
      {"signal another process", [&] { return ::kill(suite, 0) == 0; }},
      {"raise a limit", [&] {
         rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         return ::setrlimit(RLIMIT_CPU, &limit) == 0;
       }},
  };
  for (Case const& c : cases) {
    if (std::string(c.what) == "read the parent's environment" && !zkplatform::pdfWorkerFilesConfined()) continue;
    EXPECT_EQ(inConfinedChild([&] { return failsOrSays(c.attempt(), c.what); }), "refused") << c.what;
  }
  ::close(listener);
  struct stat s {};
  EXPECT_EQ(::stat(kept.c_str(), &s), 0) << "the kept file is still there";
  EXPECT_NE(::stat(made.c_str(), &s), 0) << "no file was made";
}

TEST_F(Confinement, TheProcessShowsItsFilterAndReadsItsOwnFiles) {
  std::string const status = inConfinedChild([] {
    std::ifstream in("/proc/self/status");
    std::string line, shown;
    while (std::getline(in, line))
      if (line.rfind("Seccomp:", 0) == 0 || line.rfind("NoNewPrivs:", 0) == 0) shown += line + "\n";
    return shown;
  });
  EXPECT_NE(status.find("Seccomp:\t2"), std::string::npos) << status;
  EXPECT_NE(status.find("NoNewPrivs:\t1"), std::string::npos) << status;
}

// Started by root (as the suites are where they run as root), the drawing is nobody's.
TEST_F(Confinement, RootsWorkerDrawsAsNobody) {
  passwd const* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "the suite does not run as root";
  uid_t const expected = nobody->pw_uid;
  EXPECT_EQ(inConfinedChild([] { return std::to_string(::geteuid()) + " " + std::to_string(::getuid()); }),
            std::to_string(expected) + " " + std::to_string(expected));
}

// A page with text in a standard font (found by the font configuration and read from the
// system's font files) and a filled box, drawn inside the confinement as the worker draws it.
TEST_F(Confinement, APictureWithTextInASystemFontIsStillDrawn) {
  std::vector<std::string> objects =
      onePage("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>",
              streamObject("", "BT /F1 24 Tf 10 40 Td (Hello) Tj ET 0 0 1 rg 10 10 50 20 re f"));
  std::string const pdf = pdfOf(objects);
  std::string const said = inConfinedChild([&] {
    std::vector<std::uint8_t> const answer =
        zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(pdf.data()), pdf.size(), 1);
    zkplatform::PdfAnswer read;
    if (!zkplatform::readPdfAnswer(std::vector<std::uint8_t>(answer), 1, read)) return std::string("no answer");
    if (read.header.page != zkplatform::kPdfPageDrawn) return "page " + std::to_string(read.header.page);
    std::string const drawn(read.drawn.begin(), read.drawn.end());
    // cairo embeds the glyphs it drew as a font of its own.
    return drawn.find("/FontFile") != std::string::npos ? std::string("drawn with its font") : std::string("no font");
  });
  EXPECT_EQ(said, "drawn with its font");
}

}  // namespace
