// What the browser leaves when a file it writes cannot be written whole: the export's files and
// the screenshot, in both editions. Each failure names the file and the system's reason for the
// call that failed, ends with status 1, and leaves what stood under the name as it was, with
// nothing of its own beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeContent(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray kOldContent = "the file as it was before";

std::string exportFailure(const char* program, const QString& file) {
  return (english(program) ? "zkReference: The export file could not be written: "
                           : "zkReferenz: Die Exportdatei konnte nicht geschrieben werden: ") +
         file.toStdString() + " (";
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

}  // namespace filewrites
