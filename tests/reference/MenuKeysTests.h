#pragma once
// The browser's menus from the keyboard: each menu of the menu bar has an access key of its
// own and opens by it whatever control has the keyboard, and a folder opened by a key shows its
// rows. The suite of each edition includes these with its kEdition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <string>

#include <zkplatform/menubar.h>

#include "EditionBrowser.h"
#include "Menu.h"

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
};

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
      if (const int itemKey = accessKey(menu.item(i).text()))
        EXPECT_TRUE(items.emplace(itemKey, menu.item(i).text()).second) << menu.item(i).text() << " and " << items[itemKey];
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
  const struct {
    int view;
    zkplatform::Listbox* list;
  } lists[] = {{wnReference::kViewByGroup, &w().lsFunctionsByGroup},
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
