#pragma once
// The lists and panes from the keyboard: what Copy does in a list, where each control shows
// that it has the keys, and the order Tab takes them in, the same in every view. The suite of
// each edition includes these with its kEdition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <string>

#include "EditionBrowser.h"

namespace listkeys {

class ListKeys : public EditionBrowser {
protected:
  ListKeys() : EditionBrowser(kEdition) {}

  // The control given the keyboard in the window in front.
  void focus(zkplatform::Control& control) {
    QApplication::setActiveWindow(w().widget());
    control.widget()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(w().focusedControlName(), control.name());
  }
};

// Each list with the view that shows it; the argument table shows the arguments of AddArc.
struct ViewList {
  int view;
  zkplatform::Listbox* (*list)(wnReference&);
};

const ViewList kLists[] = {
    {wnReference::kViewByGroup, [](wnReference& w) { return &w.lsFunctionsByGroup; }},
    {wnReference::kViewByName, [](wnReference& w) { return static_cast<zkplatform::Listbox*>(&w.lsFunctionsByName); }},
    {wnReference::kViewConstants, [](wnReference& w) { return &w.lsConstants; }},
    {wnReference::kViewMiscellaneous, [](wnReference& w) { return &w.lsMiscellaneous; }},
    {wnReference::kViewByGroup, [](wnReference& w) { return &w.lsArguments; }},
};

// Copy in a list copies the selected row's text; with nothing selected it copied the first row
// (the toolkit's current one) over what the clipboard held.
TEST_F(ListKeys, CopyInAListCopiesTheSelectedRowAndNothingWithoutOne) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const ViewList& shown : kLists) {
    w().ppDispatcher.setListIndex(shown.view);
    w().fillFunctionPanes("AddArc");
    zkplatform::Listbox& list = *shown.list(w());
    SCOPED_TRACE(list.name());
    ASSERT_GT(list.ListCount(), 1);
    list.setListIndex(-1);
    ASSERT_NO_FATAL_FAILURE(focus(list));
    clipboard->setText("what the clipboard held");
    QTest::keyClick(list.widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "what the clipboard held");
    list.setListIndex(1);
    QTest::keyClick(list.widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), list.Cell(1, 0));
  }
}

}  // namespace listkeys
