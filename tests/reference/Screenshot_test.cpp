#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "VirtualDisplay.h"

namespace {

// The window's own screenshot option on a virtual display: no window manager, so the picture
// is the content area under the menu bar.
QImage screenshot(const VirtualDisplay& display, const QString& folder, const QStringList& options,
                  const char* program = ZK_REFERENCE_EXECUTABLE) {
  const QString path = folder + "/shot.png";
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("DISPLAY", QString::fromStdString(display.name()));
  // Under the address checker: the X keyboard library hands strndup buffers that end without a
  // NUL, which strndup allows but the strict string check reports.
  if (environment.contains("ASAN_OPTIONS"))
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
  run.setProcessEnvironment(environment);
  run.start(program, QStringList{"--screenshot", path} + options);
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

// A picture of the browser on a virtual display, and the height of its menu bar above the
// window's 400 pixels.
class BrowserScreenshot : public testing::Test {
protected:
  static void SetUpTestSuite() { sDisplay = std::make_unique<VirtualDisplay>(); }
  static void TearDownTestSuite() { sDisplay.reset(); }

  void take(const QStringList& options, const char* program = ZK_REFERENCE_EXECUTABLE) {
    ASSERT_TRUE(sDisplay->started()) << "no virtual display: scripts/install-deps test installs xvfb";
    mShot = screenshot(*sDisplay, mFolder.path(), options, program);
    ASSERT_FALSE(mShot.isNull());
    mMenuBar = mShot.height() - 400;
    ASSERT_GT(mMenuBar, 10);
    ASSERT_LT(mMenuBar, 40);
  }

  static std::unique_ptr<VirtualDisplay> sDisplay;
  QTemporaryDir mFolder;
  QImage mShot;
  int mMenuBar = 0;
};

std::unique_ptr<VirtualDisplay> BrowserScreenshot::sDisplay;

TEST_F(BrowserScreenshot, ShowsTheChosenFunctionInTheNameListAndItsSignature) {
  ASSERT_NO_FATAL_FAILURE(take({"--view", "1", "--select", "AddArc()"}));
  EXPECT_EQ(mShot.width(), 817);

  // The list's first row, "AddArc()", is selected: the highlight, bluer than it is red.
  const QRgb selected = mShot.pixel(200, mMenuBar + 40 + 8);
  EXPECT_GT(qBlue(selected), qRed(selected) + 40);
  // The row below is not.
  EXPECT_GT(qGray(mShot.pixel(200, mMenuBar + 40 + 16 + 8)), 200);
  // The signature pane: white, with the two lines of the wrapped signature in it.
  EXPECT_EQ(mShot.pixel(795, mMenuBar + 70), qRgb(255, 255, 255));
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 43, 500, 15)), 100);
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 58, 200, 15)), 30);
  // The description pane shows AddArc's text, the examples pane its three lines.
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 300, 510, 80)), 300);
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 226, 300, 42)), 100);
  // The argument list, a row for each of AddArc's nine arguments.
  EXPECT_GT(darkPixels(mShot, QRect(285, mMenuBar + 104, 500, 90)), 300);
}

TEST_F(BrowserScreenshot, ShowsTheChosenTopicsTextInTheTopicArea) {
  ASSERT_NO_FATAL_FAILURE(take({"--view", "4", "--select", "Arguments"}));
  // The topic area, right of the topic list, filled from its first line ("Arguments:") down.
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 42, 80, 14)), 40);
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 42, 480, 330)), 3000);
  // The function panes are hidden: no signature pane beside the list.
  EXPECT_EQ(darkPixels(mShot, QRect(282, mMenuBar + 390, 500, 8)), 0);
}

TEST_F(BrowserScreenshot, TheGermanEditionShowsTheChosenFunctionsGermanDescription) {
  ASSERT_NO_FATAL_FAILURE(take({"--view", "1", "--select", "AddArc()"}, ZK_REFERENZ_EXECUTABLE));
  // The description pane holds AddArc's German text, the examples pane its lines.
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 300, 510, 80)), 300);
  EXPECT_GT(darkPixels(mShot, QRect(282, mMenuBar + 226, 300, 42)), 100);
}

}  // namespace
