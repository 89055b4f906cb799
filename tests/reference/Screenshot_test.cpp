#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The window's own screenshot option on a virtual display: no window manager, so the picture
// is the content area under the menu bar.
QImage screenshot(const QString& folder, const QStringList& options) {
  const QString path = folder + "/shot.png";
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  // Under the address checker: the X keyboard library hands strndup buffers that end without a
  // NUL, which strndup allows but the strict string check reports.
  if (environment.contains("ASAN_OPTIONS"))
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
  run.setProcessEnvironment(environment);
  run.start("xvfb-run", QStringList{"-a", "-s", "-screen 0 1280x800x24", ZK_REFERENCE_EXECUTABLE, "--screenshot", path} + options);
  if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) return {};
  return QImage(path);
}

int darkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) ++dark;
  return dark;
}

TEST(BrowserScreenshot, ShowsTheChosenFunctionInTheNameListAndItsSignature) {
  ASSERT_FALSE(QStandardPaths::findExecutable("xvfb-run").isEmpty()) << "scripts/install-deps installs xvfb";
  QTemporaryDir folder;
  const QImage shot = screenshot(folder.path(), {"--view", "1", "--select", "AddArc()"});
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), 817);
  const int menuBar = shot.height() - 400;  // the window is 400 high below its menu bar
  ASSERT_GT(menuBar, 10);
  ASSERT_LT(menuBar, 40);

  // The list's first row, "AddArc()", is selected: the highlight, bluer than it is red.
  const QRgb selected = shot.pixel(200, menuBar + 40 + 8);
  EXPECT_GT(qBlue(selected), qRed(selected) + 40);
  // The row below is not.
  EXPECT_GT(qGray(shot.pixel(200, menuBar + 40 + 16 + 8)), 200);
  // The signature pane: white, with the two lines of the wrapped signature in it.
  EXPECT_EQ(shot.pixel(795, menuBar + 70), qRgb(255, 255, 255));
  EXPECT_GT(darkPixels(shot, QRect(282, menuBar + 43, 500, 15)), 100);
  EXPECT_GT(darkPixels(shot, QRect(282, menuBar + 58, 200, 15)), 30);
  // The description pane shows AddArc's text, the examples pane its three lines.
  EXPECT_GT(darkPixels(shot, QRect(282, menuBar + 300, 510, 80)), 300);
  EXPECT_GT(darkPixels(shot, QRect(282, menuBar + 226, 300, 42)), 100);
  // The argument list, a row for each of AddArc's nine arguments.
  EXPECT_GT(darkPixels(shot, QRect(285, menuBar + 104, 500, 90)), 300);
}

TEST(BrowserScreenshot, ShowsTheChosenTopicsTextInTheTopicArea) {
  ASSERT_FALSE(QStandardPaths::findExecutable("xvfb-run").isEmpty()) << "scripts/install-deps installs xvfb";
  QTemporaryDir folder;
  const QImage shot = screenshot(folder.path(), {"--view", "4", "--select", "Arguments"});
  ASSERT_FALSE(shot.isNull());
  const int menuBar = shot.height() - 400;
  ASSERT_GT(menuBar, 10);
  ASSERT_LT(menuBar, 40);
  // The topic area, right of the topic list, filled from its first line ("Arguments:") down.
  EXPECT_GT(darkPixels(shot, QRect(282, menuBar + 42, 80, 14)), 40);
  EXPECT_GT(darkPixels(shot, QRect(282, menuBar + 42, 480, 330)), 3000);
  // The function panes are hidden: no signature pane beside the list.
  EXPECT_EQ(darkPixels(shot, QRect(282, menuBar + 390, 500, 8)), 0);
}

}  // namespace
