#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

#include <zkplatform/application.h>

#include "../zkSilentXServer.h"

namespace {

struct ProgramRun {
  bool finished = false;
  int status = -1;
  std::string out, err;
};

// The environment of a terminal without a desktop, where the toolkit draws off screen.
QProcessEnvironment offscreen() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

// The program as a user starts it from a terminal without a desktop, in the folder given; one
// that opens its window instead never ends there and is stopped.
ProgramRun runProgram(const char* program, const QStringList& arguments, const QString& folder = QDir::currentPath(),
                      const QProcessEnvironment& environment = offscreen()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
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

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text with every run of spaces and line ends made one space: the help's wrapped lines
// read as one.
std::string oneLine(const std::string& text) {
  return QString::fromStdString(text).simplified().toStdString();
}

struct HelpCase {
  const char* program;
  QStringList arguments;
  std::vector<std::string> says;
};

TEST(BrowserCommandLine, HelpPrintsTheUsageInTheEditionsLanguageAndQuits) {
  // The exit statuses come last, after the options.
  const std::vector<std::string> english = {
      "usage: zkReference", "--export FOLDER", "--screenshot SHOT", "--view N", "--select TEXT", "-h, --help",
      "0 Functions by Group, 1 Functions by Name, 3 Constants, 4 Miscellaneous",
      "-h, --help print this help Exit statuses: 0 done: the window was closed, the picture saved, every export file "
      "written or this help printed 1 the picture or an export file could not be written, or there is no display to "
      "open the window on 2 the command line cannot be run: the reason and the usage are said, and no window opens"};
  const std::vector<std::string> german = {
      "Aufruf: zkReferenz", "--export ORDNER", "--screenshot BILD", "--view N", "--select TEXT", "-h, --help",
      "0 Funktionen nach Gruppen, 1 Funktionen nach Namen, 3 Konstanten, 4 Diverses",
      "-h, --help diese Hilfe zeigen Exit-Status: 0 erledigt: das Fenster geschlossen, das Bild gesichert, jede "
      "Exportdatei geschrieben oder diese Hilfe gezeigt 1 das Bild oder eine Exportdatei konnte nicht geschrieben "
      "werden, oder es gibt keinen Bildschirm, auf dem sich das Fenster \u00f6ffnen kann 2 die Befehlszeile kann "
      "nicht ausgef\u00fchrt werden: der Grund und der Aufruf werden gezeigt, kein Fenster \u00f6ffnet sich"};
  const HelpCase cases[] = {
      {ZK_REFERENCE_EXECUTABLE, {"--help"}, english},
      {ZK_REFERENCE_EXECUTABLE, {"-h"}, english},
      // Among other options, the help is all that is done, also where they are wrong.
      {ZK_REFERENCE_EXECUTABLE, {"--view", "1", "--help", "--screenshot", "shot.png"}, english},
      {ZK_REFERENCE_EXECUTABLE, {"--bogus", "-h"}, english},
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
      EXPECT_NE(oneLine(help.out).find(text), std::string::npos) << name << ": " << text << "\n" << help.out;
    const std::string whole = oneLine(help.out);
    EXPECT_EQ(whole.substr(whole.size() - std::min(whole.size(), c.says.back().size())), c.says.back()) << name;
    const bool english = c.program == std::string(ZK_REFERENCE_EXECUTABLE);
    EXPECT_EQ(help.out.find(english ? "Aufruf" : "usage"), std::string::npos) << name << "\n" << help.out;
    for (const std::string& line : linesOf(help.out))
      EXPECT_LE(QString::fromStdString(line).size(), 80) << name << ": " << line;
  }
}

// Each command line runs in a folder of its own, which "@" in its words and its message names;
// "@" alone is the folder itself. A refused one says so in its first line of its own (after
// what the toolkit may say first), then the usage, with status 2, and writes nothing: the
// picture of a refused screenshot is never taken.
struct LineCase {
  const char* program;
  QStringList arguments;
  int status;
  std::string message;  // the line of the program's own, empty for none
  const char* writes;   // the file the run writes into its folder, null for none
};

const char* const en = ZK_REFERENCE_EXECUTABLE;
const char* const de = ZK_REFERENZ_EXECUTABLE;

const LineCase kLineCases[] = {
    {en, {"--bogus"}, 2, "zkReference: unknown option --bogus", nullptr},
    {en, {"-x"}, 2, "zkReference: unknown option -x", nullptr},
    {en, {"-platform", "offscreen"}, 2, "zkReference: unknown option -platform", nullptr},
    {en, {"--exprot", "@"}, 2, "zkReference: unknown option --exprot", nullptr},
    {en, {"stray"}, 2, "zkReference: unexpected argument stray", nullptr},
    {en, {"--export"}, 2, "zkReference: --export needs a folder", nullptr},
    {en, {"--export", ""}, 2, "zkReference: --export needs a folder", nullptr},
    {en, {"--export="}, 2, "zkReference: --export needs a folder", nullptr},
    {en, {"--export", "--screenshot", "@/s.png"}, 2, "zkReference: --export needs a folder", nullptr},
    {en, {"--screenshot"}, 2, "zkReference: --screenshot needs a file name", nullptr},
    {en, {"--select", "--screenshot", "@/s.png"}, 2, "zkReference: --select needs the text of a row", nullptr},
    {en, {"--help=yes"}, 2, "zkReference: --help takes no value", nullptr},
    // One word too many shifts nothing: it is refused by itself.
    {en, {"--verbose", "--screenshot", "@/s.png"}, 2, "zkReference: unknown option --verbose", nullptr},
    {en, {"--screenshot", "@/s.png", "extra"}, 2, "zkReference: unexpected argument extra", nullptr},
    {en, {"--export", "@", "--screenshot", "@/s.png"}, 2, "zkReference: --export and --screenshot cannot be given together",
     nullptr},
    {en, {"--screenshot", "@/a.png", "--screenshot", "@/b.png"}, 2, "zkReference: --screenshot is given twice", nullptr},
    {en, {"--view", "1"}, 2, "zkReference: --view goes only with --screenshot", nullptr},
    {en, {"--select", "AddArc()", "--export", "@"}, 2, "zkReference: --select goes only with --screenshot", nullptr},
    {en, {"--view", "2", "--screenshot", "@/s.png"}, 2, "zkReference: there is no view 2", nullptr},
    {en, {"--view", "5", "--screenshot", "@/s.png"}, 2, "zkReference: there is no view 5", nullptr},
    {en, {"--view", "-1", "--screenshot", "@/s.png"}, 2, "zkReference: there is no view -1", nullptr},
    {en, {"--view", "abc", "--screenshot", "@/s.png"}, 2, "zkReference: there is no view abc", nullptr},
    {en, {"--view=1x", "--screenshot", "@/s.png"}, 2, "zkReference: there is no view 1x", nullptr},
    {en, {"--screenshot", "@/s.png", "--select", "NoSuchFunction()"}, 2,
     "zkReference: no row \"NoSuchFunction()\" in the view Functions by Group", nullptr},
    // A function is no row of the constants.
    {en, {"--screenshot", "@/s.png", "--view", "3", "--select", "AddArc()"}, 2,
     "zkReference: no row \"AddArc()\" in the view Constants", nullptr},
    // Any order, and values after an equals sign; a row in a closed folder is found.
    {en, {"--select", "AddArc()", "--screenshot", "@/s.png", "--view", "1"}, 0, "", "s.png"},
    {en, {"--screenshot=@/s.png", "--view=0", "--select=AddArc()"}, 0, "", "s.png"},
    {en, {"--export=@"}, 0, "", "t_functions_en.txt"},
    {en, {"--screenshot", "@/missing/s.png"}, 1,
     "zkReference: the window could not be saved to @/missing/s.png (No such file or directory)", nullptr},
    // The export names the file it could not write, and why.
    {en, {"--export", "@/missing"}, 1,
     "zkReference: The export file could not be written: @/missing/t_functions_en.txt (No such file or directory)",
     nullptr},
    {de, {"--bogus"}, 2, "zkReferenz: unbekannte Option --bogus", nullptr},
    {de, {"stray"}, 2, "zkReferenz: unerwartetes Argument stray", nullptr},
    {de, {"--export="}, 2, "zkReferenz: --export braucht einen Ordner", nullptr},
    {de, {"--screenshot"}, 2, "zkReferenz: --screenshot braucht einen Dateinamen", nullptr},
    {de, {"--view", "--screenshot", "@/s.png"}, 2, "zkReferenz: --view braucht eine Ansichtsnummer", nullptr},
    {de, {"--help=ja"}, 2, "zkReferenz: --help nimmt keinen Wert", nullptr},
    {de, {"--export", "@", "--screenshot", "@/s.png"}, 2,
     "zkReferenz: --export und --screenshot schlie\u00dfen einander aus", nullptr},
    {de, {"--export", "@", "--export", "@"}, 2, "zkReferenz: --export ist doppelt angegeben", nullptr},
    {de, {"--select", "AddArc()"}, 2, "zkReferenz: --select gilt nur mit --screenshot", nullptr},
    {de, {"--view", "5", "--screenshot", "@/s.png"}, 2, "zkReferenz: es gibt keine Ansicht 5", nullptr},
    {de, {"--screenshot", "@/s.png", "--select", "Nichts()"}, 2,
     "zkReferenz: keine Zeile \"Nichts()\" in der Ansicht Funktionen nach Gruppen", nullptr},
    {de, {"--screenshot=@/s.png", "--view=1", "--select=AddArc()"}, 0, "", "s.png"},
    {de, {"--export=@"}, 0, "", "t_functions_de.txt"},
    // The German edition's reasons, which are German where the system has a German locale,
    // are the file writing suite's (FileWrites_test.cpp).
};

TEST(BrowserCommandLine, EachOptionIsReadOnItsOwnAndAnyFaultIsAUsageErrorWithoutAWindow) {
  for (const LineCase& c : kLineCases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList arguments = c.arguments;
    for (QString& word : arguments) word.replace("@", folder.path());
    const std::string name = QFileInfo(c.program).fileName().toStdString() + " " + c.arguments.join(" ").toStdString();
    const ProgramRun run = runProgram(c.program, arguments, folder.path());
    ASSERT_TRUE(run.finished) << name << " opened its window";
    EXPECT_EQ(run.status, c.status) << name << ": " << run.err;
    EXPECT_EQ(run.out, "") << name;
    const std::vector<std::string> err = linesOf(run.err);
    const std::string program = c.program == std::string(en) ? "zkReference: " : "zkReferenz: ";
    std::vector<std::string> own;
    std::size_t first = err.size();
    for (std::size_t i = 0; i < err.size(); ++i)
      if (err[i].rfind(program, 0) == 0) {
        own.push_back(err[i]);
        first = std::min(first, i);
      }
    const std::string message = QString::fromStdString(c.message).replace("@", folder.path()).toStdString();
    EXPECT_EQ(own, message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message}) << name;
    if (c.status == 2) {
      ASSERT_LT(first + 1, err.size()) << name << ": " << run.err;
      EXPECT_EQ(err[first + 1].rfind(c.program == std::string(en) ? "usage: zkReference" : "Aufruf: zkReferenz", 0), 0u)
          << name << ": " << run.err;
    }
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    if (c.writes)
      EXPECT_TRUE(written.contains(c.writes)) << name << ": " << written.join(" ").toStdString();
    else
      EXPECT_TRUE(written.isEmpty()) << name << ": " << written.join(" ").toStdString();
  }
}

// The picture is written in the type that the name's extension gives, in any case of letters;
// a name whose extension names no type the window can be saved in is a usage error, which
// lists the extensions and writes nothing.
TEST(BrowserCommandLine, AScreenshotIsSavedInTheTypeThatItsExtensionNames) {
  const struct {
    const char* program;
    const char* name;
    const char* starts;  // the file's first bytes; null: refused
  } cases[] = {
      {en, "s.png", "\x89PNG\r\n"}, {en, "s.jpg", "\xff\xd8\xff"}, {en, "s.JPEG", "\xff\xd8\xff"},
      {en, "s.bmp", "BM"},            {de, "s.jpg", "\xff\xd8\xff"}, {de, "s.png", "\x89PNG\r\n"},
      {en, "s.gif", nullptr},         {en, "s.txt", nullptr},         {en, "s", nullptr},
      {en, "s.", nullptr},            {de, "s.gif", nullptr},
      // An icon is no picture of the window: it would be shrunk to 256 pixels across.
      {en, "s.ico", nullptr},         {en, "s.CUR", nullptr},         {de, "s.cur", nullptr},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const bool english = c.program == std::string(en);
    const std::string name = QFileInfo(c.program).fileName().toStdString() + " --screenshot " + c.name;
    const QString path = folder.path() + "/" + c.name;
    const ProgramRun run = runProgram(c.program, {"--screenshot", path}, folder.path());
    ASSERT_TRUE(run.finished) << name;
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    if (!c.starts) {
      EXPECT_EQ(run.status, 2) << name;
      const std::string refusal = std::string(english ? "zkReference: --screenshot cannot save a picture as "
                                                      : "zkReferenz: --screenshot kann kein Bild als ") +
                                  path.toStdString() + (english ? ": the name must end in " : " sichern: der Name muss auf ");
      EXPECT_EQ(run.err.rfind(refusal, 0), 0u) << name << ": " << run.err;
      const std::string reason = linesOf(run.err).front();
      for (const char* listed : {".jpg", ".png"}) EXPECT_NE(reason.find(listed), std::string::npos) << reason;
      const std::string listedTypes = reason.substr(refusal.size());
      for (const char* icon : {".ico", ".cur"}) EXPECT_EQ(listedTypes.find(icon), std::string::npos) << reason;
      EXPECT_TRUE(written.isEmpty()) << name;
      continue;
    }
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_TRUE(file.read(8).startsWith(c.starts)) << name;
    const QImage picture(path);
    EXPECT_EQ(picture.width(), 817) << name;
  }
}

// Without a display to open the window on, the browser says so in one line of the edition's
// language and ends with status 1, before the toolkit starts: with no display named, with one
// named where no X server answers, and with one whose server takes the connection and never
// answers (within the display question's bound, which the test's 30 seconds leave room for);
// one that turns the program away with a reason of its own (an authorisation it lacks) is
// named with that reason, its control characters and stray bytes shown as \xHH.
// A platform that the toolkit does not have, named in QT_QPA_PLATFORM, is no display either:
// the toolkit's own start is the question there.
TEST(BrowserCommandLine, WithoutADisplayTheBrowserSaysSoInOneLineAndEndsWithStatus1) {
  static_assert(zkplatform::GuiRuntime::kDisplayAnswerSeconds < 15);
  const zkUnansweringXServers servers;
  ASSERT_TRUE(servers.listening());
  QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
    none.remove(variable);
  const auto named = [&none](const std::string& display) {
    QProcessEnvironment environment = none;
    environment.insert("DISPLAY", QString::fromStdString(display));
    return environment;
  };
  const QProcessEnvironment nobody = named(":32765"), local = named(servers.silentLocal.display()),
                            tcp = named(servers.silentTcp.display()), refused = named(servers.failing.display()),
                            unauthenticated = named(servers.authenticating.display());
  QProcessEnvironment unknown = none, unknownAfterX = nobody;
  unknown.insert("QT_QPA_PLATFORM", "nosuchplatform");
  unknownAfterX.insert("QT_QPA_PLATFORM", "xcb;nosuchplatform");
  const char* const english = "zkReference: there is no display to open the window on\n";
  const char* const german = "zkReferenz: es gibt keinen Bildschirm, auf dem sich das Fenster \u00f6ffnen kann\n";
  // zkRefusingXServer::kReason, its line end dropped.
  const char* const englishRefusal =
      "zkReference: the display refused the window: \\x1b]0;refused\\x07\\x1b[31mno clients of yours\\xff\n";
  const char* const germanRefusal =
      "zkReferenz: der Bildschirm hat das Fenster abgewiesen: \\x1b]0;refused\\x07\\x1b[31mno clients of yours\\xff\n";
  const struct {
    const char* program;
    QStringList arguments;
    const QProcessEnvironment* environment;
    const char* message;
  } cases[] = {
      {en, {"--screenshot", "@/s.png"}, &none, english},   {de, {"--screenshot", "@/s.png"}, &none, german},
      {en, {"--screenshot", "@/s.jpg"}, &nobody, english}, {de, {"--screenshot", "@/s.png"}, &nobody, german},
      {en, {}, &none, english},                            {de, {}, &nobody, german},
      {en, {"--screenshot", "@/s.png"}, &local, english},  {de, {}, &local, german},
      {en, {}, &tcp, english},                             {de, {"--screenshot", "@/s.png"}, &tcp, german},
      {en, {"--screenshot", "@/s.png"}, &unknown, english}, {de, {}, &unknown, german},
      {en, {}, &unknownAfterX, english},
      // A server that turns the question away says why, in its own words, shown escaped.
      {en, {"--screenshot", "@/s.png"}, &refused, englishRefusal}, {de, {}, &refused, germanRefusal},
      {en, {}, &unauthenticated, englishRefusal}, {de, {"--screenshot", "@/s.png"}, &unauthenticated, germanRefusal},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList arguments = c.arguments;
    for (QString& word : arguments) word.replace("@", folder.path());
    const std::string name = QFileInfo(c.program).fileName().toStdString() + " " + c.arguments.join(" ").toStdString() +
                             " (DISPLAY=" + c.environment->value("DISPLAY", "").toStdString() +
                             " QT_QPA_PLATFORM=" + c.environment->value("QT_QPA_PLATFORM", "").toStdString() + ")";
    const ProgramRun run = runProgram(c.program, arguments, folder.path(), *c.environment);
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.err, c.message) << name;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << name;
  }
}

