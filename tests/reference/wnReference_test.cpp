/*
 * Runs the reference browser's main window as a user would and reads its lists, panes, focus and
 * menu items back. Input comes either as mouse and key events sent to the Qt widgets or through
 * the controls' own setters, and both are expected to run the window's events. The edition is
 * state shared by the whole process: it must be set before startBrowser and put back to English
 * afterwards, or later tests start in the wrong language. Row numbers count only the rows now
 * listed, so opening or closing a folder moves everything beneath it, and the tests look rows up
 * by text again after such a change.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <zkplatform/keyboard.h>
#include <zkplatform/menubar.h>
#include <zkplatform/textfunctions.h>

#include "Descriptions.h"
#include "Edition.h"
#include "Menu.h"
#include "PaneMeasures.h"
#include "Startup.h"

namespace {

using panemeasures::selectedPixels;
using zkplatform::EndOfLine;
using zkplatform::Listbox;

// Sets the edition for one scope and returns to English at its end, also when a failed ASSERT
// leaves the test early. Declare it before the Browser: locals are destroyed in reverse order, so
// the browser then goes while its own edition still holds.
struct TemporaryEdition {
  explicit TemporaryEdition(Edition e) { setEdition(e); }
  ~TemporaryEdition() { setEdition(Edition::English); }
};

// Collects the first column of the listed rows. Children of a closed folder are not counted by
// ListCount, so they are missing from the result.
std::vector<std::string> rows(const Listbox& list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.ListCount(); ++row) texts.push_back(list.Cell(row, 0));
  return texts;
}

// Finds the first listed row with exactly this text, case included, or -1, which is also the
// answer for a function whose group is closed. The number holds only until a folder above it opens
// or closes.
int rowOf(const Listbox& list, const std::string& text) {
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.Cell(row, 0) == text) return row;
  return -1;
}

// Clicks and double-clicks as the user makes them, at a row's text or its triangle.
QPoint pointOf(const Listbox& list, int row, bool triangle) {
  // Folders and children alike are top-level items of the widget, so a list row is directly the
  // item's index. Six pixels from the cell's left edge lies on the triangle, 40 on the text.
  auto* view = static_cast<QTreeWidget*>(list.widget());
  const QRect cell = view->visualItemRect(view->topLevelItem(row));
  return QPoint(cell.left() + (triangle ? 6 : 40), cell.center().y());
}

// Scrolls before the point is worked out, because visualItemRect measures from the viewport's
// present position and a row out of view would be clicked outside the widget. The event goes to
// the viewport, where an item view takes its mouse input.
void click(const Listbox& list, int row, bool triangle = false) {
  auto* view = static_cast<QTreeWidget*>(list.widget());
  view->scrollToItem(view->topLevelItem(row));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(list, row, triangle));
}

// Aims at the row's text and not its triangle, where a single click already opens or closes the
// folder.
void doubleClick(const Listbox& list, int row) {
  auto* view = static_cast<QTreeWidget*>(list.widget());
  view->scrollToItem(view->topLevelItem(row));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(list, row, false));
}

// Starts a new browser for each test, so every test begins in the group view with all groups
// closed and nothing selected. Tests of other editions or launch conditions start a browser of
// their own.
class MainWindow : public ::testing::Test {
protected:
  void SetUp() override {
    mBrowser = startBrowser();
    // Lets the events queued by the start be handled before a test measures or clicks.
    QTest::qWait(0);
  }
  wnReference& w() { return *mBrowser.window; }
  // Switches views as the popup does: 0 is the group list, 1 the name list, 3 the constants and 4
  // the topics; 2 is the separator, which cannot be chosen.
  void chooseView(int view) { w().ppDispatcher.setListIndex(view); }
  // Looks at the four panes that describe a function. The topic area, txMiscellaneous, is not
  // among them and keeps its text on its own terms.
  bool panesEmpty() {
    return w().txFunctionHeader.Text().empty() && w().lsArguments.ListCount() == 0 && w().txExamples.Text().empty() &&
           w().txDescription.Text().empty();
  }
  Browser mBrowser;
};

TEST_F(MainWindow, StartsInTheGroupViewWithCollapsedListsAndEmptyPanes) {
  EXPECT_EQ(w().ppDispatcher.ListIndex(), 0);
  const std::vector<std::string> items = {"Functions by Group", "Functions by Name", "-", "Constants", "Miscellaneous"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w().ppDispatcher.List(i), items[i]);

  EXPECT_TRUE(w().lsFunctionsByGroup.Visible());
  ASSERT_EQ(w().lsFunctionsByGroup.ListCount(), 16);
  for (int row = 0; row < 16; ++row) {
    EXPECT_TRUE(w().lsFunctionsByGroup.RowIsFolder(row));
    EXPECT_FALSE(w().lsFunctionsByGroup.Expanded(row));
    EXPECT_TRUE(w().lsFunctionsByGroup.CellBold(row, 0));
  }
  EXPECT_EQ(w().lsFunctionsByGroup.Cell(0, 0), "Axes");
  EXPECT_EQ(w().lsFunctionsByGroup.Cell(15, 0), "Title");

  EXPECT_FALSE(w().lsFunctionsByName.Visible());
  // One row for each function. With the 16 group rows this makes the 176 rows the group list has
  // when fully open.
  EXPECT_EQ(w().lsFunctionsByName.ListCount(), 160);
  EXPECT_FALSE(w().lsConstants.Visible());
  EXPECT_EQ(w().lsConstants.ListCount(), 61);
  // The topic list starts fully expanded, though hidden.
  EXPECT_FALSE(w().lsMiscellaneous.Visible());
  // Four topics and their nine subtopics: three under the first and two under each of the others.
  EXPECT_EQ(w().lsMiscellaneous.ListCount(), 13);

  for (const Listbox* list : std::initializer_list<const Listbox*>{&w().lsFunctionsByGroup, &w().lsFunctionsByName,
                                                                    &w().lsConstants, &w().lsMiscellaneous})
    EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_TRUE(panesEmpty());
  EXPECT_TRUE(w().txFunctionHeader.Visible());
  EXPECT_TRUE(w().stExamples.Visible());
  EXPECT_FALSE(w().txMiscellaneous.Visible());
  // The hidden topic area is parked at 420; choosing the topics view moves it up to 40.
  EXPECT_EQ(w().txMiscellaneous.Top(), 420);
  EXPECT_FALSE(w().btOpenCloseAll.Value());
  EXPECT_TRUE(w().btOpenCloseAll.Enabled());
  // Must be true whenever the window is at rest. The tests check it after each change the program
  // itself makes to the triangle, since the user's next click has to rebuild the list.
  EXPECT_TRUE(w().btOpenCloseAll.doRunActionEvent);
  for (const auto* button : {&w().BevelButton1, &w().BevelButton2, &w().BevelButton3, &w().BevelButton4})
    EXPECT_FALSE(button->Visible());
  EXPECT_EQ(w().focusedControlName(), "lsFunctionsByGroup");
}

TEST_F(MainWindow, NameListSortsEveryFunctionWithoutRegardToCase) {
  const std::vector<std::string> names = rows(w().lsFunctionsByName);
  EXPECT_EQ(names.front(), "AddArc()");
  // The comparison must stay strictly "less than", as is_sorted requires; two equal names would
  // then still count as sorted.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [](const std::string& a, const std::string& b) { return zkplatform::CompareText(a, b) < 0; }));
  // This pair tells the two orders apart. Without regard to case, "(" is compared with "t" and
  // ErrorBars() comes first; by character code the capital "S" would sort before the small "s" and
  // turn them round.
  EXPECT_LT(rowOf(w().lsFunctionsByName, "ErrorBars()"), rowOf(w().lsFunctionsByName, "ErrorBarStyle()"));
  EXPECT_LT(rowOf(w().lsFunctionsByName, "ErrorBarStyle()"), rowOf(w().lsFunctionsByName, "ErrorBarStyle2D()"));
}

TEST_F(MainWindow, ControlsStandWhereTheEditionPutsThem) {
  const struct {
    Edition edition;
    // A function and not a pointer to the control, because each case starts its own browser and
    // the control exists only from then on.
    const zkplatform::Control* (*control)(wnReference&);
    int left, top, width, height;
    const char* text;
  } cases[] = {
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.ppDispatcher; }, 36, 11, 228, 20, ""},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.btOpenCloseAll; }, 19, 10, 12, 20, ""},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.lsArguments; }, 278, 101, 525, 101, ""},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stFunctionHeader; }, 281, 24, 100, 15, "Function:"},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stType; }, 460, 85, 33, 15, "type"},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stExamples; }, 280, 207, 100, 15, "Examples:"},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stMiscellaneous; }, 280, 24, 100, 15, "Details:"},
      {Edition::German, [](wnReference& w) -> const zkplatform::Control* { return &w.stFunctionHeader; }, 280, 24, 100, 15, "Funktion:"},
      {Edition::German, [](wnReference& w) -> const zkplatform::Control* { return &w.stType; }, 460, 85, 33, 15, "Typ"},
      {Edition::German, [](wnReference& w) -> const zkplatform::Control* { return &w.stExamples; }, 280, 205, 100, 15, "Beispiele:"},
      {Edition::German, [](wnReference& w) -> const zkplatform::Control* { return &w.stDefault; }, 576, 85, 83, 15, "Voreinstellung"},
      {Edition::German, [](wnReference& w) -> const zkplatform::Control* { return &w.BevelButton3; }, 603, 9, 90, 22, ""},
      // The column labels span their columns, "req." and "note" two points in.
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stRequired; }, 438, 85, 22, 15, "req."},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stRange; }, 493, 85, 83, 15, "range"},
      {Edition::English, [](wnReference& w) -> const zkplatform::Control* { return &w.stNote; }, 661, 85, 148, 15, "note"},
  };
  for (const auto& c : cases) {
    // Stands before startBrowser so that the window is built in the edition of the case. The
    // fixture's own browser, started in English, lives on beside it.
    TemporaryEdition scope(c.edition);
    Browser browser = startBrowser();
    const zkplatform::Control& control = *c.control(*browser.window);
    SCOPED_TRACE(control.name());
    EXPECT_EQ(control.Left(), c.left);
    EXPECT_EQ(control.Top(), c.top);
    EXPECT_EQ(control.Width(), c.width);
    EXPECT_EQ(control.Height(), c.height);
    // Only labels have their text compared. For the popup, buttons and lists the cast gives null,
    // so the empty text in their cases is never looked at.
    if (auto* label = dynamic_cast<const zkplatform::StaticText*>(&control)) {
      EXPECT_EQ(label->Text(), c.text);
    }
  }
  EXPECT_EQ(w().lsArguments.ColumnCount(), 6);
  // These widths tie the labels to the columns. From the list's left edge at 278 the second column
  // starts at 278 + 158 = 436, and "req." stands at 438 with a width of 24 - 2 = 22. The next
  // start at 460, 493 and 576, and "note" at 659 + 2 = 661. Changing a width means moving the
  // labels after it.
  const int widths[] = {158, 24, 33, 83, 83, 150};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(w().lsArguments.ColumnWidth(c), widths[c]);
}

TEST_F(MainWindow, FoldersOpenBeneathThemselvesAndCloseWithTheTriangleFollowing) {
  Listbox& list = w().lsFunctionsByGroup;
  // Stays valid all through the test, as long as no folder above it is opened: its own children
  // are inserted beneath it.
  const int curveFitting = rowOf(list, "Curve Fitting");
  list.setExpanded(curveFitting, true);
  // 16 groups and the three functions of this one.
  EXPECT_EQ(list.ListCount(), 19);
  EXPECT_EQ(list.Cell(curveFitting + 1, 0), "CurveFitting()");
  EXPECT_EQ(list.Cell(curveFitting + 2, 0), "CurveFittingLineStyle()");
  EXPECT_EQ(list.Cell(curveFitting + 3, 0), "CurveFittingOptions()");
  EXPECT_FALSE(list.CellBold(curveFitting + 1, 0));
  EXPECT_EQ(list.Cell(curveFitting + 1, 1), "");
  EXPECT_EQ(list.Cell(curveFitting + 4, 0), "Data");
  // The program opened the triangle; that did not rebuild the list.
  EXPECT_TRUE(w().btOpenCloseAll.Value());
  EXPECT_TRUE(w().btOpenCloseAll.doRunActionEvent);

  // Looked up only now, since the three rows just inserted may have moved it.
  const int dropLines = rowOf(list, "Drop Lines");
  click(list, dropLines, true);
  EXPECT_EQ(list.Cell(dropLines + 1, 0), "DropLineStyle()");
  EXPECT_EQ(list.Cell(dropLines + 4, 0), "DropLineReferenceSeries()");
  EXPECT_EQ(list.ListIndex(), -1);  // the triangle of a row does not select it

  list.setExpanded(curveFitting, false);  // one of two open groups: the triangle stays open
  // 16 groups and the four functions of "Drop Lines".
  EXPECT_EQ(list.ListCount(), 20);
  EXPECT_TRUE(w().btOpenCloseAll.Value());
  // Searched again, because closing the other folder may have moved the row and the number in
  // dropLines may be out of date.
  doubleClick(list, rowOf(list, "Drop Lines"));  // the last open group
  EXPECT_EQ(list.ListCount(), 16);
  EXPECT_FALSE(w().btOpenCloseAll.Value());
  EXPECT_TRUE(w().btOpenCloseAll.doRunActionEvent);

  // Double-clicking a closed folder opens it: its four children make 20 rows again.
  doubleClick(list, rowOf(list, "Legend"));
  EXPECT_EQ(list.ListCount(), 20);
  doubleClick(list, rowOf(list, "LegendStyle()"));  // a row without children: nothing
  EXPECT_EQ(list.ListCount(), 20);
}

TEST_F(MainWindow, TheTriangleRebuildsTheListOnScreenOnlyWhenTheUserClicksIt) {
  // The folders number is the row count with everything closed, the all number with everything
  // open. The constants have -1 there, which skips the exact count and leaves only the check that
  // rows were added.
  const struct {
    int view;
    const Listbox* (*list)(wnReference&);
    int folders, all;
  } cases[] = {
      {0, [](wnReference& w) -> const Listbox* { return &w.lsFunctionsByGroup; }, 16, 176},
      {4, [](wnReference& w) -> const Listbox* { return &w.lsMiscellaneous; }, 4, 13},
      {3, [](wnReference& w) -> const Listbox* { return &w.lsConstants; }, 61, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    chooseView(c.view);
    const Listbox& list = *c.list(w());
    // The topic list starts fully open with 13 rows, more than its 4 folders, and one click closes
    // it. Every case then begins from the same state.
    if (list.ListCount() > c.folders) QTest::mouseClick(w().btOpenCloseAll.widget(), Qt::LeftButton);  // start closed
    ASSERT_FALSE(w().btOpenCloseAll.Value());
    // Selects a row on purpose: without it, the check for -1 after the rebuild would hold even if
    // the selection were kept.
    click(list, 0);
    QTest::mouseClick(w().btOpenCloseAll.widget(), Qt::LeftButton);
    EXPECT_TRUE(w().btOpenCloseAll.Value());
    if (c.all > 0) {
      EXPECT_EQ(list.ListCount(), c.all);
    }
    EXPECT_GT(list.ListCount(), c.folders);
    for (int row = 0; row < list.ListCount(); ++row) {
      if (list.RowIsFolder(row)) {
        EXPECT_TRUE(list.Expanded(row));
      }
    }
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.Visible());
    QTest::mouseClick(w().btOpenCloseAll.widget(), Qt::LeftButton);
    EXPECT_EQ(list.ListCount(), c.folders);
    EXPECT_TRUE(w().btOpenCloseAll.doRunActionEvent);
  }
}

TEST_F(MainWindow, ChoosingAFunctionFillsThePanesAndAGroupRowEmptiesThem) {
  Listbox& list = w().lsFunctionsByGroup;
  list.setExpanded(rowOf(list, "Data"), true);
  click(list, rowOf(list, "ChartDataWrite()"));
  const std::string shown = w().txFunctionHeader.Text();
  // The signature breaks at 73 characters: "ChartDataWrite(" takes 15 and the five arguments with
  // their semicolons 58. The next line is indented by those 15, so that it starts beneath the
  // first argument.
  EXPECT_EQ(shown, "ChartDataWrite(fileName;fileFlag;creatorType;doTranspose;seriesSeparator;" + EndOfLine() +
                       std::string(15, ' ') + "elementSeparator;formatSpecifier1;formatSpecifier2...)");
  EXPECT_EQ(w().txFunctionHeader.shownText().find('\r'), std::string::npos);  // line feeds on screen
  EXPECT_EQ(w().txFunctionHeader.ScrollPosition(), 0);

  click(list, rowOf(list, "Data"));
  EXPECT_TRUE(panesEmpty());
  // Its group is still open, so the function can be chosen directly after the group row has
  // emptied the panes.
  click(list, rowOf(list, "ChartData()"));
  EXPECT_EQ(w().txFunctionHeader.Text().rfind("ChartData(", 0), 0u);
  // Taking the selection away from the program runs the same change event as a click does.
  list.setListIndex(-1);
  EXPECT_TRUE(panesEmpty());
}

// A rebuild or a collapse takes the selected row away: the list reports no selection and the
// panes empty, rather than reading a row that is gone.
TEST_F(MainWindow, ASelectionThatVanishesEmptiesThePanes) {
  Listbox& list = w().lsFunctionsByGroup;
  const int title = rowOf(list, "Title");
  list.setExpanded(title, true);
  click(list, rowOf(list, "TitleText()"));
  ASSERT_FALSE(w().txFunctionHeader.Text().empty());
  // The folder's row number still holds, as its children stand beneath it. Closing it removes the
  // selected row.
  click(list, title, true);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_TRUE(panesEmpty());

  list.setExpanded(title, true);
  click(list, rowOf(list, "TitleStyle()"));
  ASSERT_FALSE(w().txFunctionHeader.Text().empty());
  QTest::mouseClick(w().btOpenCloseAll.widget(), Qt::LeftButton);  // closed: a rebuild, all collapsed
  // Opens every group again. TitleStyle() is listed once more, but the lost selection must not
  // come back with it.
  QTest::mouseClick(w().btOpenCloseAll.widget(), Qt::LeftButton);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_TRUE(panesEmpty());
}

TEST_F(MainWindow, TheSelectionCarriesOverBetweenTheTwoFunctionLists) {
  Listbox& groups = w().lsFunctionsByGroup;
  groups.setExpanded(rowOf(groups, "Graphics Primitives"), true);
  click(groups, rowOf(groups, "AddArc()"));
  // The row numbers of the two lists have nothing in common, so the function is matched by its
  // name.
  chooseView(1);
  EXPECT_EQ(w().lsFunctionsByName.Cell(w().lsFunctionsByName.ListIndex(), 0), "AddArc()");
  EXPECT_EQ(w().txFunctionHeader.Text().rfind("AddArc(", 0), 0u);
  EXPECT_FALSE(w().btOpenCloseAll.Enabled());
  // The name list has no folders, so the triangle is off and shown closed here, although "Graphics
  // Primitives" is still open in the hidden group list.
  EXPECT_FALSE(w().btOpenCloseAll.Value());
  EXPECT_EQ(w().focusedControlName(), "lsFunctionsByName");

  chooseView(0);
  click(groups, rowOf(groups, "Graphics Primitives"));
  chooseView(1);
  // A group has no counterpart among the names, so the former selection must go and not linger
  // from the last visit.
  EXPECT_EQ(w().lsFunctionsByName.ListIndex(), -1);
  EXPECT_TRUE(panesEmpty());

  // A function of a collapsed group: the group opens and its row is chosen.
  w().lsFunctionsByName.setListIndex(rowOf(w().lsFunctionsByName, "TitleText()"));
  chooseView(0);
  const int title = rowOf(groups, "Title");
  EXPECT_TRUE(groups.Expanded(title));
  EXPECT_EQ(groups.Cell(groups.ListIndex(), 0), "TitleText()");
  // The program opened the group itself while switching views, and the triangle has to follow that
  // just as it follows a click.
  EXPECT_TRUE(w().btOpenCloseAll.Value());
  EXPECT_TRUE(w().btOpenCloseAll.Enabled());
  EXPECT_EQ(w().txFunctionHeader.Text(), "TitleText(title;subTitle)");
}

// The name list selects by typed prefixes; an arrow key is no typing and moves the selection.
TEST_F(MainWindow, TypingInTheNameListChoosesAFunctionAndFillsThePanes) {
  // The clock is replaced by this local, so the test decides how many ticks pass between two keys.
  // The source holds a reference to it and must be taken away again before the test returns.
  int32_t now = 5000;
  zkplatform::TickClock::setSource([&now] { return now; });
  chooseView(1);
  QWidget* list = w().lsFunctionsByName.widget();
  QTest::keyClick(list, 'a');
  // Ten ticks are close enough for the two keys to count as one prefix, "ad", whose first match is
  // AddArc().
  now += 10;
  QTest::keyClick(list, 'd');
  EXPECT_EQ(w().lsFunctionsByName.Cell(w().lsFunctionsByName.ListIndex(), 0), "AddArc()");
  EXPECT_EQ(w().txFunctionHeader.Text().rfind("AddArc(", 0), 0u);
  now += 5;
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(w().lsFunctionsByName.Cell(w().lsFunctionsByName.ListIndex(), 0), "AddArrow()");
  EXPECT_EQ(w().txFunctionHeader.Text().rfind("AddArrow(", 0), 0u);
  // Again only a few ticks, well within the time in which two typed letters were joined above.
  // That "l" alone is searched for therefore comes from the arrow key ending the sequence, not
  // from time running out.
  now += 5;
  QTest::keyClick(list, 'l');  // a new sequence, not the arrow's character and "l"
  EXPECT_EQ(w().lsFunctionsByName.Cell(w().lsFunctionsByName.ListIndex(), 0), "LabelBackground()");
  now += 100;
  QTest::keyClick(list, 'w', Qt::ControlModifier);  // Command+W still reaches the window
  EXPECT_TRUE(mBrowser.app->quitRequested());
  // Without this, the next reading of the clock would reach a variable that no longer exists.
  zkplatform::TickClock::setSource(nullptr);
}

TEST_F(MainWindow, ViewsShowTheirListAndPaneAndConstantsLeaveTheRightSideAlone) {
  chooseView(3);
  EXPECT_TRUE(w().lsConstants.Visible());
  EXPECT_FALSE(w().lsFunctionsByGroup.Visible());
  // The constants view has no pane of its own: whatever the view before it showed on the right
  // stays, here the function panes and further down the topic area.
  EXPECT_TRUE(w().txFunctionHeader.Visible());  // left as it was
  EXPECT_FALSE(w().txMiscellaneous.Visible());
  EXPECT_EQ(w().focusedControlName(), "lsConstants");

  chooseView(4);
  EXPECT_TRUE(w().lsMiscellaneous.Visible());
  EXPECT_TRUE(w().txMiscellaneous.Visible());
  EXPECT_EQ(w().txMiscellaneous.Top(), 40);
  EXPECT_FALSE(w().txFunctionHeader.Visible());
  EXPECT_TRUE(w().btOpenCloseAll.Value());  // the topic list is fully open

  chooseView(3);
  EXPECT_TRUE(w().txMiscellaneous.Visible());
  EXPECT_FALSE(w().txFunctionHeader.Visible());
  // The triangle speaks for the list on screen. The topic list is still fully open, but the
  // constants are all closed.
  EXPECT_FALSE(w().btOpenCloseAll.Value());

  // The separator cannot be chosen.
  chooseView(2);
  // The popup falls back to the last real choice, the constants.
  EXPECT_EQ(w().ppDispatcher.ListIndex(), 3);
}

TEST_F(MainWindow, ListsAndTheDescriptionFollowTheWindowHeightAndExamplesHideAtItsLowest) {
  // The lists are 55 points lower than the window, as in 300 - 55 = 245. The description gets the
  // height less 311, so 450 gives 139 and 400 gives 89, while 300 would give -11 and is held at 0.
  // The order matters: the tall windows follow the small ones, which shows that the heights grow
  // back.
  const struct { int height; bool examples; int list, description; } cases[] = {
      {300, true, 245, 0},
      {218, true, 163, 0},
      {217, false, 162, 0},
      {450, true, 395, 139},
      {400, true, 345, 89},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    w().setSize(817, c.height);
    QTest::qWait(0);
    // Stops the case if the window did not take the size, as all the numbers after it rest on it.
    ASSERT_EQ(w().height(), c.height);
    EXPECT_EQ(w().stExamples.Visible(), c.examples);
    EXPECT_EQ(w().lsFunctionsByGroup.Height(), c.list);
    EXPECT_EQ(w().lsConstants.Height(), c.list);
    EXPECT_EQ(w().txDescription.Height(), c.description);  // never below 0, restored when the window grows
    EXPECT_EQ(w().txExamples.Height(), 48);
    EXPECT_EQ(w().txMiscellaneous.Top(), 420);
  }
  // Showing the function panes shows the label at any height until the next resize.
  w().setSize(817, 217);
  QTest::qWait(0);
  chooseView(4);
  chooseView(0);
  EXPECT_TRUE(w().stExamples.Visible());
}

// The menu itself stays on: it opens, from the keyboard too, with its items greyed.
TEST_F(MainWindow, EditItemsAreOffWithAListOrNothingFocused) {
  zkplatform::MenuItem* edit = w().EditMenu();
  // The window's accessors give the very items of the shared menu, so a state set through one is
  // seen through the other.
  EXPECT_EQ(edit, Menu::shared().find("EditMenu"));
  EXPECT_EQ(w().FileQuit(), Menu::shared().find("FileQuit"));
  EXPECT_EQ(w().UntitledMenu3(), nullptr);
  // Emits the menu's signal by hand, which runs the code that enables the items just as opening
  // the menu would, without a popup that waits for input.
  Menu::shared().menu(1).menu()->aboutToShow();
  EXPECT_TRUE(edit->enabled());
  for (std::size_t i = 0; i < edit->count(); ++i) EXPECT_FALSE(edit->item(i).enabled()) << edit->item(i).name();

  chooseView(1);  // the name list has the focus
  Menu::shared().menu(1).menu()->aboutToShow();
  EXPECT_FALSE(Menu::shared().find("EditSelectAll")->enabled());

  // Fills the signature field, so that there is text to select when it gets the focus.
  w().lsFunctionsByName.setListIndex(0);
  w().txFunctionHeader.setFocus();
  QApplication::setActiveWindow(w().widget());
  Menu::shared().menu(1).menu()->aboutToShow();
  EXPECT_EQ(w().focusedControlName(), "txFunctionHeader");
  EXPECT_TRUE(edit->enabled());
  EXPECT_TRUE(Menu::shared().find("EditSelectAll")->enabled());
  EXPECT_FALSE(Menu::shared().find("EditPaste")->enabled());  // read-only
}

// A field shows its selection while it has the keyboard; when the window loses the front, the
// English edition's signature and examples keep theirs shown, the description does not.
TEST_F(MainWindow, TextFieldsShowTheirSelectionOnlyWhileActive) {
  // Fills the panes by name without a selection in any list; the name is given here without its
  // parentheses.
  w().fillFunctionPanes("AddArc");
  // Selects in both fields through the Qt widgets, without moving the focus. Both selections last
  // through the whole test, and only whether they are drawn changes.
  for (zkplatform::TextArea* area : {&w().txExamples, &w().txDescription})
    static_cast<QTextEdit*>(area->widget())->selectAll();
  QApplication::setActiveWindow(w().widget());
  w().txExamples.setFocus();
  EXPECT_GT(selectedPixels(w().txExamples), 200);
  EXPECT_EQ(selectedPixels(w().txDescription), 0);
  w().txDescription.setFocus();
  EXPECT_EQ(selectedPixels(w().txExamples), 0);
  EXPECT_GT(selectedPixels(w().txDescription), 200);

  // A second window that takes the front, so the browser's window becomes inactive while its
  // focused field stays the same.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  EXPECT_EQ(selectedPixels(w().txDescription), 0);
  QApplication::setActiveWindow(w().widget());
  w().txExamples.setFocus();
  QApplication::setActiveWindow(&other);
  EXPECT_GT(selectedPixels(w().txExamples), 200);
  QApplication::setActiveWindow(w().widget());
  EXPECT_GT(selectedPixels(w().txExamples), 200);
}

// A list that gets the keyboard with nothing selected draws no outline around its first row.
TEST_F(MainWindow, AListWithoutASelectionMarksNoRow) {
  QApplication::setActiveWindow(w().widget());
  auto* view = static_cast<QTreeWidget*>(w().lsFunctionsByGroup.widget());
  w().lsFunctionsByGroup.setFocus();
  QTest::qWait(0);
  // Without the focus no outline could be drawn at all, and the count below would be 0 for the
  // wrong reason.
  ASSERT_TRUE(view->hasFocus());
  ASSERT_EQ(w().lsFunctionsByGroup.ListIndex(), -1);
  const QImage picture = view->viewport()->grab().toImage();
  const QRect row = view->visualItemRect(view->topLevelItem(0));
  // A pixel just inside the right end of the row, at mid-height, serves as the plain background
  // for the comparison.
  const QRgb ground = picture.pixel(row.right() - 2, row.center().y());
  int marked = 0;
  // Walks along the top and bottom edge of the row and then down its right edge. A column with
  // both its edge pixels off counts once. The left edge is not looked at.
  for (int x = row.left(); x <= row.right(); ++x)
    marked += picture.pixel(x, row.top()) != ground || picture.pixel(x, row.bottom()) != ground;
  for (int y = row.top(); y <= row.bottom(); ++y) marked += picture.pixel(row.right(), y) != ground;
  EXPECT_EQ(marked, 0);
}

// The keys of desktop tree lists, one after the other on the group list, starting on the
// closed folder "Curve Fitting": each step names the row then selected and whether the folder
// is open. A key held with Control, Alt or Meta is no folder key.
TEST_F(MainWindow, FolderKeysOpenAndCloseTheSelectedFolderAndMoveBetweenItAndItsChildren) {
  // Each step starts from the state the one before it left, so a step cannot be moved or taken out
  // without working through those after it. The open value tells the state of "Curve Fitting",
  // also while one of its children is selected.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* selected;
    bool open;
  } steps[] = {
      {Qt::Key_Left, Qt::NoModifier, "Curve Fitting", false},  // a closed folder has no folder above
      {Qt::Key_Right, Qt::NoModifier, "Curve Fitting", true},
      {Qt::Key_Right, Qt::NoModifier, "CurveFitting()", true},  // on to the first child
      {Qt::Key_Right, Qt::NoModifier, "CurveFitting()", true},
      {Qt::Key_Down, Qt::NoModifier, "CurveFittingLineStyle()", true},
      {Qt::Key_Minus, Qt::NoModifier, "CurveFittingLineStyle()", true},  // a child closes nothing
      {Qt::Key_Return, Qt::NoModifier, "CurveFittingLineStyle()", true},
      {Qt::Key_Left, Qt::NoModifier, "Curve Fitting", true},  // back to its folder
      {Qt::Key_Left, Qt::NoModifier, "Curve Fitting", false},
      {Qt::Key_Plus, Qt::NoModifier, "Curve Fitting", true},
      {Qt::Key_Plus, Qt::NoModifier, "Curve Fitting", true},
      {Qt::Key_Minus, Qt::NoModifier, "Curve Fitting", false},
      {Qt::Key_Minus, Qt::NoModifier, "Curve Fitting", false},
      {Qt::Key_Plus, Qt::KeypadModifier, "Curve Fitting", true},
      {Qt::Key_Minus, Qt::KeypadModifier, "Curve Fitting", false},
      {Qt::Key_Return, Qt::NoModifier, "Curve Fitting", true},
      {Qt::Key_Enter, Qt::KeypadModifier, "Curve Fitting", false},
      {Qt::Key_Space, Qt::NoModifier, "Curve Fitting", true},
      {Qt::Key_Space, Qt::NoModifier, "Curve Fitting", false},
      {Qt::Key_Right, Qt::ControlModifier, "Curve Fitting", false},
      {Qt::Key_Plus, Qt::AltModifier, "Curve Fitting", false},
  };
  Listbox& list = w().lsFunctionsByGroup;
  QWidget* view = list.widget();
  // Holds for all the steps, because only rows beneath this one come and go.
  const int folder = rowOf(list, "Curve Fitting");
  QTest::keyClick(view, Qt::Key_Right);  // nothing selected: nothing opens
  EXPECT_EQ(list.ListCount(), 16);
  list.setListIndex(folder);
  for (const auto& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString() + " to " + step.selected);
    QTest::keyClick(view, step.key, step.modifiers);
    EXPECT_EQ(list.Cell(list.ListIndex(), 0), step.selected);
    EXPECT_EQ(list.Expanded(folder), step.open);
    // The folder has three children, so an open one gives 16 + 3 = 19 rows.
    EXPECT_EQ(list.ListCount(), step.open ? 19 : 16);
    // Each folder key runs the list's events: the rows, the triangle and the panes follow.
    EXPECT_EQ(w().btOpenCloseAll.Value(), step.open);
    // The signature is empty exactly when the selected row is a folder, so each step also checks
    // that the panes followed the key.
    EXPECT_EQ(w().txFunctionHeader.Text().empty(), list.RowIsFolder(list.ListIndex()));
  }
}

TEST(MainWindowLaunch, ShiftAndControlHeldAtLaunchChangeOnlyTheTitle) {
  // Only the two keys together change the title; shift alone is launched like no key at all.
  const struct { const char* held; const char* title; } cases[] = {
      {"shift,control", "zkGRAPH zkReference"}, {"shift", "zkGRAPH 3.4 Reference"}, {"", "zkGRAPH 3.4 Reference"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    // The variable stands in for keys held down and must be set before startBrowser, since it is
    // the launch that reads it.
    qputenv("ZKGRAPH_LAUNCH_MODIFIERS", c.held);
    Browser browser = startBrowser();
    EXPECT_EQ(browser.window->title(), c.title);
    EXPECT_EQ(browser.window->lsFunctionsByGroup.ListCount(), 16);
  }
  // The environment belongs to the whole process, so it is cleared for the tests that follow.
  qunsetenv("ZKGRAPH_LAUNCH_MODIFIERS");
}

TEST(MainWindowGerman, GroupsInGermanOrderAndTheNameListFollowsTheGroupList) {
  TemporaryEdition scope(Edition::German);
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  EXPECT_EQ(w.title(), "zkGRAPH 3.4 Referenz");
  EXPECT_EQ(w.lsFunctionsByGroup.Cell(0, 0), "Achsen");
  EXPECT_EQ(w.lsFunctionsByGroup.Cell(1, 0), "Ausgabe");
  EXPECT_EQ(w.ppDispatcher.List(4), "Diverses");
  EXPECT_EQ(w.lsMiscellaneous.Cell(0, 0), "Syntax");
  // Opens "Ausgabe" at row 1, which makes row 2 its first function.
  w.lsFunctionsByGroup.setExpanded(1, true);
  w.lsFunctionsByGroup.setListIndex(2);
  EXPECT_EQ(w.lsFunctionsByGroup.Cell(2, 0), "SaveAsBMPFile()");
  // The name list follows at once although it is hidden, and not only when its view is chosen.
  EXPECT_EQ(w.lsFunctionsByName.Cell(w.lsFunctionsByName.ListIndex(), 0), "SaveAsBMPFile()");
}

TEST(MainWindowPanes, AFunctionShowsItsArgumentRowsAndExamplesInTheEditionsLanguage) {
  // Holds the six cells of the third argument, row 2. The spaces after "-1..1" are part of the
  // cell's text and must match.
  const struct { Edition edition; std::vector<std::string> row2; const char* signature; } cases[] = {
      {Edition::English, {"type", "", "int", "-1..1    ", "0", "see description"},
       "OpenDrawing(width;height;type;antialiasing;targetName)"},
      {Edition::German, {"typ", "", "int", "-1..1    ", "0", "siehe Beschr."},
       "OpenDrawing(breite;h\u00f6he;typ;gl\u00e4ttung;dateiname)"},
  };
  for (const auto& c : cases) {
    TemporaryEdition scope(c.edition);
    Browser browser = startBrowser();
    wnReference& w = *browser.window;
    w.ppDispatcher.setListIndex(1);
    w.lsFunctionsByName.setListIndex(rowOf(w.lsFunctionsByName, "LegendOptions()"));
    // Shows a function with 13 arguments first, so that the 5 rows of the next one prove the old
    // rows are replaced and not added to.
    EXPECT_EQ(w.lsArguments.ListCount(), 13);
    w.lsFunctionsByName.setListIndex(rowOf(w.lsFunctionsByName, "OpenDrawing()"));
    EXPECT_EQ(w.txFunctionHeader.Text(), c.signature);
    ASSERT_EQ(w.lsArguments.ListCount(), 5);
    EXPECT_EQ(w.lsArguments.ScrollPosition(), 0);
    for (int column = 0; column < 6; ++column) EXPECT_EQ(w.lsArguments.Cell(2, column), c.row2[column]);
    // The second column is the one beneath "req.". The bullet marks the width as required, while
    // the type in row 2 has an empty cell, and the first example does leave it out.
    EXPECT_EQ(w.lsArguments.Cell(0, 1), "\u2022");
    EXPECT_EQ(w.lsArguments.Alignment(0, 3), zkplatform::CellAlignment::Center);
    EXPECT_EQ(w.txExamples.Text(), "OpenDrawing(300;200)" + EndOfLine() + "OpenDrawing(400;300;1;2)");
    EXPECT_EQ(w.txDescription.Text(), Descriptions::getDescOpenDrawing());
    EXPECT_FALSE(w.txDescription.Text().empty());
    EXPECT_EQ(w.txExamples.ScrollPosition(), 0);
    w.lsFunctionsByName.setListIndex(rowOf(w.lsFunctionsByName, "CloseDrawing()"));
    EXPECT_EQ(w.lsArguments.ListCount(), 0);
    EXPECT_EQ(w.txExamples.Text(), "CloseDrawing()");
    EXPECT_EQ(w.txDescription.Text(), Descriptions::getDescCloseDrawing());
    // Comes straight after a function that has a description, so an empty field shows that the old
    // text was cleared.
    w.lsFunctionsByName.setListIndex(rowOf(w.lsFunctionsByName, "FillColorScheme()"));
    EXPECT_EQ(w.txDescription.Text(), "");  // a function without a description
  }
}

TEST(MainWindowTopics, ASubtopicShowsItsTextFoundWithoutRegardToCase) {
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  EXPECT_EQ(w.txMiscellaneous.Text(), "");
  // A pair that is not found leaves the text shown before, so a failed lookup would turn up as the
  // text of the preceding case. Only the last case asks for the same text as the one before it.
  const struct { const char* topic; const char* subtopic; std::string (*text)(); } cases[] = {
      {"Syntax", "Functions", Descriptions::getDescSyntaxFunctions},
      {"Syntax", "Arguments", Descriptions::getDescSyntaxArguments},
      {"Syntax", "Miscellaneous", Descriptions::getDescSyntaxMiscellaneous},
      {"SYNTAX", "functions", Descriptions::getDescSyntaxFunctions},
      {"syntax", "ARGUMENTS", Descriptions::getDescSyntaxArguments},
      {"Number formats", "Definition", Descriptions::getDescNumberFormatDefinition},
      {"Number formats", "Examples", Descriptions::getDescNumberFormatExamples},
      {"Date and Time formats", "Definition", Descriptions::getDescDateTimeFormatDefinition},
      {"Date and time formats", "Examples", Descriptions::getDescDateTimeFormatExamples},  // as the list writes it
      {"date and time formats", "DEFINITION", Descriptions::getDescDateTimeFormatDefinition},
      {"Error codes", "General", Descriptions::getDescErrorGeneral},
      {"Error codes", "Codes", Descriptions::getDescErrorCodes},
      {"ERROR CODES", "codes", Descriptions::getDescErrorCodes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.topic) + "/" + c.subtopic);
    w.setUpMiscellaneous(c.topic, c.subtopic);
    EXPECT_EQ(w.txMiscellaneous.Text(), c.text());
  }
}

TEST(MainWindowTopics, NoMatchKeepsTheTextShownFromItsFirstLine) {
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  w.ppDispatcher.setListIndex(4);  // the topic area on screen, where it can scroll
  // The text every failed lookup below has to leave in place.
  w.setUpMiscellaneous("Syntax", "Arguments");
  // Near misses of several kinds: a subtopic that belongs to another topic, a leading space, a
  // name from the German edition and a topic lacking its last letter. Only case is forgiven, and
  // both names have to match.
  const struct { const char* topic; const char* subtopic; } cases[] = {
      {"Syntax", "Codes"}, {"Syntax", ""}, {"Syntax", " Arguments"}, {"", "Arguments"}, {"Graphics", "Arguments"},
      {"Syntax", "Funktionen"}, {"Error codes", "Definition"}, {"Error codes", "Arguments"},
      {"Number formats", "Codes"}, {"Date and time format", "Examples"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.topic) + "/" + c.subtopic);
    // Scrolled down anew for each case, and checked, because otherwise the position 0 afterwards
    // would prove nothing.
    w.txMiscellaneous.setScrollPosition(30);
    ASSERT_GT(w.txMiscellaneous.ScrollPosition(), 0);
    w.setUpMiscellaneous(c.topic, c.subtopic);
    EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescSyntaxArguments());
    EXPECT_EQ(w.txMiscellaneous.ScrollPosition(), 0);
  }
  // The same subtopic again is shown from its first line too.
  w.txMiscellaneous.setScrollPosition(30);
  ASSERT_GT(w.txMiscellaneous.ScrollPosition(), 0);
  w.setUpMiscellaneous("Syntax", "Arguments");
  EXPECT_EQ(w.txMiscellaneous.ScrollPosition(), 0);
}

TEST(MainWindowTopics, ChoosingASubtopicRowFillsTheTopicArea) {
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  w.ppDispatcher.setListIndex(4);
  // The row numbers used below need every topic open: the topics then stand at rows 0, 4, 7 and
  // 10, with their subtopics between them.
  w.lsMiscellaneous.setExpanded(0, true);
  ASSERT_EQ(w.lsMiscellaneous.Cell(3, 0), "Miscellaneous");
  w.lsMiscellaneous.setListIndex(3);
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescSyntaxMiscellaneous());
  w.lsMiscellaneous.setListIndex(0);  // the topic row itself changes nothing
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescSyntaxMiscellaneous());
  // Each subtopic belongs to the nearest topic row above it.
  ASSERT_EQ(w.lsMiscellaneous.Cell(9, 0), "Examples");
  // "Examples" is listed twice, at rows 6 and 9. From row 9 the nearest topic above is the one at
  // row 7, so the date and time text is due and not the one for numbers.
  w.lsMiscellaneous.setListIndex(9);
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescDateTimeFormatExamples());
  ASSERT_EQ(w.lsMiscellaneous.Cell(5, 0), "Definition");
  w.lsMiscellaneous.setListIndex(5);
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescNumberFormatDefinition());
  w.lsMiscellaneous.setExpanded(w.lsMiscellaneous.ListCount() - 1, true);
  ASSERT_EQ(w.lsMiscellaneous.Cell(w.lsMiscellaneous.ListCount() - 1, 0), "Codes");
  w.lsMiscellaneous.setListIndex(w.lsMiscellaneous.ListCount() - 1);
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescErrorCodes());
}

TEST(MainWindowTopics, TheGermanEditionFindsItsOwnSubtopics) {
  TemporaryEdition scope(Edition::German);
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  // The subtopic is matched by its German name, again without regard to case, and leads to the
  // text the English edition has under "Miscellaneous".
  w.setUpMiscellaneous("syntax", "diverses");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescSyntaxMiscellaneous());
  w.setUpMiscellaneous("Syntax", "Funktionen");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescSyntaxFunctions());
  w.setUpMiscellaneous("Syntax", "Arguments");  // the English subtopic names nothing here
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescSyntaxFunctions());
  w.setUpMiscellaneous("Zahlenformate", "Definition");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescNumberFormatDefinition());
  w.setUpMiscellaneous("Datums- und Uhrzeitformate", "Definition");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescDateTimeFormatDefinition());
  w.setUpMiscellaneous("Datums- und Uhrzeitformate", "Beispiele");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescDateTimeFormatExamples());
  // The German name differs from the English one in more than language: what is "General" there is
  // "Definition" here. "General" therefore finds nothing further down, and the text of the codes
  // stays.
  w.setUpMiscellaneous("Fehlermeldungen", "Definition");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescErrorGeneral());
  w.setUpMiscellaneous("fehlermeldungen", "CODES");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescErrorCodes());
  w.setUpMiscellaneous("Fehlermeldungen", "General");
  EXPECT_EQ(w.txMiscellaneous.Text(), Descriptions::getDescErrorCodes());
}

TEST(MainWindowPanes, ArgumentRowsAreCentredInTheirMiddleCellsAndCharsRepeat) {
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  w.initArguments(3);
  ASSERT_EQ(w.lsArguments.ListCount(), 3);
  for (int column = 0; column < 6; ++column)
    EXPECT_EQ(w.lsArguments.Alignment(2, column),
              column >= 1 && column <= 4 ? zkplatform::CellAlignment::Center : zkplatform::CellAlignment::Default);
  // The row counts from 0. The two spaces before "1..1000" must survive, as the cell's text is
  // stored untrimmed.
  w.storeArguments(1, "seriesIndex", "\u2022", "int", "  1..1000", "1", "");
  EXPECT_EQ(w.lsArguments.Cell(1, 3), "  1..1000");
  w.storeArguments(7, "beyond", "", "", "", "", "");  // no such row: ignored
  EXPECT_EQ(w.lsArguments.ListCount(), 3);
  // A negative count is taken as none and empties the list.
  w.initArguments(-2);
  EXPECT_EQ(w.lsArguments.ListCount(), 0);

  EXPECT_EQ(wnReference::auxCreateChars(" ", 15), std::string(15, ' '));
  // The number counts repetitions of the whole string, not characters: "ab" twice gives four.
  EXPECT_EQ(wnReference::auxCreateChars("ab", 2), "abab");
  EXPECT_EQ(wnReference::auxCreateChars(" ", 0), "");
}

// A text with nowhere to break, or an indentation as wide as the line, still ends.
TEST(MainWindowPanes, WrappingEndsForEveryText) {
  Browser browser = startBrowser();
  const wnReference& w = *browser.window;
  // A line holds 73 characters. The first text fits exactly and stays whole; the second has 2 + 80
  // + 1 = 83, so 10 are left for a second line, indented by the 2 of "F(".
  const std::string exact(73, 'x'), longer = "F(" + std::string(80, 'x') + ")";
  EXPECT_EQ(w.auxBreakFunctionHeader(exact), exact);
  EXPECT_EQ(w.auxBreakFunctionHeader(longer), longer.substr(0, 73) + EndOfLine() + "  " + longer.substr(73));
  // The indentation would be 81, the 80 letters and the parenthesis, which is more than a line
  // holds. No continuation line could take any text, so the signature comes back unbroken.
  const std::string deep = std::string(80, 'y') + "(a;b)";
  EXPECT_EQ(w.auxBreakFunctionHeader(deep), deep);
}

}  // namespace
