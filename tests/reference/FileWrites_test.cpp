// What the browser leaves when a file it writes cannot be written whole: the export's files and
// the screenshot, in both editions. Each failure names the file and the system's reason for the
// call that failed, ends with status 1, and leaves what stood under the name as it was, with
// nothing of its own beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace filewrites {

using programs::ProgramRun;
using programs::ProgramStart;
using programs::runProgramAs;

const char* const en = ZK_REFERENCE_EXECUTABLE;
const char* const de = ZK_REFERENZ_EXECUTABLE;

bool english(const char* program) { return program == std::string(en); }

// The C library's German messages need a German locale: the test's own, made by localedef from
// the system's locale sources into a folder that LOCPATH points the programs at, so that what
// the machine has installed makes no difference. The folder is empty where none can be made,
// and the programs then find no German locale at all, as on a machine that has none.
struct PrivateLocales {
  QTemporaryDir folder;
  bool german = false;
  PrivateLocales() {
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", folder.filePath("de_DE.UTF-8")});
    german = localedef.waitForFinished(60000) && QDir(folder.filePath("de_DE.UTF-8/LC_MESSAGES")).exists();
  }
};

const PrivateLocales& privateLocales() {
  static const PrivateLocales locales;
  return locales;
}

// The environment of a terminal without a desktop, where the toolkit draws off screen, and
// without a language of the user's: the edition alone chooses the language of the reasons.
QProcessEnvironment plainEnvironment(const QString& locales) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"}) environment.remove(variable);
  environment.insert("LOCPATH", locales);
  return environment;
}

// The start in a folder: none of these runs needs a display.
ProgramStart startIn(const QString& folder) {
  ProgramStart start;
  start.folder = folder;
  start.environment = plainEnvironment(privateLocales().folder.path());
  return start;
}

// The C library's German messages, which the German edition reads with or without a German
// locale.
bool germanCatalogue() { return QFileInfo("/usr/share/locale/de/LC_MESSAGES/libc.mo").isFile(); }

// The system's words for an error in the edition's language: German only where the C library's
// German messages are installed.
struct Reason {
  const char* inEnglish;
  const char* inGerman;
  const char* of(const char* program) const { return english(program) || !germanCatalogue() ? inEnglish : inGerman; }
};
const Reason kFileTooLarge = {"File too large", "Die Datei ist zu gro\u00df"};
const Reason kDiskFull = {"No space left on device", "Auf dem Ger\u00e4t ist kein Speicherplatz mehr verf\u00fcgbar"};
const Reason kNoSuchFile = {"No such file or directory", "Datei oder Verzeichnis nicht gefunden"};
const Reason kNotAFolder = {"Not a directory", "Ist kein Verzeichnis"};
const Reason kNoRegularFile = {"not a regular file", "keine regul\u00e4re Datei"};

// Every name in the folder, hidden ones too.
QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The first bytes of a file, enough to tell its content.
std::string contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(64).toStdString() : "(unreadable)";
}

