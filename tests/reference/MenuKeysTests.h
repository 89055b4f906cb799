#pragma once
// The browser from the keyboard: each menu of the menu bar has an access key of its own and
// opens by it whatever control has the keyboard, offering what that control can do; one Escape
// gives the keys back to it; the first list has the keys from the start; a folder opened by a
// key shows its rows; the About box closes by a key. The suite of each edition includes these
// with its kEdition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <zkplatform/menubar.h>
#include <zkplatform/url.h>

#include "App.h"
#include "EditionBrowser.h"
#include "Menu.h"
#include "PaneMeasures.h"
#include "wnAbout.h"

namespace menukeys {

// The key that, held with Alt, chooses the text; 0 for a text without an access letter.
int accessKey(const std::string& text) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(text));
  return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

class MenuKeys : public EditionBrowser {
protected:
  MenuKeys() : EditionBrowser(kEdition) {}

  // The menu that the access key opens with the control in front holding the keyboard (with
  // none, the window holds it), or null when none opens; the menu is closed again.
  QMenu* menuOpenedBy(int key, zkplatform::Control* control) {
    if (!key) return nullptr;
    QApplication::setActiveWindow(w().widget());
    if (control)
      control->widget()->setFocus(Qt::OtherFocusReason);
    else
      w().clearFocus();
    EXPECT_EQ(w().focusedControlName(), control ? control->name() : std::string());
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w().widget();
    QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (opened) opened->close();
    QTest::qWait(0);
    return opened;
  }

  QMenuBar* bar() { return w().widget()->findChild<QMenuBar*>(); }

  // The control given the keyboard in the window in front.
  void focus(zkplatform::Control& control) {
    QApplication::setActiveWindow(w().widget());
    control.widget()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(w().focusedControlName(), control.name());
  }

  // The menu open now, opened by its access key or by a click on its title in the menu bar.
  QMenu* open(zkplatform::MenuItem& menu, bool byKey) {
    if (byKey)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(accessKey(menu.text())), Qt::AltModifier);
    else
      QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, bar()->actionGeometry(menu.menu()->menuAction()).center());
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // Escape in the menu open now. The offscreen platform leaves the closed menu the active
  // window; a desktop hands the front back to the window the menu stood over, as here.
  void escape(QMenu* menu) {
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::qWait(0);
    QApplication::setActiveWindow(w().widget());
  }
};

// A list with the view that shows it.
struct ViewList {
  int view;
  zkplatform::Listbox* list;
};

// Each text pane with its text selected, its view shown. Every pane is read-only: Copy and
// Select All are on, the items that change the text off.
struct TextPane {
  int view;
  zkplatform::TextArea* (*pane)(wnReference&);
};

const TextPane kTextPanes[] = {
    {wnReference::kViewByGroup, [](wnReference& w) { return &w.txFunctionHeader; }},
    {wnReference::kViewByGroup, [](wnReference& w) { return &w.txExamples; }},
    {wnReference::kViewByGroup, [](wnReference& w) { return &w.txDescription; }},
    {wnReference::kViewMiscellaneous, [](wnReference& w) { return &w.txMiscellaneous; }},
};

