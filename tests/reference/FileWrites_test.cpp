// What the browser leaves when a file it writes cannot be written whole: the export's files and
// the screenshot, in both editions. Each failure names the file and the system's reason for the
// call that failed, ends with status 1, and leaves what stood under the name as it was, with
// nothing of its own beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include "ProgramRun.h"

namespace filewrites {

using programs::ProgramRun;
using programs::ProgramStart;
using programs::runProgramAs;

const char* const en = ZK_REFERENCE_EXECUTABLE;
const char* const de = ZK_REFERENZ_EXECUTABLE;

bool english(const char* program) { return program == std::string(en); }

// The start in a folder, drawing off screen: none of these runs needs a display.
ProgramStart startIn(const QString& folder) {
  ProgramStart start;
  start.folder = folder;
  start.environment.insert("QT_QPA_PLATFORM", "offscreen");
  return start;
}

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

std::string exportFailure(const char* program, const QString& file) {
  return (english(program) ? "zkReference: The export file could not be written: "
                           : "zkReferenz: Die Exportdatei konnte nicht geschrieben werden: ") +
         file.toStdString() + " (";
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

// The system's words for an error in the edition's language.
struct Reason {
  const char* inEnglish;
  const char* inGerman;
  const char* of(const char* program) const { return english(program) ? inEnglish : inGerman; }
};
const Reason kFileTooLarge = {"File too large", "File too large"};
const Reason kDiskFull = {"No space left on device", "No space left on device"};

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

// Under a file-size limit the export used to end by SIGXFSZ (status 153, no word) and leave its
// half-written temporary file in the folder.
TEST(BrowserFileWrites, AnExportPastTheFileSizeLimitSaysSoAndLeavesNothingOfItsOwn) {
  for (const char* program : {en, de}) {
    SCOPED_TRACE(QFileInfo(program).fileName().toStdString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(english(program) ? "t_functions_en.txt" : "t_functions_de.txt");
    ASSERT_TRUE(writeContent(target, kOldContent));
    ProgramStart start = startIn(folder.path());
    start.fileSizeLimit = 4096;
    const ProgramRun run = runProgramAs(program, {"--export", folder.path()}, start);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.rfind(exportFailure(program, target), 0), 0u) << run.err;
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

TEST(BrowserFileWrites, AScreenshotOnAFullDiskSaysWhyAndLeavesTheOlderPictureAsItWas) {
  if (!smallDisksCanBeMade()) GTEST_SKIP() << "no mount namespace of its own can be made here (unshare -Urm)";
  for (const char* program : {en, de}) {
    SCOPED_TRACE(QFileInfo(program).fileName().toStdString());
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath("seed");
    ASSERT_TRUE(writeContent(root.filePath("seed/old.bmp"), kOldContent));
    const ProgramRun run = runOnSmallDisk(program, {"--screenshot", "@/old.bmp"}, root, "64k");
    ASSERT_TRUE(run.finished);
    ASSERT_NE(run.status, kNoDisk) << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    const QString target = root.filePath("disk/old.bmp");
    EXPECT_EQ(ownLines(program, run.err), screenshotFailure(program, target, kDiskFull.of(program)));
    EXPECT_EQ(entriesOf(root.filePath("after")).join(" ").toStdString(), "old.bmp");
    EXPECT_EQ(contentOf(root.filePath("after/old.bmp")), kOldContent);
  }
}

}  // namespace filewrites
