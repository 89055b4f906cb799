/*
 * Builds the menu bar from one table in the current edition's language. The constructor appends
 * three top-level menus by name; each is looked up in the table and filled from the rows below it,
 * up to the next menu row. Texts are chosen while the items are made, so the edition must be set
 * before shared() is first called.
 */
#include "Menu.h"

#include "Edition.h"

namespace {

enum class Kind { Menu, Item, Quit, About };

// The name is the key by which menu handlers and HelpAbout() address an item, so it is the same in
// both editions.
struct MenuRow {
  Kind kind;
  const char* name;
  const char* english;
  const char* german;
  const char* shortcut;
  bool autoEnable;
};

// In the order appended; a Menu row starts a top-level menu and the rows below it fill it.
const MenuRow kMenuRows[] = {
    {Kind::Menu, "FileMenu", "&File", "&Ablage", "", false},
    {Kind::Item, "FileExportFunctions", "Export Functions\u2026", "Funktionen exportieren\u2026", "", true},
    {Kind::Item, "FileExportArguments", "Export Arguments\u2026", "Argumente exportieren\u2026", "", true},
    {Kind::Item, "FileExportConstantCategories", "Export Constant Categories\u2026",
     "Konstantenkategorien exportieren\u2026", "", true},
    // The German edition exports no constants.
    {Kind::Item, "FileExportConstants", "Export Constants\u2026", "", "", true},
    {Kind::Item, "FileExportSeparator", "-", "-", "", false},
    {Kind::Quit, "FileQuit", "&Quit", "&Beenden", "Cmd+Q", true},
    {Kind::Menu, "EditMenu", "&Edit", "&Bearbeiten", "", false},
    {Kind::Item, "EditUndo", "&Undo", "Kein &R\u00fcckg\u00e4ngig", "Cmd+Z", true},
    {Kind::Item, "UntitledMenu2", "-", "-", "", false},
    {Kind::Item, "EditCut", "Cu&t", "Aus&schneiden", "Cmd+X", true},
    {Kind::Item, "EditCopy", "&Copy", "&Kopieren", "Cmd+C", true},
    {Kind::Item, "EditPaste", "&Paste", "&Einsetzen", "Cmd+V", true},
    {Kind::Item, "EditClear", "&Delete", "&L\u00f6schen", "", true},
    {Kind::Item, "UntitledSeparator", "-", "-", "", true},
    {Kind::Item, "EditSelectAll", "Select &All", "&Alles Ausw\u00e4hlen", "Cmd+A", true},
    {Kind::Menu, "HelpMenu", "&Help", "&Hilfe", "", false},
    {Kind::About, "HelpAbout", "About zkReference\u2026", "\u00dcber zkReferenz\u2026", "", true},
};

// Top-level menus are made here too, as plain MenuItem objects that appendMenu then fills.
std::unique_ptr<zkplatform::MenuItem> makeItem(const MenuRow& row) {
  const char* text = editionText(row.english, row.german);
  std::unique_ptr<zkplatform::MenuItem> item;
  if (row.kind == Kind::Quit)
    item = std::make_unique<zkplatform::QuitMenuItem>(row.name, text);
  else if (row.kind == Kind::About)
    item = std::make_unique<zkplatform::AppleMenuItem>(row.name, text);
  else
    item = std::make_unique<zkplatform::MenuItem>(row.name, text);
  if (*row.shortcut) item->setShortcut(row.shortcut);
  item->setAutoEnable(row.autoEnable);
  return item;
}

}  // namespace

Menu& Menu::shared() {
  static Menu* menu = new Menu;  // lives until the program ends, like the application
  return *menu;
}

// The order of these calls is the order of the menus in the bar.
Menu::Menu() {
  Untitled1();
  Untitled2();
  Untitled3();
}

void Menu::Untitled1() { appendMenu("FileMenu"); }
void Menu::Untitled2() { appendMenu("EditMenu"); }
void Menu::Untitled3() { appendMenu("HelpMenu"); }

void Menu::appendMenu(const char* menuName) {
  const MenuRow* row = std::begin(kMenuRows);
  while (row != std::end(kMenuRows) && std::string(row->name) != menuName) ++row;
  // A name that is not in the table adds nothing to the bar.
  if (row == std::end(kMenuRows)) return;
  auto menu = makeItem(*row);
  // For FileMenu this runs from FileExportFunctions through FileQuit and stops at EditMenu.
  for (++row; row != std::end(kMenuRows) && row->kind != Kind::Menu; ++row)
    if (*editionText(row->english, row->german)) menu->append(makeItem(*row));
  append(std::move(menu));
}