TEST_F(MenuKeys, TheEditMenuOffersWhatATextPaneWithASelectionCanDoOpenedByKeyOrMouse) {
  zkplatform::MenuItem& edit = *w().EditMenu();
  const std::map<std::string, bool> offered = {{"EditUndo", false}, {"EditCut", false},    {"EditCopy", true},
                                               {"EditPaste", false}, {"EditClear", false}, {"EditSelectAll", true}};
  for (const TextPane& shown : kTextPanes) {
    w().ppDispatcher.setListIndex(shown.view);
    w().fillFunctionPanes("AddArc");
    w().setUpMiscellaneous(w().lsMiscellaneous.Cell(0, 0), w().lsMiscellaneous.Cell(1, 0));
    zkplatform::TextArea& pane = *shown.pane(w());
    for (const bool byKey : {true, false}) {
      SCOPED_TRACE(pane.name() + (byKey ? " by key" : " by mouse"));
      ASSERT_NO_FATAL_FAILURE(focus(pane));
      static_cast<QTextEdit*>(pane.widget())->selectAll();
      const int selected = panemeasures::selectedPixels(pane);
      ASSERT_GT(selected, 200);
      QMenu* menu = open(edit, byKey);
      ASSERT_EQ(menu, edit.menu());
      for (const auto& [name, on] : offered) EXPECT_EQ(Menu::shared().find(name)->enabled(), on) << name;
      EXPECT_EQ(w().focusedControlName(), pane.name());
      EXPECT_GT(panemeasures::selectedPixels(pane), selected * 9 / 10);  // the text cursor aside
      escape(menu);
    }
  }
}

// After Escape closes a menu the keys are the control's again: the menu bar holds no menu, the
// next Down reopens none, and a list takes it to select its first row.
TEST_F(MenuKeys, OneEscapeGivesTheKeysBackToTheControlThatHadThem) {
  const struct {
    int view;
    zkplatform::Control* control;
    zkplatform::Listbox* list;
  } holders[] = {
      {wnReference::kViewByGroup, &w().lsFunctionsByGroup, &w().lsFunctionsByGroup},
      {wnReference::kViewByName, &w().lsFunctionsByName, &w().lsFunctionsByName},
      {wnReference::kViewConstants, &w().lsConstants, &w().lsConstants},
      {wnReference::kViewByGroup, &w().txDescription, nullptr},
  };
  for (const auto& holder : holders) {
    for (std::size_t m = 0; m < Menu::shared().count(); ++m) {
      zkplatform::MenuItem& menu = Menu::shared().menu(m);
      SCOPED_TRACE(menu.text() + " from " + holder.control->name());
      w().ppDispatcher.setListIndex(holder.view);
      if (holder.list) holder.list->setListIndex(-1);
      ASSERT_NO_FATAL_FAILURE(focus(*holder.control));
      QMenu* opened = open(menu, true);
      ASSERT_EQ(opened, menu.menu());
      escape(opened);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(bar()->activeAction(), nullptr);
      EXPECT_FALSE(bar()->hasFocus());
      EXPECT_EQ(w().focusedControlName(), holder.control->name());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      if (holder.list) { EXPECT_EQ(holder.list->ListIndex(), 0); }
    }
  }
}

// A menu opened by its key leaves the keyboard with the control, yet Right and Left still move to
// the next menu and back.
TEST_F(MenuKeys, RightAndLeftMoveFromAnOpenMenuToItsNeighbours) {
  ASSERT_NO_FATAL_FAILURE(focus(w().lsFunctionsByGroup));
  const zkplatform::MenuBar& menus = Menu::shared();
  QMenu* shown = open(menus.menu(0), true);
  ASSERT_EQ(shown, menus.menu(0).menu());
  for (std::size_t m = 1; m < menus.count(); ++m) {
    QTest::keyClick(shown, Qt::Key_Right);
    shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(shown, menus.menu(m).menu()) << m;
  }
  QTest::keyClick(shown, Qt::Key_Left);
  shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_EQ(shown, menus.menu(menus.count() - 2).menu());
  escape(shown);
  EXPECT_EQ(w().focusedControlName(), "lsFunctionsByGroup");
}

