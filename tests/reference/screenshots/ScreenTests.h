#pragma once
// The browser of one edition on a real X server, as its users see it: the start with its Edit
// menu, every list page by page, the function with the longest signature, the argument table
// with the longest German names, the About box and the save dialog. Each picture is read back from the X server and
// kept in the build folder (ZK_SCREENSHOT_FOLDER) for a person to look at; the checks read it
// in the regions that the controls' geometry and the measured extents of their texts give.
// The suite of each edition includes these with its kEdition.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <zkplatform/picture.h>
#include <zkplatform/textfunctions.h>

#include "../PaneMeasures.h"
#include "App.h"
#include "Edition.h"
#include "Menu.h"
#include "Startup.h"
#include "catalogue/ArgumentTables.h"
#include "catalogue/Text.h"
#include "wnAbout.h"

namespace screens {

using namespace panemeasures;

// What the X server shows of a window once the toolkit has drawn it.
inline QImage grabShown(QWidget* window) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  for (int i = 0; i < 5; ++i) QTest::qWait(20);
  return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

inline void keep(const QImage& picture, const QString& name) {
  QDir().mkpath(ZK_SCREENSHOT_FOLDER);
  EXPECT_TRUE(picture.save(QString(ZK_SCREENSHOT_FOLDER) + "/" + name + ".png"));
}

// What the X server shows of a window, kept under the name.
inline QImage shoot(QWidget* window, const char* name) {
  const QImage picture = grabShown(window);
  keep(picture, name);
  return picture;
}

// A rectangle of a widget in the coordinates of its window.
inline QRect inWindow(const QWidget* widget, const QRect& rect) {
  return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// The width across the area that dark grey pixels span, as a text's are: the coloured ones of
// an icon beside it do not count.
inline int greyInkWidth(const QImage& picture, const QRect& area) {
  int left = area.right() + 1, right = area.left() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                         std::min({pixel.red(), pixel.green(), pixel.blue()});
      if (qGray(pixel.rgb()) < 160 && spread < 40) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  return std::max(0, right - left + 1);
}

// Pixels of the area darker than the grey given, as text is drawn.
inline int ink(const QImage& picture, const QRect& area, int below = 160) {
  const QRect inside = area.intersected(picture.rect());
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) count += qGray(picture.pixel(x, y)) < below;
  return count;
}

class Screens : public testing::Test {
protected:
  static void SetUpTestSuite() {
    setEdition(kEdition);
    // The About pictures that the build drew, where the programs find them.
    zkplatform::setResourcesFolderForTests(ZK_RESOURCE_PICTURES);
  }
  static void TearDownTestSuite() {
    zkplatform::setResourcesFolderForTests("");
    setEdition(Edition::English);
  }
  void SetUp() override {
    mBrowser = startBrowser();
    QApplication::setActiveWindow(window());
  }
  wnReference& w() { return *mBrowser.window; }
  QWidget* window() { return w().widget(); }
  void show(const std::string& function) {
    w().ppDispatcher.setListIndex(wnReference::kViewByName);
    w().selectRowOfView(function + "()");
    ASSERT_EQ(w().lsFunctionsByName.Cell(w().lsFunctionsByName.ListIndex(), 0), function + "()");
  }
  bool german() const { return kEdition == Edition::German; }
  Browser mBrowser;
};

// The colours other than the ground's (the area's most frequent one) in an area, and the rows
// they stand in.
struct Marks {
  QSet<QRgb> colours;
  QSet<int> rows;
};
inline Marks marksIn(const QImage& picture, const QRect& area) {
  QHash<QRgb, int> frequency;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++frequency[picture.pixel(x, y)];
  QRgb ground = 0;
  for (auto it = frequency.begin(); it != frequency.end(); ++it)
    if (it.value() > frequency.value(ground)) ground = it.key();
  Marks marks;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (picture.pixel(x, y) != ground) {
        marks.colours.insert(picture.pixel(x, y));
        marks.rows.insert(y);
      }
  return marks;
}

// A separator is a line: what it draws lies on one or two rows in at most two colours, where
// an item's text, and a glyph, take many shades. The shortcuts name the keys in the edition's
// language.
TEST_F(Screens, TheStartWindowAndItsEditMenu) {
  const QImage start = shoot(window(), "start");
  EXPECT_EQ(start.width(), 817);
  const QWidget* groups = w().lsFunctionsByGroup.widget();
  EXPECT_GT(ink(start, inWindow(groups, groups->rect())), 500);

  QMenu* edit = Menu::shared().find("EditMenu")->menu();
  const QMenuBar* bar = window()->findChild<QMenuBar*>();
  edit->popup(bar->mapToGlobal(bar->actionGeometry(edit->menuAction()).bottomLeft()));
  ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }));
  const QImage menu = shoot(edit, "edit-menu");
  const zkplatform::MenuItem& items = *Menu::shared().find("EditMenu");
  int separators = 0;
  for (std::size_t i = 0; i < items.count(); ++i) {
    zkplatform::MenuItem& item = items.item(i);
    SCOPED_TRACE(item.name());
    const Marks marks = marksIn(menu, edit->actionGeometry(item.action()));
    if (item.isSeparator()) {
      ++separators;
      EXPECT_LE(marks.rows.size(), 2);
      EXPECT_LE(marks.colours.size(), 2);
    } else {
      EXPECT_GT(marks.colours.size(), 4);
    }
  }
  EXPECT_EQ(separators, 2);
  EXPECT_EQ(Menu::shared().find("EditCut")->action()->shortcut().toString(QKeySequence::NativeText),
            german() ? "Strg+X" : "Ctrl+X");
  edit->hide();
}

