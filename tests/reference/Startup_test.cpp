#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QMenu>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QTreeView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <map>

#include <zkplatform/dialogs.h>
#include <zkplatform/picture.h>

#include "App.h"
#include "Edition.h"
#include "Menu.h"
#include "Startup.h"

namespace {

struct EditionScope {
  explicit EditionScope(Edition e) { setEdition(e); }
  ~EditionScope() { setEdition(Edition::English); }
};

struct ItemCase {
  std::size_t menu, item;  // item == npos: the menu itself
  const char* name;
  const char* english;
  const char* german;
  const char* shortcut;
  bool autoEnable;
};
constexpr std::size_t kMenu = std::size_t(-1);

const ItemCase kItems[] = {
    {0, kMenu, "FileMenu", "&File", "&Ablage", "", false},
    {0, 0, "FileExportFunctions", "Export Functions\u2026", "Funktionen exportieren\u2026", "", true},
    {0, 1, "FileExportArguments", "Export Arguments\u2026", "Argumente exportieren\u2026", "", true},
    {0, 2, "FileExportConstantCategories", "Export Constant Categories\u2026", "Konstantenkategorien exportieren\u2026", "",
     true},
    // The German edition exports no constants: its later items move up one place.
    {0, 3, "FileExportConstants", "Export Constants\u2026", nullptr, "", true},
    {0, 4, "FileExportSeparator", "-", "-", "", false},
    {0, 5, "FileQuit", "&Quit", "&Beenden", "Cmd+Q", true},
    {1, kMenu, "EditMenu", "&Edit", "&Bearbeiten", "", false},
    {1, 0, "EditUndo", "&Undo", "Kein &R\u00fcckg\u00e4ngig", "Cmd+Z", true},
    {1, 1, "UntitledMenu2", "-", "-", "", false},
    {1, 2, "EditCut", "Cu&t", "Aus&schneiden", "Cmd+X", true},
    {1, 3, "EditCopy", "&Copy", "&Kopieren", "Cmd+C", true},
    {1, 4, "EditPaste", "&Paste", "&Einsetzen", "Cmd+V", true},
    {1, 5, "EditClear", "&Delete", "&L\u00f6schen", "", true},
    {1, 6, "UntitledSeparator", "-", "-", "", true},
    {1, 7, "EditSelectAll", "Select &All", "&Alles Ausw\u00e4hlen", "Cmd+A", true},
    {2, kMenu, "HelpMenu", "&Help", "&Hilfe", "", false},
    {2, 0, "HelpAbout", "About zkReference\u2026", "\u00dcber zkReferenz\u2026", "", true},
};

// A picture made from drawn pixels keeps them, row for row; no pixels, no picture.
TEST(GuiPicture, FromPixelsCopiesTheRows) {
  const unsigned char rgba[2 * 8] = {255, 0, 0, 255, 0, 0, 255, 255, 9, 9, 0, 255, 0, 255, 0, 255};
  const std::unique_ptr<zkplatform::Picture> picture = zkplatform::Picture::fromPixels(rgba, 2, 2, 8);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 2);
  EXPECT_EQ(picture->height(), 2);
  EXPECT_EQ(picture->image().pixelColor(1, 0), QColor(0, 0, 255));
  EXPECT_EQ(picture->image().pixelColor(1, 1), QColor(0, 255, 0));
  EXPECT_EQ(zkplatform::Picture::fromPixels(rgba, 2, 2, 7), nullptr);
  EXPECT_EQ(zkplatform::Picture::fromPixels(nullptr, 2, 2, 8), nullptr);
  EXPECT_EQ(zkplatform::Picture::fromPixels(rgba, 0, 2, 8), nullptr);
}

