#pragma once
// Every text of the lists, the function panes, the argument list and the topic pane shows
// whole, measured with the font each control draws in: each row of a list beside its scroll
// bar, each argument cell within its column, each line of a signature, of the examples and of a
// topic on one line of its pane, and a pane whose text is longer than the pane scrolls. The suite of each edition includes these with its kEdition.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "EditionBrowser.h"
#include "PaneMeasures.h"

namespace panefit {

using namespace panemeasures;

class PaneFit : public EditionBrowser {
protected:
  PaneFit() : EditionBrowser(kEdition) {}
};

TEST_F(PaneFit, EveryArgumentCellAndColumnLabelShowsWhole) {
  std::vector<std::string> cut;
  for (const std::string& name : functionNames(w())) {
    w().setUpArguments(name);
    for (const std::string& cell : cutCells(w().lsArguments)) cut.push_back(name + ": " + cell);
  }
  EXPECT_EQ(cut, std::vector<std::string>{});
  for (const zkplatform::StaticText* label : {&w().stArguments, &w().stRequired, &w().stType, &w().stRange,
                                              &w().stDefault, &w().stNote})
    EXPECT_TRUE(labelShowsWhole(*label)) << label->Text();
}

TEST_F(PaneFit, EverySignatureAndExampleLineShowsWholeAndALongerTextScrolls) {
  std::vector<std::string> broken;
  int longer = 0;
  for (const std::string& name : functionNames(w())) {
    w().fillFunctionPanes(name);
    for (const zkplatform::TextArea* area : {&w().txFunctionHeader, &w().txExamples}) {
      for (const std::string& line : brokenLines(*area)) broken.push_back(name + ": " + line);
      if (!longerThanItsPane(*area)) continue;
      ++longer;
      EXPECT_TRUE(scrolls(*area)) << name << " " << area->name();
    }
  }
  EXPECT_EQ(broken, std::vector<std::string>{});
  // Some signatures of three or four lines and examples of four to six lines are longer than
  // their panes.
  EXPECT_GT(longer, 10);
}

// Every row of every view with all its folders open, where each list but the topics' is long
// enough to show its scroll bar and so has the least room for its texts.
TEST_F(PaneFit, EveryRowOfEveryListShowsWholeBesideTheScrollBar) {
  for (const ListOfView& view : listsOfEveryView(w())) {
    const zkplatform::Listbox& list = showOpened(w(), view);
    SCOPED_TRACE(list.name());
    EXPECT_EQ(cutRows(list), std::vector<std::string>{});
    // The topics stand in the list without scrolling.
    EXPECT_EQ(laidOut(list)->verticalScrollBar()->isVisible(), view.view != wnReference::kViewMiscellaneous);
  }
}

TEST_F(PaneFit, EveryLineOfEveryTopicShowsWhole) {
  w().ppDispatcher.setListIndex(wnReference::kViewMiscellaneous);
  std::vector<std::string> broken;
  int topics = 0;
  for (int row = 0; row < w().lsMiscellaneous.ListCount(); ++row) {
    if (w().lsMiscellaneous.RowIsFolder(row)) continue;
    w().lsMiscellaneous.setListIndex(row);
    ASSERT_FALSE(w().txMiscellaneous.Text().empty()) << w().lsMiscellaneous.Cell(row, 0);
    ++topics;
    for (const std::string& line : brokenLines(w().txMiscellaneous)) broken.push_back(line);
    if (longerThanItsPane(w().txMiscellaneous)) {
      EXPECT_TRUE(scrolls(w().txMiscellaneous));
    }
  }
  EXPECT_EQ(topics, 9);
  EXPECT_EQ(broken, std::vector<std::string>{});
}

}  // namespace panefit
