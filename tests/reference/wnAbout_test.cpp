#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include <zkplatform/menubar.h>
#include <zkplatform/picture.h>
#include <zkplatform/url.h>
#include <zkplatform/window.h>

#include "App.h"
#include "Edition.h"
#include "Startup.h"
#include "wnAbout.h"

namespace {

struct ScopedEdition {
  explicit ScopedEdition(Edition e) { setEdition(e); }
  ~ScopedEdition() { setEdition(Edition::English); }
};

// Addresses the box asks the default browser to open, none opened for real.
struct OpenedURLs {
  std::vector<std::string> urls;
  OpenedURLs() {
    zkplatform::setURLRecorderForTests([this](const std::string& url) { urls.push_back(url); });
  }
  ~OpenedURLs() { zkplatform::setURLRecorderForTests({}); }
};

wnAbout& openAbout(Browser& browser) {
  // The About command answers false, and no edit command takes the item instead.
  EXPECT_FALSE(browser.app->runMenuHandler("HelpAbout"));
  wnAbout* box = browser.app->aboutBox();
  EXPECT_NE(box, nullptr);
  return *box;
}

QColor colourAt(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

TEST(BrowserAbout, TheCommandOpensAFixedModalBoxWithVersionAndNotice) {
  for (Edition edition : {Edition::English, Edition::German}) {
    ScopedEdition scope(edition);
    Browser browser = startBrowser();
    wnAbout& box = openAbout(browser);
    SCOPED_TRACE(box.title());
    EXPECT_EQ(box.title(), edition == Edition::German ? "\u00dcber\u2026" : "About");
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(box.isModalDialog());
    EXPECT_EQ(box.widget()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(browser.app->frontWindow(), &box);
    EXPECT_EQ(box.width(), 362);
    EXPECT_EQ(box.height(), 167);
    box.setSize(500, 300);  // not resizable
    QTest::qWait(0);
    EXPECT_EQ(box.width(), 362);
    EXPECT_EQ(box.height(), 167);

    EXPECT_FALSE(box.btURL.Visible());
    EXPECT_EQ(box.btURL.Left(), 5);
    EXPECT_EQ(box.btURL.Top(), 100);
    EXPECT_EQ(box.btURL.Width(), 99);
    EXPECT_EQ(box.btURL.Height(), 13);
    const struct { zkplatform::StaticText* label; int left; std::string text; Qt::Alignment align; } labels[] = {
        {&box.stCopyright, 196, edition == Edition::German ? App::kGermanNotice : App::kNotice, Qt::AlignRight},
        {&box.stVersion, edition == Edition::German ? 108 : 109, "v3.4.6", Qt::AlignLeft},
    };
    for (const auto& l : labels) {
      SCOPED_TRACE(l.text);
      EXPECT_TRUE(l.label->Visible());
      EXPECT_EQ(l.label->Left(), l.left);
      EXPECT_EQ(l.label->Top(), 109);
      EXPECT_EQ(l.label->Text(), l.text);
      auto* qlabel = static_cast<QLabel*>(l.label->widget());
      EXPECT_TRUE(qlabel->alignment() & l.align);
      EXPECT_EQ(qlabel->palette().color(QPalette::WindowText), QColor(191, 191, 191));
      EXPECT_EQ(qlabel->font().pixelSize(), 9);
    }
  }
}

TEST(BrowserAbout, AClickClosesTheBoxAndOnlyInsideTheHotAreaOpensTheWebSite) {
  const struct { int x, y; bool opens; } clicks[] = {
      {50, 105, true},  {6, 101, true},   {103, 112, true},  // inside
      {5, 105, false},  {104, 105, false},                     // on the left and right borders
      {50, 100, false}, {50, 113, false},                      // on the top and bottom borders
      {300, 20, false}, {200, 120, false},                     // elsewhere, also on a label
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Browser browser = startBrowser();
    OpenedURLs opened;
    wnAbout& box = openAbout(browser);
    QTest::mouseClick(box.content(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    EXPECT_FALSE(box.visible());
    EXPECT_EQ(opened.urls, c.opens ? std::vector<std::string>{App::kMakerURL} : std::vector<std::string>{});
    EXPECT_EQ(browser.app->frontWindow(), browser.window.get());
  }
  EXPECT_EQ(std::string(App::kMakerURL).rfind("https://", 0), 0u);
}

TEST(BrowserAbout, TheAboutItemIsOffWhileTheBoxIsInFrontAndEachCommandMakesANewBox) {
  Browser browser = startBrowser();
  wnAbout& first = openAbout(browser);
  browser.app->enableMenuItems();
  EXPECT_FALSE(HelpAbout()->enabled());
  first.close();
  browser.app->enableMenuItems();
  EXPECT_TRUE(HelpAbout()->enabled());
  EXPECT_FALSE(browser.app->_HelpAbout_Action());
  ASSERT_NE(browser.app->aboutBox(), nullptr);
  wnAbout& second = *browser.app->aboutBox();
  EXPECT_TRUE(second.visible());
  EXPECT_EQ(second.stVersion.Text(), "v3.4.6");
  EXPECT_EQ(browser.app->frontWindow(), &second);
}

// The build draws both About pictures with the engine at the box's size into the Resources
// folder beside the programs: a picture with its texts and chart, the web address in the hot
// area, and the band of the version and notice labels left white.
TEST(BrowserAbout, TheBuildDrawsBothAboutPicturesAtTheBoxSize) {
  const auto inked = [](const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += qGray(image.pixel(x, y)) < 200;
    return count;
  };
  std::vector<QImage> pictures;
  for (const char* name : {"About_E.png", "About_D.png"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<zkplatform::Picture> picture =
        zkplatform::Picture::open(std::string(ZK_RESOURCE_PICTURES) + "/" + name);
    ASSERT_NE(picture, nullptr);
    const QImage& image = picture->image();
    EXPECT_EQ(image.size(), QSize(362, 167));
    EXPECT_GT(inked(image, image.rect()), 4000);
    EXPECT_GT(inked(image, QRect(6, 101, 98, 12)), 60);  // the web address
    EXPECT_EQ(inked(image, QRect(109, 109, 247, 20)), 0);
    pictures.push_back(image);
  }
  ASSERT_EQ(pictures.size(), 2u);
  // The editions differ in their texts, not in their chart.
  int differing = 0, chartDiffering = 0;
  for (int y = 0; y < 167; ++y)
    for (int x = 0; x < 362; ++x) {
      const bool differs = pictures[0].pixel(x, y) != pictures[1].pixel(x, y);
      differing += differs;
      chartDiffering += differs && x < 100 && y < 100;
    }
  EXPECT_GT(differing, 300);
  EXPECT_EQ(chartDiffering, 0);
}

TEST(BrowserAbout, TheBackdropIsTheAboutPictureOnWhite) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkdir("Resources"));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor(200, 0, 0));
  ASSERT_TRUE(image.save(root.path() + "/Resources/About_E.png"));
  zkplatform::setResourcesFolderForTests((root.path() + "/Resources").toStdString());
  // The picture is read once a run: an earlier test may have made another one the picture.
  zkplatform::Picture* picture = AboutPicture();
  ASSERT_NE(picture, nullptr);
  Browser browser = startBrowser();
  wnAbout& box = openAbout(browser);
  EXPECT_EQ(colourAt(box.content(), 1, 1), picture->image().pixelColor(1, 1));
  EXPECT_EQ(colourAt(box.content(), picture->width() + 5, 5), QColor(Qt::white));
  zkplatform::setResourcesFolderForTests("");

  // Without a picture the ground is white alone.
  zkplatform::Window plain;
  plain.setBackdrop(nullptr);
  plain.setSize(50, 40);
  plain.show();
  EXPECT_EQ(colourAt(plain.content(), 10, 10), QColor(Qt::white));
}

}  // namespace