// The signature that the edition wraps to the most lines is longer than its pane: the pane
// shows its scroll bar, and scrolled to the end it shows the last line whole.
TEST_F(Screens, TheLongestSignatureScrollsToItsLastLine) {
  std::string longest;
  int most = 0;
  for (const std::string& name : functionNames(w())) {
    w().setUpFunctionHeader(name);
    const int lines = zkplatform::CountFields(w().txFunctionHeader.Text(), zkplatform::EndOfLine());
    if (lines > most) {
      most = lines;
      longest = name;
    }
  }
  ASSERT_GE(most, 3);
  ASSERT_NO_FATAL_FAILURE(show(longest));
  auto* edit = static_cast<QTextEdit*>(w().txFunctionHeader.widget());
  QScrollBar* bar = edit->verticalScrollBar();
  const QImage top = shoot(window(), "signature");
  ASSERT_TRUE(bar->isVisible());
  // The bar is drawn: its groove and handle are not the pane's white.
  const QRect barArea = inWindow(bar, bar->rect());
  int drawn = 0;
  for (int y = barArea.top(); y <= barArea.bottom(); ++y)
    for (int x = barArea.left(); x <= barArea.right(); ++x) drawn += top.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, barArea.width() * barArea.height() / 2);

  bar->setValue(bar->maximum());
  const QImage end = shoot(window(), "signature-end");
  const QRect last = edit->document()
                         ->documentLayout()
                         ->blockBoundingRect(edit->document()->lastBlock())
                         .translated(0, -bar->value())
                         .toAlignedRect();
  EXPECT_GE(last.top(), 0);
  EXPECT_LE(last.bottom(), edit->viewport()->height());
  EXPECT_GT(ink(end, inWindow(edit->viewport(), last)), 30);
}

// Drawn, each name begins and ends with ink inside its cell, and so does each range, whose
// minus sign leads the bounds of hOffset and vOffset.
TEST_F(Screens, TheLongestGermanArgumentNamesShowWhole) {
  std::string function;
  std::size_t longest = 0;
  for (const catalogue::ArgumentTable& table : catalogue::argumentTables)
    for (const catalogue::ArgumentRow& row : table.rows)
      if (catalogue::characterCount(row.name[catalogue::kGerman]) > longest) {
        longest = catalogue::characterCount(row.name[catalogue::kGerman]);
        function = table.function;
      }
  ASSERT_NO_FATAL_FAILURE(show(function));
  const QImage shot = shoot(window(), "arguments");
  EXPECT_EQ(cutCells(w().lsArguments), std::vector<std::string>{});

  auto* view = static_cast<QTreeWidget*>(w().lsArguments.widget());
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  int minusSigns = 0;
  for (int row = 0; row < view->topLevelItemCount(); ++row)
    for (int column : {0, 3}) {
      const QString text = view->topLevelItem(row)->text(column);
      SCOPED_TRACE(text.toStdString());
      const QFontMetricsF metrics(view->topLevelItem(row)->font(column).resolve(view->font()));
      const QRect cell = view->visualRect(view->model()->index(row, column)).intersected(view->viewport()->rect());
      const QRectF room = QRectF(cell).adjusted(margin, 0, -margin, 0);
      const qreal start = column == 3 ? room.left() + (room.width() - metrics.horizontalAdvance(text)) / 2 : room.left();
      const qsizetype first = text.indexOf(QRegularExpression("\\S")), last = text.lastIndexOf(QRegularExpression("\\S"));
      for (const qsizetype at : {first, last}) {
        const QRect glyph = QRectF(start + metrics.horizontalAdvance(text.left(at)), cell.top(),
                                   metrics.horizontalAdvance(text.mid(at, 1)), cell.height())
                                .toAlignedRect();
        EXPECT_TRUE(cell.contains(glyph)) << "character " << at;
        EXPECT_GT(ink(shot, inWindow(view->viewport(), glyph.intersected(cell))), 0) << "character " << at;
      }
      minusSigns += column == 3 && text.at(first) == '-';
    }
  EXPECT_GE(minusSigns, 2);
}