// The keys go to the list on screen from the start, and the first Down selects the list's first
// row, also in a list that got the keys by Tab or by its view.
TEST_F(MenuKeys, TheFirstListHasTheKeysFromTheStartAndTheFirstDownSelectsItsFirstRow) {
  EXPECT_EQ(w().focusedControlName(), "lsFunctionsByGroup");
  QApplication::setActiveWindow(w().widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(w().lsFunctionsByGroup.ListIndex(), 0);

  w().lsFunctionsByGroup.setListIndex(-1);
  w().clearFocus();
  QTest::keyClick(w().widget(), Qt::Key_Tab);
  ASSERT_EQ(w().focusedControlName(), "lsFunctionsByGroup");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(w().lsFunctionsByGroup.ListIndex(), 0);

  const ViewList views[] = {{wnReference::kViewByName, &w().lsFunctionsByName},
                            {wnReference::kViewConstants, &w().lsConstants},
                            {wnReference::kViewMiscellaneous, &w().lsMiscellaneous}};
  for (const auto& shown : views) {
    SCOPED_TRACE(shown.list->name());
    shown.list->setListIndex(-1);
    w().ppDispatcher.setListIndex(shown.view);
    ASSERT_EQ(w().focusedControlName(), shown.list->name());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(shown.list->ListIndex(), 0);
  }
}

// In the window narrowed to its list (its smallest size), the panes beside the list lie wholly
// outside it: Tab never gives them the keys, and a pane that had them gives them up, so that no
// key copies or selects in what cannot be seen (no ring showed, yet Ctrl+A Ctrl+C copied the
// signature and Down selected an argument there). Widened again, the panes take the keys.
TEST_F(MenuKeys, InTheNarrowestWindowTheKeysNeverGoToAPaneOutsideIt) {
  const std::vector<std::string> panes = {"txFunctionHeader", "lsArguments", "txExamples", "txDescription",
                                          "txMiscellaneous"};
  auto isPane = [&](const std::string& name) { return std::find(panes.begin(), panes.end(), name) != panes.end(); };
  auto namesByTab = [&] {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w().widget();
      QTest::keyClick(target, Qt::Key_Tab);
      names.push_back(w().focusedControlName());
    }
    return names;
  };
  QApplication::setActiveWindow(w().widget());
  w().lsFunctionsByGroup.setListIndex(0);
  w().txFunctionHeader.widget()->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(w().focusedControlName(), "txFunctionHeader");
  w().setSize(278, 216);
  QTest::qWait(0);
  ASSERT_EQ(w().width(), 278);
  EXPECT_FALSE(isPane(w().focusedControlName())) << w().focusedControlName();
  for (const wnReference::View view : wnReference::kViews) {
    w().ppDispatcher.setListIndex(int(view));
    for (const std::string& name : namesByTab()) EXPECT_FALSE(isPane(name)) << name << " in view " << int(view);
  }
  w().ppDispatcher.setListIndex(int(wnReference::kViewByGroup));
  w().setSize(817, 400);
  QTest::qWait(0);
  const std::vector<std::string> wide = namesByTab();
  EXPECT_NE(std::find(wide.begin(), wide.end(), "txFunctionHeader"), wide.end());
}

// Escape, Return and Enter close the About box as a click does, and open no web site; another
// key leaves it open.
TEST_F(MenuKeys, TheAboutBoxClosesOnEscapeReturnAndEnter) {
  std::vector<std::string> opened;
  zkplatform::setURLRecorderForTests([&opened](const std::string& url) { opened.push_back(url); });
  const struct {
    Qt::Key key;
    bool closes;
  } keys[] = {{Qt::Key_Escape, true}, {Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_A, false},
              {Qt::Key_Space, false}};
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    mBrowser.app->runMenuHandler("HelpAbout");
    wnAbout* box = mBrowser.app->aboutBox();
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(box->widget());
    QTest::keyClick(box->widget(), k.key);
    EXPECT_EQ(box->visible(), !k.closes);
    EXPECT_EQ(mBrowser.app->frontWindow(), k.closes ? static_cast<zkplatform::Window*>(&w()) : box);
    box->close();
  }
  EXPECT_TRUE(opened.empty());
  zkplatform::setURLRecorderForTests({});
}

