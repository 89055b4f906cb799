#pragma once
// The lists and panes from the keyboard: what Copy does in a list, where each control shows
// that it has the keys, and the order Tab takes them in, the same in every view. The suite of
// each edition includes these with its kEdition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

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

// The controls on screen that Tab gives the keys to, in the order every view takes them in: the
// view's list, the popup that chooses the view, then the panes beside the list from the top.
// The name list used to come after the popup, the group list before it.
std::vector<std::string> tabOrderOf(wnReference& w, zkplatform::Listbox& list) {
  std::vector<std::string> order = {list.name(), w.ppDispatcher.name()};
  for (zkplatform::Control* pane : std::initializer_list<zkplatform::Control*>{
           &w.txFunctionHeader, &w.lsArguments, &w.txExamples, &w.txDescription, &w.txMiscellaneous})
    if (pane->Visible()) order.push_back(pane->name());
  return order;
}

// The names of the controls that have the keys after each press of the key, from the list, until
// the keys are back with it (at most 20 presses).
std::vector<std::string> visited(wnReference& w, zkplatform::Listbox& list, Qt::KeyboardModifiers modifiers) {
  std::vector<std::string> names = {w.focusedControlName()};
  for (int press = 0; press < 20; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    if (w.focusedControlName() == list.name()) break;
    names.push_back(w.focusedControlName());
  }
  return names;
}

TEST_F(ListKeys, TabTakesTheKeysInOneOrderInEveryView) {
  for (const ViewList& shown : kLists) {
    zkplatform::Listbox& list = *shown.list(w());
    if (&list == &w().lsArguments) continue;  // no view's own list
    SCOPED_TRACE(list.name());
    w().ppDispatcher.setListIndex(shown.view);
    ASSERT_NO_FATAL_FAILURE(focus(list));
    const std::vector<std::string> order = tabOrderOf(w(), list);
    EXPECT_EQ(visited(w(), list, Qt::NoModifier), order);
    std::vector<std::string> backwards(order.rbegin(), order.rend() - 1);
    backwards.insert(backwards.begin(), list.name());
    EXPECT_EQ(visited(w(), list, Qt::ShiftModifier), backwards);
  }
}

// The control as it is drawn now.
QImage drawn(zkplatform::Control& control) { return control.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// Each control that takes the keys shows that it has them, along its edges, whatever it holds:
// a list without a selection and the argument table showed nothing. `other` takes the keys away.
TEST_F(ListKeys, EveryControlThatTakesTheKeysShowsThatItHasThem) {
  QApplication::setCursorFlashTime(0);  // a text cursor that blinks is no lasting mark
  const struct {
    int view;
    zkplatform::Control* control;
    zkplatform::Control* other;
  } holders[] = {
      {wnReference::kViewByGroup, &w().lsFunctionsByGroup, &w().txDescription},
      {wnReference::kViewByName, &w().lsFunctionsByName, &w().txDescription},
      {wnReference::kViewConstants, &w().lsConstants, &w().txDescription},
      {wnReference::kViewMiscellaneous, &w().lsMiscellaneous, &w().txMiscellaneous},
      {wnReference::kViewByGroup, &w().lsArguments, &w().txDescription},
      {wnReference::kViewByGroup, &w().ppDispatcher, &w().txDescription},
      {wnReference::kViewByGroup, &w().txFunctionHeader, &w().txDescription},
      {wnReference::kViewByGroup, &w().txExamples, &w().txDescription},
      {wnReference::kViewByGroup, &w().txDescription, &w().txExamples},
      {wnReference::kViewMiscellaneous, &w().txMiscellaneous, &w().lsMiscellaneous},
  };
  for (const auto& holder : holders) {
    SCOPED_TRACE(holder.control->name());
    w().ppDispatcher.setListIndex(holder.view);
    w().fillFunctionPanes("AddArc");
    if (auto* list = dynamic_cast<zkplatform::Listbox*>(holder.control)) list->setListIndex(-1);
    ASSERT_NO_FATAL_FAILURE(focus(*holder.other));
    QTest::qWait(0);
    const QImage without = drawn(*holder.control);
    ASSERT_NO_FATAL_FAILURE(focus(*holder.control));
    QTest::qWait(0);
    const QImage with = drawn(*holder.control);
    // A mark along the edges: most of the band of 3 pixels inside each edge changes.
    int changed = 0, band = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x)
        if (std::min({x, y, with.width() - 1 - x, with.height() - 1 - y}) < 3) {
          ++band;
          changed += with.pixel(x, y) != without.pixel(x, y);
        }
    EXPECT_GT(changed, band / 2) << differingPixels(with, without) << " pixels differ";
  }
}

// A selected row looks one way in the list that has the keys and another in a list without
// them, as the selection of a pane that has lost the keys does.
TEST_F(ListKeys, ASelectedRowShowsWhetherItsListHasTheKeys) {
  for (const ViewList& shown : kLists) {
    w().ppDispatcher.setListIndex(shown.view);
    w().fillFunctionPanes("AddArc");
    zkplatform::Listbox& list = *shown.list(w());
    SCOPED_TRACE(list.name());
    list.setListIndex(1);
    auto* view = static_cast<QTreeWidget*>(list.widget());
    const QRect row = view->visualItemRect(view->topLevelItem(1)).translated(view->viewport()->pos());
    const QPoint inside(row.right() - 30, row.center().y());
    ASSERT_NO_FATAL_FAILURE(focus(list));
    QTest::qWait(0);
    const QRgb focused = drawn(list).pixel(inside);
    ASSERT_NO_FATAL_FAILURE(focus(w().ppDispatcher));
    QTest::qWait(0);
    const QRgb unfocused = drawn(list).pixel(inside);
    // The list with the keys shows the selection colour; without them, a grey.
    EXPECT_GT(qBlue(focused), qRed(focused) + 40);
    EXPECT_LT(std::abs(qBlue(unfocused) - qRed(unfocused)), 16);
    EXPECT_LT(qGray(unfocused), 240);  // still seen as selected on the white list
  }
}

}  // namespace listkeys
