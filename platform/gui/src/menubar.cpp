/*
 * Builds menus from items that make their toolkit object on first need: a QMenu once something is
 * appended, otherwise a QAction. A triggered action passes its item's name to the current
 * application's runMenuHandler, and a menu about to show first calls enableMenuItems there;
 * without a current application both do nothing.
 */
#include "zkplatform/menubar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "zkplatform/application.h"

namespace zkplatform {

MenuItem::MenuItem(std::string name, std::string text, MenuItemKind kind)
    : mName(std::move(name)), mText(std::move(text)), mKind(kind) {}

MenuItem::~MenuItem() = default;

void MenuItem::setShortcut(const std::string& shortcut) {
  mShortcut = shortcut;
  QString keys = QString::fromStdString(shortcut);
  // Portable key names have no "Cmd": "Cmd+Shift+S" is read as "Ctrl+Shift+S".
  keys.replace("Cmd+", "Ctrl+");
  // Read in the toolkit's own names whatever the language; shown in the user's ("Strg+Q").
  action()->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
}

void MenuItem::setEnabled(bool on) { action()->setEnabled(on); }

bool MenuItem::enabled() const {
  // Asking builds nothing, unlike action(); an item without a toolkit object yet counts as
  // enabled.
  if (mMenu) return mMenu->menuAction()->isEnabled();
  return mAction ? mAction->isEnabled() : true;
}

void MenuItem::append(std::unique_ptr<MenuItem> item) {
  // Comes before the move, which leaves item null. An item that already has a menu gives that
  // menu's action and becomes a submenu, so its own items must be appended first.
  menu()->addAction(item->action());
  mItems.push_back(std::move(item));
}

QMenu* MenuItem::menu() {
  if (!mMenu) {
    mMenu = std::make_unique<QMenu>(QString::fromStdString(mText));
    QObject::connect(mMenu.get(), &QMenu::aboutToShow, [] {
      if (Application* app = Application::current()) app->enableMenuItems();
    });
  }
  return mMenu.get();
}

QAction* MenuItem::action() {
  if (mMenu) return mMenu->menuAction();
  if (!mAction) {
    // A separator is a line alone: a text would be drawn in it as a section's heading.
    mAction = std::make_unique<QAction>(isSeparator() ? QString() : QString::fromStdString(mText));
    mAction->setSeparator(isSeparator());
    mAction->setMenuRole(mKind == MenuItemKind::Quit    ? QAction::QuitRole
                         : mKind == MenuItemKind::About ? QAction::AboutRole
                                                        : QAction::NoRole);
    QObject::connect(mAction.get(), &QAction::triggered, [this] {
      if (Application* app = Application::current()) app->runMenuHandler(mName);
    });
  }
  return mAction.get();
}

void MenuBar::append(std::unique_ptr<MenuItem> menu) {
  // Makes the menu even when it has no items, so that action() returns the menu's action from here
  // on.
  menu->menu();
  mMenus.push_back(std::move(menu));
}

MenuItem* MenuBar::find(const std::string& name) const {
  const QString wanted = QString::fromStdString(name);
  auto same = [&](const MenuItem& item) { return wanted.compare(QString::fromStdString(item.name()), Qt::CaseInsensitive) == 0; };
  // The first match wins, a menu before its items; items of submenus are not searched.
  for (const auto& menu : mMenus) {
    if (same(*menu)) return menu.get();
    for (std::size_t i = 0; i < menu->count(); ++i)
      if (same(menu->item(i))) return &menu->item(i);
  }
  return nullptr;
}

}  // namespace zkplatform