bool writeContent(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const char* const kOldContent = "the file as it was before";

// The line of an export file that could not be written, with the system's reason.
std::string exportFailure(const char* program, const QString& file, const char* reason) {
  return (english(program) ? "zkReference: The export file could not be written: "
                           : "zkReferenz: Die Exportdatei konnte nicht geschrieben werden: ") +
         file.toStdString() + " (" + reason + ")";
}

// The line of a screenshot that could not be saved, with the system's reason.
std::string screenshotFailure(const char* program, const QString& file, const char* reason) {
  return (english(program) ? "zkReference: the window could not be saved to "
                           : "zkReferenz: das Fenster konnte nicht gesichert werden: ") +
         file.toStdString() + " (" + reason + ")";
}

// The lines of the program's own in what it wrote, without what the toolkit may say besides.
std::string ownLines(const char* program, const std::string& err) {
  const QString own = english(program) ? "zkReference: " : "zkReferenz: ";
  QStringList lines;
  for (const QString& line : QString::fromStdString(err).split('\n'))
    if (line.startsWith(own)) lines << line;
  return lines.join('\n').toStdString();
}

// A full disk: the program runs in a mount namespace of its own (unshare, as this user mapped
// to root there) in which the folder "disk" is a file system of `size` bytes, filled from the
// folder "seed" first; what it holds at the end is copied to the folder "after". "@" in the
// arguments is the disk. Status 125 is a disk that could not be made.
constexpr int kNoDisk = 125;

const char kOnSmallDisk[] =
    "disk=$1; size=$2; shift 2\n"
    "mount -t tmpfs -o size=$size zkdisk \"$disk\" && cp -a \"$disk/../seed/.\" \"$disk/\" || exit 125\n"
    "(cd \"$disk\" && exec \"$@\"); status=$?\n"
    "cp -a \"$disk/.\" \"$disk/../after/\"\n"
    "exit $status\n";

bool smallDisksCanBeMade() {
  QProcess probe;
  probe.start("unshare", {"-Urm", "true"});
  return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

ProgramRun runOnSmallDisk(const char* program, QStringList arguments, const QTemporaryDir& root, const char* size) {
  for (const char* folder : {"disk", "seed", "after"}) QDir(root.path()).mkpath(folder);
  const QString disk = root.filePath("disk");
  for (QString& word : arguments) word.replace("@", disk);
  return runProgramAs("unshare", QStringList{"-Urm", "sh", "-c", kOnSmallDisk, "sh", disk, size, program} + arguments,
                      startIn(root.path()));
}

std::string functionsFile(const char* program) { return english(program) ? "t_functions_en.txt" : "t_functions_de.txt"; }

// Under a file-size limit the export used to end by SIGXFSZ (status 153, no word) and leave its
// half-written temporary file in the folder.
TEST(BrowserFileWrites, AnExportPastTheFileSizeLimitSaysSoAndLeavesNothingOfItsOwn) {
  for (const char* program : {en, de}) {
    SCOPED_TRACE(QFileInfo(program).fileName().toStdString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QString::fromStdString(functionsFile(program)));
    ASSERT_TRUE(writeContent(target, kOldContent));
    ProgramStart start = startIn(folder.path());
    start.fileSizeLimit = 4096;
    const ProgramRun run = runProgramAs(program, {"--export", folder.path()}, start);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(ownLines(program, run.err), exportFailure(program, target, kFileTooLarge.of(program)));
    EXPECT_EQ(entriesOf(folder.path()).join(" ").toStdString(), QFileInfo(target).fileName().toStdString());
    EXPECT_EQ(contentOf(target), kOldContent);
  }
}

// A screenshot in place of an older picture is written beside it and takes its place once whole:
// past the file-size limit it used to end by SIGXFSZ (status 153, no word) with the picture cut
// short, and on a full disk it said that it could not save, without why, over a cut picture.
TEST(BrowserFileWrites, AScreenshotThatCannotBeWrittenWholeLeavesTheOlderPictureAsItWas) {
  for (const char* program : {en, de}) {
    SCOPED_TRACE(QFileInfo(program).fileName().toStdString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("old.bmp");
    ASSERT_TRUE(writeContent(target, kOldContent));
    ProgramStart start = startIn(folder.path());
    start.fileSizeLimit = 100 * 1024;
    const ProgramRun run = runProgramAs(program, {"--screenshot", target}, start);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(ownLines(program, run.err), screenshotFailure(program, target, kFileTooLarge.of(program)));
    EXPECT_EQ(entriesOf(folder.path()).join(" ").toStdString(), "old.bmp");
    EXPECT_EQ(contentOf(target), kOldContent);
  }
}

// Each failure is said with the reason of the call that failed. A full disk and a folder that
// takes no files used to read "(Input/output error)", as every failure did but the few the
// message's own table knew. "@" is a folder of the test's own.
TEST(BrowserFileWrites, AFailedExportGivesTheReasonOfTheCallThatFailed) {
  const struct {
    const char* folder;
    const Reason& reason;
  } cases[] = {
      {"/proc/self", kNoSuchFile},  // a folder in which no file can be made
      {"/proc", kNoSuchFile},
      {"@/missing", kNoSuchFile},
      {"@/a-file", kNotAFolder},
  };
  for (const char* program : {en, de}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + " --export " + c.folder);
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid());
      ASSERT_TRUE(writeContent(folder.filePath("a-file"), kOldContent));
      const QString named = QString(c.folder).replace("@", folder.path());
      const ProgramRun run = runProgramAs(program, {"--export", named}, startIn(folder.path()));
      ASSERT_TRUE(run.finished);
      EXPECT_EQ(run.status, 1) << run.err;
      const QString file = named + "/" + QString::fromStdString(functionsFile(program));
      EXPECT_EQ(ownLines(program, run.err), exportFailure(program, file, c.reason.of(program)));
      EXPECT_EQ(entriesOf(folder.path()).join(" ").toStdString(), "a-file");
    }
  }
}

