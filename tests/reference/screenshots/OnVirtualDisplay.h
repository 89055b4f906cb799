#pragma once
// The program entry of a screenshot suite: the toolkit draws on a virtual X display of the
// suite's own, started before the toolkit's application. Listing the tests needs no display.
#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdio>

#include <zkplatform/application.h>

#include "../VirtualDisplay.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  VirtualDisplay display;
  if (!display.started()) {
    std::fprintf(stderr, "no virtual display: scripts/install-deps test installs xvfb\n");
    return 1;
  }
  qputenv("DISPLAY", QByteArray::fromStdString(display.name()));
  qputenv("QT_QPA_PLATFORM", "xcb");
  zkplatform::GuiRuntime runtime(argc, argv);
  return RUN_ALL_TESTS();
}