TEST(BrowserMenu, HoldsEveryItemInOrderInBothEditions) {
  for (Edition edition : {Edition::English, Edition::German}) {
    EditionScope scope(edition);
    Menu menu;
    ASSERT_EQ(menu.count(), 3u);
    const bool german = edition == Edition::German;
    EXPECT_EQ(menu.menu(0).count(), german ? 5u : 6u);
    EXPECT_EQ(menu.menu(1).count(), 8u);
    EXPECT_EQ(menu.menu(2).count(), 1u);
    for (const ItemCase& c : kItems) {
      SCOPED_TRACE(c.name);
      if (german && !c.german) {
        EXPECT_EQ(menu.find(c.name), nullptr);
        continue;
      }
      const std::size_t index = german && c.menu == 0 && c.item != kMenu && c.item > 3 ? c.item - 1 : c.item;
      const zkplatform::MenuItem& item = c.item == kMenu ? menu.menu(c.menu) : menu.menu(c.menu).item(index);
      EXPECT_EQ(item.name(), c.name);
      EXPECT_EQ(item.text(), german ? c.german : c.english);
      EXPECT_EQ(item.shortcut(), c.shortcut);
      EXPECT_EQ(item.autoEnable(), c.autoEnable);
      EXPECT_EQ(menu.find(c.name), &item);
    }
    EXPECT_EQ(menu.find("FileQuit")->kind(), zkplatform::MenuItemKind::Quit);
    EXPECT_EQ(menu.find("HelpAbout")->kind(), zkplatform::MenuItemKind::About);
    EXPECT_TRUE(menu.find("UntitledMenu2")->action()->isSeparator());
    // Command is the Control key; the access letter stays for the toolkit.
    EXPECT_EQ(menu.find("FileQuit")->action()->shortcut().toString(), "Ctrl+Q");
  }
}

// Drawn, a separator is its line alone: no pixel of it is as dark as an item's text.
TEST(BrowserMenu, SeparatorsAreDrawnAsLinesWithoutAGlyph) {
  for (Edition edition : {Edition::English, Edition::German}) {
    EditionScope scope(edition);
    Menu menu;
    for (std::size_t m = 0; m < menu.count(); ++m) {
      QMenu* shown = menu.menu(m).menu();
      shown->popup(QPoint(0, 0));
      QTest::qWait(0);
      const QImage picture = shown->grab().toImage();
      for (std::size_t i = 0; i < menu.menu(m).count(); ++i) {
        zkplatform::MenuItem& item = menu.menu(m).item(i);
        SCOPED_TRACE(item.name());
        const QRect area = shown->actionGeometry(item.action());
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
          for (int x = area.left(); x <= area.right(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
        if (item.isSeparator()) {
          EXPECT_TRUE(item.action()->text().isEmpty());
          EXPECT_EQ(dark, 0);
        } else {
          EXPECT_GT(dark, 20);
        }
      }
      shown->hide();
    }
  }
}

// The texts of the toolkit's save dialog, read from the dialog that the browser's save dialog
// call shows, which is then cancelled.
QStringList saveDialogTexts() {
  QStringList texts;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    texts << dialog->windowTitle();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text().remove('&');
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) texts << button->text().remove('&');
    dialog->reject();
  });
  poll.start(10);
  EXPECT_EQ(zkplatform::GetSaveFolderItem("t_functions.txt"), "");
  return texts;
}

TEST(BrowserStartup, TheToolkitSpeaksTheEditionsLanguage) {
  const struct {
    Edition edition;
    const char* shortcut;
    QStringList dialog;
  } cases[] = {
      {Edition::German, "Strg+Q", {"Speichern unter", "Suchen in:", "Dateiname:", "Abbrechen"}},
      {Edition::English, "Ctrl+Q", {"Save As", "Look in:", "File name:", "Cancel"}},
  };
  for (const auto& c : cases) {
    EditionScope scope(c.edition);
    Browser browser = startBrowser();
    SCOPED_TRACE(c.shortcut);
    EXPECT_EQ(Menu::shared().find("FileQuit")->action()->shortcut().toString(QKeySequence::NativeText), c.shortcut);
    const QStringList texts = saveDialogTexts();
    for (const QString& text : c.dialog) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
  }
}

// The language variables of the process, set for a scope as a user's terminal would have them
// (unset where not given), and put back after.
class LanguageVariables {
 public:
  explicit LanguageVariables(const char* lang) {
    for (const char* name : kNames) {
      if (const char* value = std::getenv(name)) mBefore[name] = value;
      ::unsetenv(name);
    }
    ::setenv("LANG", lang, 1);
  }
  ~LanguageVariables() {
    for (const char* name : kNames) {
      ::unsetenv(name);
      if (mBefore.count(name)) ::setenv(name, mBefore[name].c_str(), 1);
    }
  }
  LanguageVariables(const LanguageVariables&) = delete;
  LanguageVariables& operator=(const LanguageVariables&) = delete;