// A server that answers the display question and turns the toolkit's own connection away with
// a reason of its own: the X library writes that reason to the error stream as it reads it,
// and the program's one line is all that is said.
TEST(BrowserCommandLine, AServerThatTurnsTheToolkitAwayIsOneLineAndNoneOfItsWords) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
    environment.remove(variable);
  const struct {
    const char* program;
    QStringList arguments;
    const char* message;
  } cases[] = {
      {en, {"--screenshot", "@/s.png"}, "zkReference: there is no display to open the window on\n"},
      {de, {}, "zkReferenz: es gibt keinen Bildschirm, auf dem sich das Fenster \u00f6ffnen kann\n"},
  };
  for (const auto& c : cases) {
    const zkRefusingXServer server(zkSilentXServer::Kind::Local, zkRefusingXServer::Refusal::Failed, 1);
    ASSERT_TRUE(server.listening());
    environment.insert("DISPLAY", QString::fromStdString(server.display()));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList arguments = c.arguments;
    for (QString& word : arguments) word.replace("@", folder.path());
    const ProgramRun run = runProgram(c.program, arguments, folder.path(), environment);
    ASSERT_TRUE(run.finished) << c.program;
    EXPECT_EQ(run.status, 1) << c.program;
    EXPECT_EQ(run.err, c.message) << c.program;
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << c.program;
  }
}

// The toolkit's messages of its start wait until it has started, and are written then.
TEST(BrowserCommandLine, TheToolkitsMessagesOfItsStartAreWrittenOnceItHasStarted) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcessEnvironment environment = offscreen();
  environment.insert("QT_LOGGING_RULES", "qt.qpa.plugin.debug=true");
  for (const char* program : {en, de}) {
    const ProgramRun run = runProgram(program, {"--screenshot", folder.path() + "/s.png"}, folder.path(), environment);
    ASSERT_TRUE(run.finished) << program;
    EXPECT_EQ(run.status, 0) << program << ": " << run.err;
    EXPECT_NE(run.err.find("qt.qpa.plugin: Successfully loaded Qt platform plugin \"offscreen\""), std::string::npos)
        << program << ": " << run.err;
  }
}

}  // namespace
