#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace {

struct ProgramRun {
  bool finished = false;
  int status = -1;
  std::string out, err;
};

// The program as a user starts it from a terminal without a desktop; one that opens its window
// instead never ends there and is stopped.
ProgramRun runProgram(const char* program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  ProgramRun result;
  result.finished = process.waitForFinished(30000);
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

struct HelpCase {
  const char* program;
  QStringList arguments;
  std::vector<std::string> says;
};

TEST(BrowserCommandLine, HelpPrintsTheUsageInTheEditionsLanguageAndQuits) {
  const std::vector<std::string> english = {
      "usage: zkReference", "--export FOLDER", "--screenshot SHOT", "--view N", "--select TEXT", "-h, --help",
      "0 Functions by Group, 1 Functions by Name, 3 Constants, 4 Miscellaneous"};
  const std::vector<std::string> german = {
      "Aufruf: zkReferenz", "--export ORDNER", "--screenshot BILD", "--view N", "--select TEXT", "-h, --help",
      "0 Funktionen nach Gruppen, 1 Funktionen nach Namen, 3 Konstanten, 4 Diverses"};
  const HelpCase cases[] = {
      {ZK_REFERENCE_EXECUTABLE, {"--help"}, english},
      {ZK_REFERENCE_EXECUTABLE, {"-h"}, english},
      // Among the options of a screenshot the help is all that is done.
      {ZK_REFERENCE_EXECUTABLE, {"--view", "1", "--help", "--screenshot", "shot.png"}, english},
      {ZK_REFERENZ_EXECUTABLE, {"--help"}, german},
      {ZK_REFERENZ_EXECUTABLE, {"-h"}, german},
  };
  for (const HelpCase& c : cases) {
    const std::string name = std::string(c.program) + " " + c.arguments.join(" ").toStdString();
    const ProgramRun help = runProgram(c.program, c.arguments);
    ASSERT_TRUE(help.finished) << name << " opened its window";
    EXPECT_EQ(help.status, 0) << name << ": " << help.err;
    EXPECT_EQ(help.err, "") << name;
    for (const std::string& text : c.says)
      EXPECT_NE(help.out.find(text), std::string::npos) << name << ": " << text << "\n" << help.out;
    const bool english = c.program == std::string(ZK_REFERENCE_EXECUTABLE);
    EXPECT_EQ(help.out.find(english ? "Aufruf" : "usage"), std::string::npos) << name << "\n" << help.out;
  }
}

}  // namespace
