#pragma once
// One run of a browser program as a user starts it from a terminal: in a folder, with an
// environment, and where asked under a file-size limit (ulimit -f) or inside a private mount
// namespace whose folder is a small file system of its own (a full disk). A run that does not
// end within its time is stopped and reads as unfinished.
#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace programs {

struct ProgramRun {
  bool finished = false;
  int status = -1;  // -1 also for a run that a signal ended
  int signal = 0;   // the signal that ended it, 0 for none
  std::string out, err;
};

struct ProgramStart {
  QString folder;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  rlim_t fileSizeLimit = RLIM_INFINITY;  // bytes
  int timeoutMs = 30000;
};

inline ProgramRun runProgramAs(const QString& program, const QStringList& arguments, const ProgramStart& start) {
  QProcess process;
  process.setProcessEnvironment(start.environment);
  if (!start.folder.isEmpty()) process.setWorkingDirectory(start.folder);
  const rlim_t limit = start.fileSizeLimit;
  process.setChildProcessModifier([limit] {
    if (limit == RLIM_INFINITY) return;
    const rlimit bytes{limit, limit};
    setrlimit(RLIMIT_FSIZE, &bytes);
  });
  process.start(program, arguments);
  ProgramRun result;
  result.finished = process.waitForFinished(start.timeoutMs);
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  if (process.exitStatus() == QProcess::NormalExit) {
    result.status = process.exitCode();
  } else {
    // A run that a signal ended has the signal's number as its code.
    result.signal = process.exitCode();
  }
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

}  // namespace programs