TEST_F(MenuKeys, EveryMenuHasAnAccessKeyOfItsOwnAndNoTwoItemsOfAMenuShareOne) {
  const zkplatform::MenuBar& bar = Menu::shared();
  ASSERT_EQ(bar.menu(0).text().find("&File") == 0, kEdition == Edition::English);
  std::map<int, std::string> menus;
  for (std::size_t m = 0; m < bar.count(); ++m) {
    const zkplatform::MenuItem& menu = bar.menu(m);
    const int key = accessKey(menu.text());
    EXPECT_NE(key, 0) << menu.text();
    EXPECT_TRUE(menus.emplace(key, menu.text()).second) << menu.text() << " and " << menus[key];
    std::map<int, std::string> items;
    for (std::size_t i = 0; i < menu.count(); ++i)
      if (const int itemKey = accessKey(menu.item(i).text())) {
        EXPECT_TRUE(items.emplace(itemKey, menu.item(i).text()).second) << menu.item(i).text() << " and " << items[itemKey];
      }
  }
}

// Every control that takes the keyboard, in the view that shows it; null: none has it.
TEST_F(MenuKeys, EveryMenuOpensByItsAccessKeyWhateverHasTheKeyboard) {
  const struct {
    int view;
    zkplatform::Control* control;
  } holders[] = {
      {wnReference::kViewByGroup, nullptr},
      {wnReference::kViewByGroup, &w().lsFunctionsByGroup},
      {wnReference::kViewByName, &w().lsFunctionsByName},
      {wnReference::kViewConstants, &w().lsConstants},
      {wnReference::kViewMiscellaneous, &w().lsMiscellaneous},
      {wnReference::kViewByGroup, &w().lsArguments},
      {wnReference::kViewByGroup, &w().ppDispatcher},
      {wnReference::kViewByGroup, &w().txFunctionHeader},
      {wnReference::kViewByGroup, &w().txExamples},
      {wnReference::kViewByGroup, &w().txDescription},
      {wnReference::kViewMiscellaneous, &w().txMiscellaneous},
  };
  for (const auto& holder : holders) {
    w().ppDispatcher.setListIndex(holder.view);
    for (std::size_t m = 0; m < Menu::shared().count(); ++m) {
      zkplatform::MenuItem& menu = Menu::shared().menu(m);
      SCOPED_TRACE(menu.text() + " with " + (holder.control ? holder.control->name() : "nothing") + " focused");
      EXPECT_EQ(menuOpenedBy(accessKey(menu.text()), holder.control), menu.menu());
    }
  }
}

// The last folder of each hierarchical list, opened by each key that opens a folder: its rows
// are below the list's bottom edge until the list scrolls them into view, the folder with them.
TEST_F(MenuKeys, TheLastFolderOpenedByAKeyShowsItsRows) {
  const ViewList lists[] = {{wnReference::kViewByGroup, &w().lsFunctionsByGroup},
                            {wnReference::kViewConstants, &w().lsConstants},
                            {wnReference::kViewMiscellaneous, &w().lsMiscellaneous}};
  for (const auto& shown : lists) {
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Plus, Qt::Key_Return, Qt::Key_Space}) {
      SCOPED_TRACE(shown.list->name() + " " + QKeySequence(key).toString().toStdString());
      w().ppDispatcher.setListIndex(shown.view);
      zkplatform::Listbox& list = *shown.list;
      for (int row = list.ListCount() - 1; row >= 0; --row) list.setExpanded(row, false);
      const int folder = list.ListCount() - 1;
      list.setListIndex(folder);
      QTest::keyClick(list.widget(), key);
      ASSERT_TRUE(list.Expanded(folder));
      ASSERT_GT(list.ListCount(), folder + 1);
      auto* view = static_cast<QTreeWidget*>(list.widget());
      const QRect shownRows = view->viewport()->rect();
      EXPECT_TRUE(shownRows.contains(view->visualItemRect(view->topLevelItem(folder))));
      EXPECT_TRUE(shownRows.contains(view->visualItemRect(view->topLevelItem(list.ListCount() - 1))));
    }
  }
}

}  // namespace menukeys
