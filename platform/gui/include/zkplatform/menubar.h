#pragma once
// Menu bars and their items. A top-level item holds a menu of further items; the text "-"
// makes a separator, "&" marks the access letter. Shortcuts are written "Cmd+Q": Command is
// the Control key here. One MenuBar may serve the application and several windows at once.
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace zkplatform {

enum class MenuItemKind { Plain, Quit, About };

class MenuItem {
public:
  MenuItem(std::string name, std::string text, MenuItemKind kind = MenuItemKind::Plain);
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return mName; }
  const std::string& text() const { return mText; }
  MenuItemKind kind() const { return mKind; }
  bool isSeparator() const { return mText == "-"; }

  void setShortcut(const std::string& shortcut);
  const std::string& shortcut() const { return mShortcut; }
  void setAutoEnable(bool on) { mAutoEnable = on; }
  bool autoEnable() const { return mAutoEnable; }
  void setEnabled(bool on);
  bool enabled() const;

  // Items of a top-level menu, in the order appended.
  void append(std::unique_ptr<MenuItem> item);
  std::size_t count() const { return mItems.size(); }
  MenuItem& item(std::size_t index) const { return *mItems.at(index); }

  // The toolkit's objects: the menu of a top-level item, the action of any other.
  QMenu* menu();
  QAction* action();

private:
  std::string mName, mText, mShortcut;
  MenuItemKind mKind;
  bool mAutoEnable = false;
  std::vector<std::unique_ptr<MenuItem>> mItems;
  std::unique_ptr<QMenu> mMenu;
  std::unique_ptr<QAction> mAction;
};

class QuitMenuItem : public MenuItem {
public:
  QuitMenuItem(std::string name, std::string text) : MenuItem(std::move(name), std::move(text), MenuItemKind::Quit) {}
};

class AppleMenuItem : public MenuItem {
public:
  AppleMenuItem(std::string name, std::string text) : MenuItem(std::move(name), std::move(text), MenuItemKind::About) {}
};

class MenuBar {
public:
  MenuBar() = default;
  virtual ~MenuBar() = default;
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  void append(std::unique_ptr<MenuItem> menu);
  std::size_t count() const { return mMenus.size(); }
  MenuItem& menu(std::size_t index) const { return *mMenus.at(index); }
  // The item of that name in any menu, or null; names compare without regard to case.
  MenuItem* find(const std::string& name) const;

private:
  std::vector<std::unique_ptr<MenuItem>> mMenus;
};

}  // namespace zkplatform