 private:
  static constexpr const char* kNames[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"};
  std::map<std::string, std::string> mBefore;
};

// What the German browser's save dialog shows of a folder of two files, one under a kibibyte
// and one over: its labels, the file list's column titles, and each file's size and date. The
// dialog is cancelled. Empty texts where the list did not show the files in time.
struct DialogShows {
  QStringList labels, titles;
  std::map<QString, QString> sizes, dates;
};
DialogShows germanSaveDialogOver(const QString& folder) {
  DialogShows shows;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
    if (!list) return;
    const QAbstractItemModel* model = list->model();
    const QModelIndex root = list->rootIndex();
    std::map<QString, QString> sizes, dates;
    for (int row = 0; row < model->rowCount(root); ++row) {
      const QString name = model->index(row, 0, root).data().toString();
      sizes[name] = model->index(row, 1, root).data().toString();
      dates[name] = model->index(row, 3, root).data().toString();
    }
    // The toolkit reads the folder in a thread of its own.
    if ((sizes.size() < 2 || sizes.begin()->second.isEmpty()) && waited.elapsed() < 20000) return;
    poll.stop();
    shows.sizes = sizes;
    shows.dates = dates;
    shows.labels << dialog->windowTitle();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) shows.labels << label->text().remove('&');
    for (int column : {1, 3}) shows.titles << model->headerData(column, Qt::Horizontal).toString();
    dialog->reject();
  });
  poll.start(20);
  zkplatform::GetSaveFolderItem((folder + "/t_functions_de.txt").toStdString());
  return shows;
}

// In a process of its own, whose toolkit starts under the language variables set: what of the
// German dialog is not German, one line each, written to the error stream; the process ends
// with status 0 when there is nothing.
[[noreturn]] void checkTheGermanDialogInThisProcess() {
  EditionScope scope(Edition::German);
  Browser browser = startBrowser();
  QTemporaryDir folder;
  const std::map<QString, int> files = {{"small.txt", 700}, {"large.txt", 2500}};
  for (const auto& [name, bytes] : files) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(bytes, 'x'));
  }
  const DialogShows shows = germanSaveDialogOver(folder.path());
  const QLocale german(QLocale::German, QLocale::Germany);
  QStringList wrong;
  for (const QString label : {"Speichern unter", "Suchen in:", "Dateiname:"})
    if (!shows.labels.contains(label)) wrong << "no label " + label + " in " + shows.labels.join('|');
  if (shows.titles != QStringList{"Gr\u00f6\u00dfe", "\u00c4nderungsdatum"}) wrong << "titles " + shows.titles.join('|');
  for (const auto& [name, bytes] : files) {
    const QString size = german.formattedDataSize(bytes);
    const QString date = german.toString(QFileInfo(folder.filePath(name)).lastModified(), QLocale::ShortFormat);
    const QString shownSize = shows.sizes.count(name) ? shows.sizes.at(name) : "(none)";
    const QString shownDate = shows.dates.count(name) ? shows.dates.at(name) : "(none)";
    if (shownSize != size) wrong << name + ": size " + shownSize + ", not " + size;
    if (shownDate != date) wrong << name + ": date " + shownDate + ", not " + date;
    // The language variables ask for another language: otherwise this case would show nothing.
    if (QLocale::system().formattedDataSize(bytes) == size) wrong << "the system's language is German";
  }
  std::fputs(wrong.join('\n').toStdString().c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(wrong.isEmpty() ? 0 : 1);
}

// The German browser's save dialog speaks German whatever the language variables of the user's
// terminal say: its labels and column titles, and the sizes ("700 Bytes", "2,44 KiB") and dates
// (day.month.year) of the files listed. The toolkit wrote sizes and dates in the variables'
// language ("700 bytes", "2.44 KiB", "1/2/27 2:36 PM" under LANG=en_US.UTF-8). Each case starts
// the suite afresh, so that the toolkit reads the variables as it starts.
TEST(BrowserStartup, TheGermanSaveDialogSpeaksGermanWhateverTheLanguageVariablesSay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* lang : {"C", "en_US.UTF-8"}) {
    SCOPED_TRACE(std::string("LANG=") + lang);
    LanguageVariables const variables(lang);
    EXPECT_EXIT(checkTheGermanDialogInThisProcess(), testing::ExitedWithCode(0), "");
  }
}

TEST(BrowserMenu, AboutTextEndsInOneEllipsisCharacter) {
  Menu menu;
  const QString text = menu.find("HelpAbout")->action()->text();
  EXPECT_TRUE(text.endsWith(QChar(0x2026)));
  EXPECT_FALSE(text.contains("..."));
}