// On a full disk the screenshot said that it could not save, without why, over a cut picture,
// and the export gave "(Input/output error)".
TEST(BrowserFileWrites, OnAFullDiskEachSaysWhyAndLeavesTheOlderFileAsItWas) {
  if (!smallDisksCanBeMade()) GTEST_SKIP() << "no mount namespace of its own can be made here (unshare -Urm)";
  for (const char* program : {en, de}) {
    for (const bool screenshot : {true, false}) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + (screenshot ? " --screenshot" : " --export"));
      QTemporaryDir root;
      ASSERT_TRUE(root.isValid());
      QDir(root.path()).mkpath("seed");
      const QString name = screenshot ? "old.bmp" : QString::fromStdString(functionsFile(program));
      ASSERT_TRUE(writeContent(root.filePath("seed/" + name), kOldContent));
      const QStringList arguments = screenshot ? QStringList{"--screenshot", "@/old.bmp"} : QStringList{"--export", "@"};
      const ProgramRun run = runOnSmallDisk(program, arguments, root, "64k");
      ASSERT_TRUE(run.finished);
      ASSERT_NE(run.status, kNoDisk) << run.err;
      EXPECT_EQ(run.status, 1) << run.err;
      const QString target = root.filePath("disk/" + name);
      const char* const reason = kDiskFull.of(program);
      EXPECT_EQ(ownLines(program, run.err),
                screenshot ? screenshotFailure(program, target, reason) : exportFailure(program, target, reason));
      EXPECT_EQ(entriesOf(root.filePath("after")).join(" ").toStdString(), name.toStdString());
      EXPECT_EQ(contentOf(root.filePath("after/" + name)), kOldContent);
    }
  }
}

// The reason is in the edition's language, not the user's: the English edition in a German
// locale gives the system's English (the screenshot's toolkit used to take the user's locale
// for its own), the German edition in any locale the system's German, also where LANGUAGE
// names other languages first (an English system's "en_US:en" gave English reasons, "fr"
// French ones).
TEST(BrowserFileWrites, TheReasonIsInTheEditionsLanguageWhateverTheUsersLocale) {
  if (!privateLocales().german)
    GTEST_SKIP() << "no German locale could be made with localedef (the system's locale sources are missing)";
  const struct {
    const char* variable;
    const char* value;
  } users[] = {{"LANG", "de_DE.UTF-8"}, {"LANG", "C.UTF-8"},     {"", ""},
               {"LANGUAGE", "en_US:en"}, {"LANGUAGE", "fr:de"}, {"LANGUAGE", "de"}};
  for (const char* program : {en, de}) {
    for (const auto& user : users) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + " " + user.variable + "=" + user.value);
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid());
      ProgramStart start = startIn(folder.path());
      if (*user.variable) start.environment.insert(user.variable, user.value);
      const QString shot = folder.filePath("missing/shot.png");
      const ProgramRun run = runProgramAs(program, {"--screenshot", shot}, start);
      ASSERT_TRUE(run.finished);
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_EQ(ownLines(program, run.err),
                screenshotFailure(program, shot, english(program) ? kNoSuchFile.inEnglish : kNoSuchFile.inGerman));
    }
  }
}

// Where the system has no German locale (a container, a minimal installation), the C library's
// German messages are still there: the German edition gave the system's English. Where they are
// not either (hidden here in a mount namespace of its own), it gives the system's English.
TEST(BrowserFileWrites, WithoutAGermanLocaleTheGermanEditionGivesTheCataloguesGermanReason) {
  if (!germanCatalogue()) GTEST_SKIP() << "the C library's German messages are not installed";
  QTemporaryDir folder, noLocales;
  ASSERT_TRUE(folder.isValid() && noLocales.isValid());
  ProgramStart start = startIn(folder.path());
  start.environment = plainEnvironment(noLocales.path());
  start.environment.insert("LANG", "de_DE.UTF-8");
  const QString missing = folder.filePath("missing");
  const ProgramRun run = runProgramAs(de, {"--export", missing}, start);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(ownLines(de, run.err), exportFailure(de, missing + "/t_functions_de.txt", kNoSuchFile.inGerman));

  if (!smallDisksCanBeMade()) GTEST_SKIP() << "no mount namespace of its own can be made here (unshare -Urm)";
  const char kWithoutGermanMessages[] =
      "mount -t tmpfs zkempty /usr/share/locale/de/LC_MESSAGES || exit 125\nexec \"$@\"\n";
  const ProgramRun bare =
      runProgramAs("unshare", {"-Urm", "sh", "-c", kWithoutGermanMessages, "sh", de, "--export", missing}, start);
  ASSERT_TRUE(bare.finished);
  ASSERT_NE(bare.status, kNoDisk) << bare.err;
  EXPECT_EQ(bare.status, 1) << bare.err;
  EXPECT_EQ(ownLines(de, bare.err), exportFailure(de, missing + "/t_functions_de.txt", kNoSuchFile.inEnglish));
}