// The rightmost column of a rectangle of the picture that holds text's ink, or one left of it.
inline int inkRight(const QImage& picture, const QRect& area) {
  for (int x = area.right(); x >= area.left(); --x)
    if (ink(picture, QRect(x, area.top(), 1, area.height())) > 0) return x;
  return area.left() - 1;
}

// Every row of every view, page by page with all folders open, ends left of the list's right
// edge, which is the scroll bar's where the list has one: the columns of the list just left of
// it carry no text's ink (a cut row's last letters would be drawn there). The page that holds a
// view's widest row is kept.
TEST_F(Screens, EveryRowOfEveryListEndsLeftOfTheScrollBar) {
  for (const ListOfView& view : listsOfEveryView(w())) {
    const zkplatform::Listbox& list = showOpened(w(), view);
    SCOPED_TRACE(list.name());
    // The ring of the list that has the keys runs along its edges and is no text's ink.
    w().clearFocus();
    QTreeWidget* tree = laidOut(list);
    const QRect shown = inWindow(tree->viewport(), tree->viewport()->rect());
    const QRect edge(shown.right() - 1, shown.top(), 2, shown.height());
    QScrollBar* bar = tree->verticalScrollBar();
    int widest = shown.left() - 1, pages = 0;
    QImage widestPage;
    for (int first = 0;; first = std::min(first + bar->pageStep(), bar->maximum())) {
      bar->setValue(first);
      const QImage page = grabShown(window());
      ++pages;
      EXPECT_EQ(ink(page, edge), 0) << "the page from row " << first << ", " << list.Cell(first, 0);
      if (const int right = inkRight(page, shown); right > widest) {
        widest = right;
        widestPage = page;
      }
      if (first == bar->maximum()) break;
    }
    // The pages showed the rows as they are measured: the widest ink ends where the widest
    // text does.
    qreal widestText = 0;
    for (int row = 0; row < list.ListCount(); ++row) widestText = std::max(widestText, rowTextEnd(list, row));
    EXPECT_NEAR(widest + 1 - shown.left(), widestText, 2);
    // The list was measured beside its scroll bar where it has one, and paged through.
    EXPECT_EQ(bar->isVisible(), bar->maximum() > 0);
    EXPECT_EQ(pages > 1, bar->maximum() > 0);
    keep(widestPage, QString::fromStdString("list-" + list.name()));
  }
}

// The About box shows the About picture that the build drew, pixel for pixel above its labels.
TEST_F(Screens, TheAboutBoxShowsItsPicture) {
  EXPECT_FALSE(mBrowser.app->runMenuHandler("HelpAbout"));
  wnAbout* box = mBrowser.app->aboutBox();
  ASSERT_NE(box, nullptr);
  const zkplatform::Picture* picture = AboutPicture();
  ASSERT_NE(picture, nullptr);
  const QImage shot = shoot(box->widget(), "about");
  const QPoint origin = box->content()->mapTo(box->widget(), QPoint(0, 0));
  EXPECT_GT(ink(shot, QRect(origin, QSize(362, 167))), 4000);
  int same = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 362; ++x)
      same += (shot.pixel(origin + QPoint(x, y)) & 0xffffff) == (picture->image().pixel(x, y) & 0xffffff);
  EXPECT_GT(same, 362 * 100 * 95 / 100);
  EXPECT_GT(ink(shot, inWindow(box->stVersion.widget(), box->stVersion.widget()->rect()), 230), 10);
  box->close();
}

// The export's save dialog speaks the edition's language: its texts, and the width of the ink
// of its cancel button, which is that of the edition's word measured in the button's font (and
// not the other edition's), beside the button's icon and its spacing.
TEST_F(Screens, TheSaveDialogSpeaksTheEditionsLanguage) {
  const QStringList expected = german() ? QStringList{"Speichern unter", "Suchen in:", "Dateiname:"}
                                        : QStringList{"Save As", "Look in:", "File name:"};
  const QString cancel = german() ? "Abbrechen" : "Cancel", otherCancel = german() ? "Cancel" : "Abbrechen";
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    seen = true;
    const QImage shot = shoot(dialog, "save-dialog");
    QStringList texts{dialog->windowTitle()};
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text().remove('&');
    for (const QString& text : expected) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    const QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    EXPECT_EQ(button->text().remove('&'), cancel);
    const QRect face = inWindow(button, button->rect().adjusted(4, 4, -4, -4));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const QFontMetricsF metrics(button->font());
    const qreal text = greyInkWidth(shot, face) - icon;
    EXPECT_NEAR(text, metrics.horizontalAdvance(cancel), 6);
    EXPECT_LT(std::abs(text - metrics.horizontalAdvance(cancel)), std::abs(text - metrics.horizontalAdvance(otherCancel)));
    dialog->reject();
  });
  poll.start(20);
  w().BevelButton1.push();  // the functions export asks for its file
  EXPECT_TRUE(seen);
}

}  // namespace screens