TEST(BrowserApp, OpenSetsTheLineWidthOfTheEditionAndTheVersionIsFixed) {
  const struct { Edition edition; int32_t width; } cases[] = {{Edition::English, 73}, {Edition::German, 78}};
  for (const auto& c : cases) {
    EditionScope scope(c.edition);
    App app;
    EXPECT_EQ(app.maxCharsPerLine, 0);
    app.open();
    EXPECT_EQ(app.maxCharsPerLine, c.width);
    EXPECT_EQ(app.getVersion(), "3.4.6");
  }
}

TEST(BrowserStartup, ShowsTheMainWindowWithTheSharedMenuBar) {
  Browser browser = startBrowser();
  EXPECT_EQ(&TheApp(), browser.app.get());
  EXPECT_EQ(browser.app->menuBar(), &Menu::shared());
  EXPECT_EQ(browser.app->maxCharsPerLine, 73);
  EXPECT_TRUE(browser.window->visible());
  EXPECT_EQ(browser.window->title(), "zkGRAPH 3.4 Reference");
  EXPECT_EQ(HelpAbout(), Menu::shared().find("HelpAbout"));
}

TEST(BrowserStartup, MenuEnablingEnablesAboutAndQuitButNoEditCommandWithoutATextField) {
  Browser browser = startBrowser();
  HelpAbout()->setEnabled(false);
  Menu::shared().find("EditCopy")->setEnabled(true);
  Menu::shared().menu(2).menu()->aboutToShow();
  EXPECT_TRUE(HelpAbout()->enabled());
  EXPECT_TRUE(Menu::shared().find("FileQuit")->enabled());
  EXPECT_FALSE(Menu::shared().find("EditCopy")->enabled());
  EXPECT_FALSE(Menu::shared().find("EditPaste")->enabled());
}

TEST(BrowserStartup, QuitItemAndClosingTheMainWindowEndTheProgram) {
  {
    Browser browser = startBrowser();
    EXPECT_FALSE(browser.app->quitRequested());
    Menu::shared().find("FileQuit")->action()->trigger();
    EXPECT_TRUE(browser.app->quitRequested());
  }
  Browser browser = startBrowser();
  browser.window->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(browser.window->visible());
  EXPECT_TRUE(browser.app->quitRequested());
}

TEST(BrowserApp, AboutPictureIsReadOnceFoundAndRetriedUntilThen) {
  QTemporaryDir root;
  const std::string resources = (root.path() + "/Resources").toStdString();
  zkplatform::setResourcesFolderForTests(resources);
  EXPECT_EQ(AboutPicture(), nullptr);  // no Resources folder
  ASSERT_TRUE(QDir(root.path()).mkdir("Resources"));
  EXPECT_EQ(AboutPicture(), nullptr);  // no picture in it
  const QString file = QString::fromStdString(resources) + "/About_E.png";
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(file));
  zkplatform::Picture* picture = AboutPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 7);
  EXPECT_EQ(picture->height(), 5);
  ASSERT_TRUE(QFile::remove(file));
  EXPECT_EQ(AboutPicture(), picture);  // held, not read again
  zkplatform::setResourcesFolderForTests("");
}

TEST(BrowserWindow, SizeStaysWithinItsLimits) {
  const struct { int width, height, expectedWidth, expectedHeight; } cases[] = {
      {817, 400, 817, 400},   // the launch size
      {2000, 500, 817, 500},  // never wider than at launch
      {500, 300, 500, 300},
      {100, 100, 278, 216},   // the minimum
  };
  Browser browser = startBrowser();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    browser.window->setSize(c.width, c.height);
    QTest::qWait(0);
    EXPECT_EQ(browser.window->width(), c.expectedWidth);
    EXPECT_EQ(browser.window->height(), c.expectedHeight);
  }
}

TEST(BrowserWindow, CommandWQuitsAndOtherKeysDoNot) {
  const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; bool quits; } cases[] = {
      {Qt::Key_W, Qt::ControlModifier, true},
      {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, true},
      {Qt::Key_W, Qt::NoModifier, false},
      {Qt::Key_W, Qt::AltModifier, false},
      {Qt::Key_E, Qt::ControlModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers.toInt());
    Browser browser = startBrowser();
    QTest::keyClick(browser.window->widget(), c.key, c.modifiers);
    EXPECT_EQ(browser.app->quitRequested(), c.quits);
    EXPECT_TRUE(browser.window->visible());  // quitting ends the event loop, not the window
  }
}

}  // namespace
