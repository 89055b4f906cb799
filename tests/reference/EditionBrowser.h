#pragma once
// A fixture for the suites that each edition includes: the browser of that edition, started
// for each test; the edition is English again after it.
#include <gtest/gtest.h>

#include <QTest>

#include "Edition.h"
#include "Startup.h"

class EditionBrowser : public testing::Test {
protected:
  explicit EditionBrowser(Edition edition) : mEdition(edition) {}
  void SetUp() override {
    setEdition(mEdition);
    mBrowser = startBrowser();
    QTest::qWait(0);
  }
  void TearDown() override { setEdition(Edition::English); }
  wnReference& w() { return *mBrowser.window; }
  Browser mBrowser;

private:
  Edition mEdition;
};
