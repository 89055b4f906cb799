// The browser's suite needs the toolkit's application before any widget exists.
#include <gtest/gtest.h>

#include <QByteArray>

#include <zkplatform/application.h>

int main(int argc, char** argv) {
  // Headless wherever it runs, also when the build lists the tests.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  ::testing::InitGoogleTest(&argc, argv);
  zkplatform::GuiRuntime runtime(argc, argv);
  return RUN_ALL_TESTS();
}