// A pipe or a device in the place of a file is left as it is, and the failure says that it is
// no regular file: it used to say that it could not be written, without why.
TEST(BrowserFileWrites, AWriteOntoAPipeSaysItIsNoRegularFile) {
  for (const char* program : {en, de}) {
    for (const bool screenshot : {true, false}) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + (screenshot ? " --screenshot" : " --export"));
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid());
      const QString name = screenshot ? "fifo.png" : QString::fromStdString(functionsFile(program));
      const QString target = folder.filePath(name);
      ASSERT_EQ(::mkfifo(target.toLocal8Bit().constData(), 0600), 0);
      const QStringList arguments = screenshot ? QStringList{"--screenshot", target} : QStringList{"--export", folder.path()};
      const ProgramRun run = runProgramAs(program, arguments, startIn(folder.path()));
      ASSERT_TRUE(run.finished);
      EXPECT_EQ(run.status, 1) << run.err;
      const char* const reason = kNoRegularFile.of(program);
      EXPECT_EQ(ownLines(program, run.err),
                screenshot ? screenshotFailure(program, target, reason) : exportFailure(program, target, reason));
      EXPECT_TRUE(QFileInfo(target).exists() && !QFileInfo(target).isFile());
      EXPECT_EQ(entriesOf(folder.path()).join(" ").toStdString(), name.toStdString());
    }
  }
}

// A name given on the command line that holds what a terminal takes for a command (ESC ] 0 ;
// ... BEL retitles it, ESC [ 2 J clears it, U+009B is the 8-bit ESC [) is said with its control
// characters as \xHH, in every line that repeats it: they used to reach the terminal raw.
TEST(BrowserFileWrites, NamesInTheLinesShowTheirControlCharactersEscaped) {
  for (const char* program : {en, de}) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path();
    const struct {
      QStringList arguments;
      std::string shownName;
    } cases[] = {
        {{"--export", base + "/\x1b]0;owned\x07"}, base.toStdString() + "/\\x1b]0;owned\\x07"},
        {{"--screenshot", base + "/\x1b[2J/shot.png"}, base.toStdString() + "/\\x1b[2J/shot.png"},
        {{"--screenshot", base + QString::fromUtf8("/\u009b2J/shot.png")}, base.toStdString() + "/\\x9b2J/shot.png"},
        {{"--screenshot", base + "/shot\x1b[2J.ico"}, base.toStdString() + "/shot\\x1b[2J.ico"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + " " + c.shownName);
      const ProgramRun run = runProgramAs(program, c.arguments, startIn(base));
      ASSERT_TRUE(run.finished);
      EXPECT_NE(run.status, 0);
      EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << run.err;
      EXPECT_NE(ownLines(program, run.err).find(c.shownName), std::string::npos) << run.err;
    }
  }
}

// A name given on the command line whose bytes are no UTF-8 (0x9B, which a terminal that takes
// 8-bit controls reads as ESC [, 0xFF, a cut sequence) is said with each such byte as \xHH, and a
// name of 100,000 bytes by its first and last 50 characters: both used to be repeated whole,
// byte for byte. The arguments' bytes are made by printf, as a toolkit's texts cannot hold them.
TEST(BrowserFileWrites, NamesThatAreNotUTF8OrLongAreShownEscapedAndCut) {
  const std::string n(100000, 'n');
  for (const char* program : {en, de}) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString();
    const struct {
      const char* option;
      std::string printed;  // printf's %b form of the value
      std::string shown;
    } cases[] = {
        {"--export", base + "/no\\0233" "2J", base + "/no\\x9b2J"},
        {"--export", base + "/\\0377\\0342\\0202", base + "/\\xff\\xe2\\x82"},
        {"--screenshot", base + "/\\0233/shot.png", base + "/\\x9b/shot.png"},
        {"--screenshot", base + "/shot\\0377.ico", base + "/shot\\xff.ico"},
        {"--export", n, std::string(50, 'n') + " ... " + std::string(31, 'n') + "/t_functions_"},
        {"--screenshot", n + ".ico", std::string(50, 'n') + " ... " + std::string(46, 'n') + ".ico"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + " " + c.option + " " + c.shown.substr(0, 200));
      const QStringList arguments{"-c", "exec \"$0\" \"$1\" \"$(printf '%b' \"$2\")\"", program, c.option,
                                  QString::fromStdString(c.printed)};
      const ProgramRun run = runProgramAs("sh", arguments, startIn(folder.path()));
      ASSERT_TRUE(run.finished);
      EXPECT_NE(run.status, 0);
      const std::string own = ownLines(program, run.err);
      EXPECT_NE(own.find(c.shown), std::string::npos) << own.substr(0, 2000);
      EXPECT_EQ(run.err.find('\x9b'), std::string::npos);
      EXPECT_EQ(run.err.find('\xff'), std::string::npos);
      EXPECT_LT(run.err.size(), 2000u);
    }
  }
}

// A C library catalogue of German messages written for the test: its header and one entry.
std::string germanCatalogue(const std::string& english, const std::string& german) {
  const std::string header = "Content-Type: text/plain; charset=UTF-8\n";
  const uint32_t strings = 28 + 2 * 16;
  const uint32_t words[] = {0x950412deu, 0, 2, 28, 28 + 16, 0, 0,
                            0, strings, uint32_t(english.size()), strings + 1,
                            uint32_t(header.size()), strings + 2 + uint32_t(english.size()),
                            uint32_t(german.size()), strings + 3 + uint32_t(english.size() + header.size())};
  std::string bytes(sizeof words, '\0');
  std::memcpy(bytes.data(), words, sizeof words);
  return bytes + '\0' + english + '\0' + header + '\0' + german + '\0';
}

// The German edition words the system's reason from the C library's German catalogue, which a
// mount namespace of the test's own replaces here: an entry of a megabyte is said by its first
// and last 50 characters (it used to be a line of a megabyte), one whose bytes are no UTF-8 with
// each such byte as \xHH (they used to reach the terminal as they were), and a catalogue of
// more than 2 GiB is not read, the reason then in English (one failed export used to take
// 2.1 GB, and at 8 GiB the program ended for want of memory, without a word).
TEST(BrowserFileWrites, TheGermanCatalogueIsReadWithinABoundAndItsEntriesCut) {
  if (!QFileInfo("/usr/share/locale/de/LC_MESSAGES").isDir()) GTEST_SKIP() << "no folder of German catalogues";
  if (!smallDisksCanBeMade()) GTEST_SKIP() << "no mount namespace of its own can be made here (unshare -Urm)";
  QTemporaryDir folder, noLocales;
  ASSERT_TRUE(folder.isValid() && noLocales.isValid());
  ProgramStart start = startIn(folder.path());
  start.environment = plainEnvironment(noLocales.path());
  const QString missing = folder.filePath("missing");
  const char kWithCatalogue[] =
      "mount -t tmpfs zkcatalogue /usr/share/locale/de/LC_MESSAGES || exit 125\n"
      "cp \"$1\" /usr/share/locale/de/LC_MESSAGES/libc.mo && truncate -s \"$2\" /usr/share/locale/de/LC_MESSAGES/libc.mo "
      "|| exit 125\nshift 2\nexec \"$@\"\n";
  const std::string entry = std::string(1000000, 'x') + "!";
  const struct {
    const char* what;
    std::string german;
    const char* size;
    std::string reason;
  } cases[] = {
      {"a short entry", "nicht da", "+0", "nicht da"},
      {"an entry of a megabyte", entry, "+0", std::string(50, 'x') + " ... " + std::string(49, 'x') + "!"},
      {"an entry whose bytes are no UTF-8", "nicht\x9b" "2J da\xff", "+0", "nicht\\x9b2J da\\xff"},
      {"a catalogue of 2 GiB", "nicht da", "2200M", kNoSuchFile.inEnglish},
      {"a catalogue of 16 MiB less a byte", "nicht da", "16777215", "nicht da"},
      {"a catalogue of 16 MiB", "nicht da", "16777216", "nicht da"},
      {"a catalogue of 16 MiB and a byte", "nicht da", "16777217", kNoSuchFile.inEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString catalogue = folder.filePath("libc.mo");
    ASSERT_TRUE(writeContent(catalogue, QByteArray::fromStdString(germanCatalogue(kNoSuchFile.inEnglish, c.german))));
    const ProgramRun run = runProgramAs(
        "unshare", {"-Urm", "sh", "-c", kWithCatalogue, "sh", catalogue, c.size, de, "--export", missing}, start);
    ASSERT_TRUE(run.finished);
    ASSERT_NE(run.status, kNoDisk) << run.err;
    EXPECT_EQ(run.status, 1) << run.err.substr(0, 2000);
    EXPECT_EQ(ownLines(de, run.err), exportFailure(de, missing + "/t_functions_de.txt", c.reason.c_str()));
  }
}

// What is in the German catalogue's place but no catalogue (a pipe that no one writes, a folder,
// the endless device) gives the English reason, also where a German locale is there: the C
// library read the same place for the locale's messages, and a pipe there kept the program
// waiting for its writer for good.
TEST(BrowserFileWrites, WhatIsNoCatalogueInTheCataloguesPlaceGivesTheEnglishReasonInAnyLocale) {
  if (!QFileInfo("/usr/share/locale/de/LC_MESSAGES").isDir()) GTEST_SKIP() << "no folder of German catalogues";
  if (!smallDisksCanBeMade()) GTEST_SKIP() << "no mount namespace of its own can be made here (unshare -Urm)";
  if (!privateLocales().german)
    GTEST_SKIP() << "no German locale could be made with localedef (the system's locale sources are missing)";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString missing = folder.filePath("missing");
  const char kInThePlace[] =
      "mount -t tmpfs zkcatalogue /usr/share/locale/de/LC_MESSAGES || exit 125\n"
      "eval \"$1\" || exit 125\nshift\nexec \"$@\"\n";
  const struct {
    const char* what;
    const char* make;  // run in the catalogue's folder
  } cases[] = {
      {"a pipe", "mkfifo /usr/share/locale/de/LC_MESSAGES/libc.mo"},
      {"a folder", "mkdir /usr/share/locale/de/LC_MESSAGES/libc.mo"},
      {"the endless device", "ln -s /dev/zero /usr/share/locale/de/LC_MESSAGES/libc.mo"},
  };
  for (const auto& c : cases) {
    for (const char* language : {"", "de_DE.UTF-8"}) {
      SCOPED_TRACE(std::string(c.what) + " LANG=" + language);
      ProgramStart start = startIn(folder.path());
      if (*language) start.environment.insert("LANG", language);
      const ProgramRun run =
          runProgramAs("unshare", {"-Urm", "sh", "-c", kInThePlace, "sh", c.make, de, "--export", missing}, start);
      ASSERT_TRUE(run.finished);
      ASSERT_NE(run.status, kNoDisk) << run.err;
      EXPECT_EQ(run.status, 1) << run.err.substr(0, 2000);
      EXPECT_EQ(ownLines(de, run.err), exportFailure(de, missing + "/t_functions_de.txt", kNoSuchFile.inEnglish));
    }
  }
}

// A folder named relative to the working folder, "." and ".." among its names, is written
// into: the export used to refuse every such name as "(Invalid argument)".
TEST(BrowserFileWrites, AnExportIntoAFolderNamedWithDotsIsWritten) {
  for (const char* program : {en, de}) {
    for (const char* named : {".", "inner/..", "./inner", "inner"}) {
      SCOPED_TRACE(QFileInfo(program).fileName().toStdString() + " --export " + named);
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid() && QDir(folder.path()).mkpath("inner"));
      const ProgramRun run = runProgramAs(program, {"--export", named}, startIn(folder.path()));
      ASSERT_TRUE(run.finished);
      EXPECT_EQ(run.status, 0) << run.err;
      const QString written = QDir(folder.path()).filePath(QString(named) + "/" + QString::fromStdString(functionsFile(program)));
      EXPECT_TRUE(QFileInfo(written).isFile()) << written.toStdString();
    }
  }
}

// A name is the bytes it was given, as the export's folder is: a byte that is no UTF-8
// ("shot\xff.png") used to become U+FFFD, and the picture was saved under another name.
TEST(BrowserFileWrites, AScreenshotIsSavedUnderTheBytesOfItsNameAsGiven) {
  for (const char* program : {en, de}) {
    SCOPED_TRACE(QFileInfo(program).fileName().toStdString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string command = "cd '" + folder.path().toStdString() + "' && QT_QPA_PLATFORM=offscreen '" + program +
                                "' --screenshot \"$(printf 'shot\\377.png')\" 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"shot\xff.png"});
    std::ifstream written(folder.path().toStdString() + "/shot\xff.png", std::ios::binary);
    char signature[8] = {};
    written.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
  }
}

}  // namespace filewrites
