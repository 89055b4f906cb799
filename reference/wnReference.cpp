/*
 * Builds the browser's window and keeps its lists, popup, triangle and panes in step. The
 * constructor places the controls from one table, attaches the handlers and then fills the lists;
 * Event_Open brings up the first view. After that a choice in the popup swaps the visible list,
 * and a selected function or topic goes through its list's change handler to the panes on the
 * right. Folder rows carry their children as comma-separated text in column 1, from which
 * expanding, searching and the list by name all work. One flag on the triangle tells the user's
 * clicks from the program's own changes.
 */
#include "wnReference.h"

#include <algorithm>
#include <vector>

#include <zkplatform/application.h>
#include <zkplatform/keyboard.h>
#include <zkplatform/menubar.h>
#include <zkplatform/textfunctions.h>

#include "catalogue/FunctionGroups.h"
#include "catalogue/Signatures.h"

#include "App.h"
#include "Edition.h"
#include "Menu.h"

using zkplatform::CellAlignment;
using zkplatform::CompareText;
using zkplatform::CountFields;
using zkplatform::NthField;

namespace {

enum class Font { None, System, Courier, Verdana };

// Every control as the window creates it. The German edition moves and sizes a few of them (its
// own columns, 0 where it keeps the English value); the window's font pass then puts the
// argument list's column labels over its columns.
struct Placement {
  const char* name;
  int left, top, width, height;
  bool lockBottom;
  Font font;
  int size;
  bool bold;
  const char* english;
  const char* german;
  int germanLeft, germanTop, germanWidth;
};

// Row i belongs to control i of CreateControls; the names are not compared there, so the two
// orders must be changed together.
const Placement kPlacements[] = {
    {"txMiscellaneous", 278, 420, 525, 345, true, Font::Courier, 11, false, "", "", 0, 0, 0},
    {"lsConstants", 14, 40, 250, 345, true, Font::System, 10, false, "", "", 0, 0, 0},
    {"stFunctionHeader", 281, 24, 100, 15, false, Font::System, 10, true, "Function:", "Funktion:", 280, 0, 0},
    {"stMiscellaneous", 280, 24, 100, 15, false, Font::System, 10, true, "Details:", "Details:", 0, 0, 0},
    {"lsMiscellaneous", 14, 40, 250, 345, true, Font::System, 10, false, "", "", 0, 0, 0},
    {"lsFunctionsByGroup", 14, 40, 250, 345, true, Font::System, 10, false, "", "", 0, 0, 0},
    {"ppDispatcher", 36, 11, 228, 20, false, Font::System, 12, false, "", "", 0, 0, 0},
    {"lsFunctionsByName", 14, 40, 250, 345, true, Font::System, 10, false, "", "", 0, 0, 0},
    {"btOpenCloseAll", 19, 10, 12, 20, false, Font::None, 0, false, "", "", 0, 0, 0},
    {"txFunctionHeader", 278, 40, 525, 37, false, Font::Courier, 11, false, "", "", 0, 0, 0},
    {"lsArguments", 278, 101, 525, 101, false, Font::Courier, 11, false, "", "", 0, 0, 0},
    {"txExamples", 278, 223, 525, 48, false, Font::Courier, 11, false, "", "", 0, 0, 0},
    {"txDescription", 278, 296, 525, 89, true, Font::Verdana, 10, false, "", "", 0, 0, 0},
    {"BevelButton1", 336, 10, 100, 22, false, Font::System, 11, false, "Export Fns", "Export Fns", 399, 10, 90},
    {"BevelButton2", 453, 10, 100, 22, false, Font::System, 11, false, "Export Args", "Export Args", 501, 10, 90},
    {"BevelButton3", 572, 10, 100, 22, false, Font::System, 11, false, "Export ConstCats", "Export ConCat", 603, 9, 90},
    {"BevelButton4", 688, 10, 100, 22, false, Font::System, 11, false, "Export Consts", "", 0, 0, 0},
    {"stDescription", 280, 279, 100, 15, false, Font::System, 10, true, "Description:", "Beschreibung:", 0, 0, 0},
    {"stExamples", 280, 207, 100, 15, false, Font::System, 10, true, "Examples:", "Beispiele:", 0, 205, 0},
    {"stNote", 644, 85, 45, 15, false, Font::System, 10, false, "note", "Notiz", 0, 0, 0},
    {"stDefault", 565, 85, 74, 15, false, Font::System, 10, false, "default", "Voreinstellung", 0, 0, 0},
    {"stRange", 473, 85, 87, 15, false, Font::System, 10, false, "range", "Bereich", 0, 0, 0},
    {"stType", 426, 85, 40, 15, false, Font::System, 10, false, "type", "Typ", 0, 0, 50},
    {"stRequired", 400, 85, 30, 15, false, Font::System, 10, false, "req.", "erf.", 0, 0, 0},
    {"stArguments", 280, 85, 100, 15, false, Font::System, 10, true, "Arguments:", "Argumente:", 0, 0, 0},
};

// The argument list's columns. The Mac's were 120,25,50,90,80,150 points; in the list's font
// these hold the longest cell of either edition whole (names of 30 characters, ranges and
// defaults of 15, notes of 24 beside the scroll bar) and the column labels above them.
constexpr const char* kArgumentColumnWidths = "158,24,33,83,83,150";

const char* familyOf(Font font) {
  switch (font) {
    case Font::System: return "System";
    case Font::Courier: return "Courier";
    case Font::Verdana: return "Verdana";
    case Font::None: break;
  }
  return "";
}

// The row number is at once the View value and the popup's list index, so the order is fixed; row
// 2 is the separator, which ppDispatcher_Change passes over.
const char* const kViewItems[][2] = {{"Functions by Group", "Funktionen nach Gruppen"},
                                     {"Functions by Name", "Funktionen nach Namen"},
                                     {"-", "-"},
                                     {"Constants", "Konstanten"},
                                     {"Miscellaneous", "Diverses"}};

// The folder texts by which lsMiscellaneous_Change finds the parent of a topic. They are compared
// with the list's rows, so a folder renamed in the list has to be renamed here.
const char* const kTopicParents[][2] = {{"Number formats", "Zahlenformate"},
                                        {"Date and time formats", "Datums- und Uhrzeitformate"},
                                        {"Error codes", "Fehlermeldungen"}};

bool german() { return currentEdition() == Edition::German; }

// The first row whose text equals text, -1 for none.
int rowWithText(const zkplatform::Listbox& list, const std::string& text) {
  for (int row = 0; row < list.ListCount(); ++row)
    if (CompareText(list.Cell(row, 0), text) == 0) return row;
  return -1;
}

// The first folder whose children hold text, and the child's place among them; folder -1 for
// none.
struct FolderChild {
  int folder = -1, child = -1;
};

// Reads the children from column 1, so it finds them whether the folder is open or closed. The
// child counts from 0 while NthField counts from 1. With "a,b,c" in row 2, "b" gives folder 2 and
// child 1.
FolderChild childOfFolder(const zkplatform::Listbox& list, const std::string& text) {
  for (int row = 0; row < list.ListCount(); ++row) {
    const std::string children = list.Cell(row, 1);
    const int count = children.empty() ? 0 : CountFields(children, ",");
    for (int d = 0; d < count; ++d)
      if (CompareText(NthField(children, ",", d + 1), text) == 0) return {row, d};
  }
  return {};
}

// Opens the first folder whose children hold text and selects that child; false when none does.
bool selectChildOfFolder(zkplatform::Listbox& list, const std::string& text) {
  const FolderChild found = childOfFolder(list, text);
  if (found.folder < 0) return false;
  // The folder must be open before the child can be selected, as only then does its row exist. The
  // children stand directly below the folder: folder 2 with child 1 gives row 2 + 1 + 1 = 4.
  list.setExpanded(found.folder, true);
  list.setListIndex(found.folder + found.child + 1);
  return true;
}

}  // namespace

const char* wnReference::viewName(View view) { return editionText(kViewItems[view][0], kViewItems[view][1]); }

wnReference::wnReference()
    : txMiscellaneous(nullptr, "txMiscellaneous"),
      lsConstants(nullptr, "lsConstants"),
      stFunctionHeader(nullptr, "stFunctionHeader"),
      stMiscellaneous(nullptr, "stMiscellaneous"),
      lsMiscellaneous(nullptr, "lsMiscellaneous"),
      lsFunctionsByGroup(nullptr, "lsFunctionsByGroup"),
      ppDispatcher(nullptr, "ppDispatcher"),
      lsFunctionsByName(nullptr, "lsFunctionsByName"),
      btOpenCloseAll(nullptr, "btOpenCloseAll"),
      txFunctionHeader(nullptr, "txFunctionHeader"),
      lsArguments(nullptr, "lsArguments"),
      txExamples(nullptr, "txExamples"),
      txDescription(nullptr, "txDescription"),
      BevelButton1(nullptr, "BevelButton1"),
      BevelButton2(nullptr, "BevelButton2"),
      BevelButton3(nullptr, "BevelButton3"),
      BevelButton4(nullptr, "BevelButton4"),
      stDescription(nullptr, "stDescription"),
      stExamples(nullptr, "stExamples"),
      stNote(nullptr, "stNote"),
      stDefault(nullptr, "stDefault"),
      stRange(nullptr, "stRange"),
      stType(nullptr, "stType"),
      stRequired(nullptr, "stRequired"),
      stArguments(nullptr, "stArguments") {
  // Layout: the shared menu bar first, then the window's own properties.
  setMenuBar(&Menu::shared());
  setTitle(editionText("zkGRAPH 3.4 Reference", "zkGRAPH 3.4 Referenz"));
  setSize(817, 400);
  // Narrower than at launch, never wider.
  setMinimumSize(278, 216);
  setMaximumSize(817, 32000);
  // The handlers are attached in here, and the open events below need them: the rows of an opened
  // folder are added by the ExpandRow handler.
  CreateControls();
  // The open events of the controls, in the order of their creation: the name list is made
  // from the filled, collapsed group list.
  lsConstants_Open();
  lsMiscellaneous_Open();
  lsFunctionsByGroup_Open();
  lsFunctionsByName_Open();
  btOpenCloseAll_Open();
}

void wnReference::CreateControls() {
  zkplatform::Control* const controls[] = {
      &txMiscellaneous, &lsConstants, &stFunctionHeader, &stMiscellaneous, &lsMiscellaneous, &lsFunctionsByGroup,
      &ppDispatcher, &lsFunctionsByName, &btOpenCloseAll, &txFunctionHeader, &lsArguments, &txExamples,
      &txDescription, &BevelButton1, &BevelButton2, &BevelButton3, &BevelButton4, &stDescription, &stExamples,
      &stNote, &stDefault, &stRange, &stType, &stRequired, &stArguments};
  // Catches a control or a row too many or too few, but not two in a different order.
  static_assert(std::size(controls) == std::size(kPlacements));
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    zkplatform::Control& control = *controls[i];
    const Placement& p = kPlacements[i];
    const bool de = german();
    if (de && &control == &BevelButton4) continue;  // the German edition exports no constants
    // A German 0 stands for the English value, so a German position of 0 cannot be given. stType
    // keeps left 426 and top 85 but becomes 50 instead of 40 points wide.
    control.setBounds(de && p.germanLeft ? p.germanLeft : p.left, de && p.germanTop ? p.germanTop : p.top,
                      de && p.germanWidth ? p.germanWidth : p.width, p.height);
    control.setLocks(true, p.lockBottom);
    if (p.font != Font::None) control.setFont(familyOf(p.font), p.size, p.bold);
    const char* text = de ? p.german : p.english;
    if (auto* label = dynamic_cast<zkplatform::StaticText*>(&control)) label->setText(text);
    if (auto* button = dynamic_cast<zkplatform::BevelButton*>(&control)) {
      button->setCaption(text);
      button->setVisible(false);
    }
    addControl(control);
  }

  for (zkplatform::Listbox* list : {&lsConstants, &lsMiscellaneous, &lsFunctionsByGroup}) list->setHierarchical(true);
  lsFunctionsByName.setDefaultRowHeight(16);
  lsArguments.setColumnCount(6);
  for (zkplatform::TextArea* area : {&txMiscellaneous, &txFunctionHeader, &txExamples, &txDescription})
    area->setReadOnly(true);
  // A signature of three or four lines and examples of four to six lines are longer than
  // their panes: these scroll as the description and topic panes do.
  for (zkplatform::TextArea* area : {&txFunctionHeader, &txExamples, &txDescription, &txMiscellaneous})
    area->setVerticalScrollBar(true);
  stRequired.setTextAlignment(CellAlignment::Left);
  stType.setTextAlignment(CellAlignment::Center);
  stRange.setTextAlignment(CellAlignment::Center);
  stDefault.setTextAlignment(CellAlignment::Center);
  stNote.setTextAlignment(CellAlignment::Left);
  txMiscellaneous.setVisible(false);
  stMiscellaneous.setVisible(false);
  for (const auto& item : kViewItems) ppDispatcher.AddRow(editionText(item[0], item[1]));
  // Every view gives the keys in one order: its list, the popup that chose it, then the panes
  // beside the list from the top. A view shows one list and hides the others.
  setTabOrder({&lsFunctionsByGroup, &lsFunctionsByName, &lsConstants, &lsMiscellaneous, &ppDispatcher, &txFunctionHeader,
               &lsArguments, &txExamples, &txDescription, &txMiscellaneous});
  // Comes last, so that nothing done to the controls above, such as filling the popup, can run a
  // handler.
  attachHandlers();
}

void wnReference::attachHandlers() {
  // The folders member is the number of rows with every folder closed, which collapseRow compares
  // with the row count. folderRowsOf gives the same numbers and has to be changed with them.
  struct Hierarchy { zkplatform::Listbox* list; int folders; };
  for (const Hierarchy& h : {Hierarchy{&lsFunctionsByGroup, 16}, Hierarchy{&lsConstants, 61}, Hierarchy{&lsMiscellaneous, 4}}) {
    zkplatform::Listbox* list = h.list;
    const int folders = h.folders;
    list->ExpandRow = [this, list](int row) { expandRow(*list, row); };
    list->CollapseRow = [this, list, folders](int row) { collapseRow(*list, row, folders); };
    list->DoubleClick = [this, list] { doubleClick(*list); };
  }
  // lsConstants has no change handler: selecting a constant leaves the panes as they are.
  lsFunctionsByGroup.Change = [this] { lsFunctionsByGroup_Change(); };
  lsFunctionsByName.Change = [this] { lsFunctionsByName_Change(); };
  lsMiscellaneous.Change = [this] { lsMiscellaneous_Change(); };
  ppDispatcher.Change = [this] { ppDispatcher_Change(); };
  btOpenCloseAll.Action = [this] { btOpenCloseAll_Action(); };
  BevelButton1.Action = [this] { export_Functions(); };
  BevelButton2.Action = [this] { export_Arguments(); };
  BevelButton3.Action = [this] { export_ConstantCategories(); };
  BevelButton4.Action = [this] { export_Constants(); };
}

// --- open events ---

void wnReference::lsConstants_Open() {
  setUpConstantList();
  lsConstants.setVisible(false);
}

void wnReference::lsMiscellaneous_Open() {
  setUpMiscellaneousList();
  // From the last row up, since opening a folder pushes the rows below it down. Going down from
  // the top, row 1 would be the first folder's first child after the first step, not the second
  // folder.
  for (int row = lsMiscellaneous.ListCount() - 1; row >= 0; --row) lsMiscellaneous.setExpanded(row, true);
  lsMiscellaneous.setVisible(false);
  stMiscellaneous.setLeft(280);
}

void wnReference::lsFunctionsByGroup_Open() {
  setUpFunctionsByGroupList();
  lsFunctionsByGroup.setVisible(true);
}

void wnReference::lsFunctionsByName_Open() {
  setUpFunctionsByNameList();
  lsFunctionsByName.setVisible(false);
}

void wnReference::btOpenCloseAll_Open() {
  btOpenCloseAll.setLeft(19);
  btOpenCloseAll.setTop(10);
}

// Sets the first view directly instead of through the popup; the calls mirror what
// ppDispatcher_Change does for the group view and have to be kept in step with it. Shift and
// Control held down while the window opens give it another title.
void wnReference::Event_Open() {
  if (zkplatform::Keyboard::AsyncShiftKey() && zkplatform::Keyboard::AsyncControlKey())
    setTitle(editionText("zkGRAPH zkReference", "zkGRAPH zkReferenz"));
  setUpWindow();
  showHideFunctionsByGroupList(true);
  showHideFunctionsByNameList(false);
  showHideFunctionFields(true);
  showHideConstantList(false);
  showHideMiscellaneousList(false);
  showHideMiscellaneousFields(false);
  setTriangle(false);
  // The keys go to the list on screen from the start.
  lsFunctionsByGroup.setFocus();
}

void wnReference::setUpWindow() {
  for (zkplatform::Listbox* list : {static_cast<zkplatform::Listbox*>(&lsFunctionsByGroup),
                                    static_cast<zkplatform::Listbox*>(&lsFunctionsByName), &lsConstants, &lsMiscellaneous})
    list->setFont("System", 10);
  stFunctionHeader.setFont("System", 10, true);
  txFunctionHeader.setFont("Courier", 11);
  txFunctionHeader.setHeight(37);
  stArguments.setFont("System", 10, true);
  lsArguments.setFont("Courier", 11);
  lsArguments.setHeight(101);
  lsArguments.setColumnWidths(kArgumentColumnWidths);
  for (zkplatform::StaticText* label : {&stRequired, &stType, &stRange, &stDefault, &stNote})
    label->setFont("System", 10);
  stExamples.setFont("System", 10, true);
  txExamples.setFont("Courier", 11);
  txExamples.setHeight(48);
  stDescription.setFont("System", 10, true);
  txDescription.setFont("Verdana", 10);
  stMiscellaneous.setFont("System", 10, true);
  txMiscellaneous.setFont("Courier", 11);
  // Has to follow setColumnWidths, because the labels are placed from the column widths.
  placeColumnLabels();
}

// Each label stands over the argument column it names and no wider, so that none covers its
// neighbour's text: "req." and "note" begin two points in from the column's left, the others
// span the column with their text centred.
void wnReference::placeColumnLabels() {
  struct Heading {
    zkplatform::StaticText* label;
    int column;
  };
  const Heading headings[] = {{&stRequired, 1}, {&stType, 2}, {&stRange, 3}, {&stDefault, 4}, {&stNote, 5}};
  // The left edge moves on by the width of each column passed. With the list at 278 and widths of
  // 158, 24 and 33, the labels begin at 436 + 2 = 438 for column 1, 460 for column 2 and 493 for
  // column 3. The headings must stand in rising column order, because column never goes back.
  int left = lsArguments.Left(), column = 0;
  for (const Heading& heading : headings) {
    for (; column < heading.column; ++column) left += lsArguments.ColumnWidth(column);
    const bool flush = heading.label == &stRequired || heading.label == &stNote;
    const int width = lsArguments.ColumnWidth(column) - (flush ? 2 : 0);
    heading.label->setBounds(left + (flush ? 2 : 0), heading.label->Top(), width, heading.label->Height());
  }
}

// --- window events ---

// Command+W quits at once; the key is never consumed.
bool wnReference::Event_KeyDown(const std::string& key) {
  if (zkplatform::Keyboard::CommandKey() && CompareText(key, "W") == 0) {
    if (zkplatform::Application* app = zkplatform::Application::current()) app->quit();
  }
  return false;
}

// The browser has no other document window: closing this one ends the program.
void wnReference::Event_Close() {
  if (zkplatform::Application* app = zkplatform::Application::current()) app->quit();
}

void wnReference::Event_Resizing() {
  // The label starts at 207, or 205 in the German edition, and shows from a window height of 218.
  // Beside the topic pane it has to stay hidden, and without the first test a resizing could bring
  // it back.
  if (!txMiscellaneous.Visible()) stExamples.setVisible(height() > 217);
}

void wnReference::Event_Deactivate() {
  if (german()) {
    ppDispatcher.setAutoDeactivate(false);
    ppDispatcher.setEnabled(true);
  } else {
    txExamples.setAutoDeactivate(false);
    txFunctionHeader.setAutoDeactivate(false);
  }
}

zkplatform::MenuItem* wnReference::menuItem(const char* name) { return Menu::shared().find(name); }

// Lists take no edit command: with one of them, or nothing, focused every item of the Edit menu
// is off. The menu itself stays on, so that it opens from the keyboard as the others do.
void wnReference::Event_EnableMenuItems() {
  static const char* const kLists[] = {"lsFunctionsByGroup", "lsFunctionsByName", "lsArguments", "lsConstants",
                                       "lsMiscellaneous"};
  const std::string focused = focusedControlName();
  bool off = focused.empty();
  for (const char* list : kLists) off = off || focused == list;
  if (!off) return;
  zkplatform::MenuItem* edit = EditMenu();
  if (!edit) return;
  for (std::size_t i = 0; i < edit->count(); ++i) edit->item(i).setEnabled(false);
}

// --- lists ---

void wnReference::setTriangle(bool open) {
  // Returning before the flag is cleared matters: it is btOpenCloseAll_Action that sets the flag
  // again, and if it were cleared without an action following, the user's next click would be
  // swallowed.
  if (btOpenCloseAll.Value() == open) return;
  btOpenCloseAll.doRunActionEvent = false;
  btOpenCloseAll.setValue(open);
}

void wnReference::expandRow(zkplatform::Listbox& list, int row) {
  const std::string children = list.Cell(row, 1);
  const int count = CountFields(children, ",");
  for (int i = 1; i <= count; ++i) list.AddRow(NthField(children, ",", i));
  setTriangle(true);
}

// Removes the count rows below the folder, the last first, so the numbers of those still to go do
// not shift: folder 2 with three children loses rows 5, 4 and 3. They must be the folder's own
// children, as their texts are not checked. The triangle closes only when the list is back at its
// folder rows alone; with 16 folders and one of five children still open, 21 > 16 keeps it open.
void wnReference::collapseRow(zkplatform::Listbox& list, int row, int folderRows) {
  const int count = CountFields(list.Cell(row, 1), ",");
  for (int i = row + count; i > row; --i) list.RemoveRow(i);
  setTriangle(list.ListCount() > folderRows);
}

// A row without children has no expanded state to toggle.
void wnReference::doubleClick(zkplatform::Listbox& list) {
  const int row = list.ListIndex();
  if (list.RowIsFolder(row)) list.setExpanded(row, !list.Expanded(row));
}

void wnReference::lsFunctionsByGroup_Change() {
  const int selected = lsFunctionsByGroup.ListIndex();
  // Only the German edition moves the name list along at each selection; in both,
  // functionsByNameSelect matches it when the view changes.
  if (german()) selectFunctionByNameItem(lsFunctionsByGroup.Cell(selected, 0));
  fillFunctionPanes(std::string(catalogue::functionKeyOf(lsFunctionsByGroup.Cell(selected, 0))));
}

void wnReference::lsFunctionsByName_Change() {
  fillFunctionPanes(std::string(catalogue::functionKeyOf(lsFunctionsByName.Cell(lsFunctionsByName.ListIndex(), 0))));
}

void wnReference::lsMiscellaneous_Change() {
  if (lsMiscellaneous.ListCount() == 0) return;
  const int selected = lsMiscellaneous.ListIndex();
  const std::string topic = lsMiscellaneous.Cell(selected, 0);
  // The parent is the last known folder text at or above the selection, and row 0 where none is
  // passed. With "Number formats" in row 3 and "Error codes" in row 9, a topic in row 5 gets
  // "Number formats".
  std::string parent = lsMiscellaneous.Cell(0, 0);
  for (int row = 0; row <= selected; ++row) {
    const std::string text = lsMiscellaneous.Cell(row, 0);
    for (const auto& names : kTopicParents)
      if (CompareText(text, editionText(names[0], names[1])) == 0) parent = text;
  }
  // A selected folder comes out as its own parent; there is no topic to show, and the pane keeps
  // its text.
  if (CompareText(parent, topic) != 0) setUpMiscellaneous(parent, topic);
}

// Takes the members from the first kNumOfGroups rows of the group list, which are the folders only
// while all of them are closed; an open one would push others out of reach. Names are added
// without clearing the list, so a second call would double it. A function listed in two groups
// appears twice, and the stable sort keeps names that compare equal in group order.
void wnReference::setUpFunctionsByNameList() {
  std::vector<std::string> names;
  for (int row = 0; row < catalogue::kNumOfGroups; ++row) {
    const std::string members = lsFunctionsByGroup.Cell(row, 1);
    if (members.empty()) continue;
    const int count = CountFields(members, ",");
    for (int i = 1; i <= count; ++i) names.push_back(NthField(members, ",", i));
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  for (const std::string& name : names) lsFunctionsByName.AddRow(name);
}

void wnReference::functionsByNameSelect() {
  // Only a group list that is on screen hands its selection over; coming from the constants or
  // topics, the name list keeps its own. No selection, or a folder whose text is no function's
  // name, clears the name list's.
  if (!lsFunctionsByGroup.Visible()) return;
  const int selected = lsFunctionsByGroup.ListIndex();
  lsFunctionsByName.setListIndex(selected < 0 ? -1 : rowWithText(lsFunctionsByName, lsFunctionsByGroup.Cell(selected, 0)));
}

void wnReference::functionsByGroupSelect() {
  if (!lsFunctionsByName.Visible()) return;
  const int selected = lsFunctionsByName.ListIndex();
  if (selected < 0) {
    lsFunctionsByGroup.setListIndex(-1);
    return;
  }
  const std::string text = lsFunctionsByName.Cell(selected, 0);
  // First the rows in the list, then the children of closed folders, whose folder is opened on a
  // hit; with neither, the selection is cleared so that the group list does not show another
  // function.
  const int row = rowWithText(lsFunctionsByGroup, text);
  if (row >= 0)
    lsFunctionsByGroup.setListIndex(row);
  else if (!selectChildOfFolder(lsFunctionsByGroup, text))
    lsFunctionsByGroup.setListIndex(-1);
}

// Without a match the selection stays.
void wnReference::selectFunctionByNameItem(const std::string& text) {
  if (const int row = rowWithText(lsFunctionsByName, text); row >= 0) lsFunctionsByName.setListIndex(row);
}

// No caller in either edition; it does for the group list what its twin does for the name
// list, among the rows on screen.
void wnReference::selectFunctionByGroupItem(const std::string& text) {
  if (const int row = rowWithText(lsFunctionsByGroup, text); row >= 0) lsFunctionsByGroup.setListIndex(row);
}

// Works on the view the popup is set to, so the popup has to be set first. A row already in the
// list is taken before a closed folder is opened; an unknown text changes nothing.
void wnReference::selectRowOfView(const std::string& text) {
  zkplatform::Listbox* list = listOfView(ppDispatcher.ListIndex());
  if (!list) return;
  if (const int row = rowWithText(*list, text); row >= 0)
    list->setListIndex(row);
  else
    selectChildOfFolder(*list, text);
}

// Opens and selects nothing, so it can be asked before the window is shown, and it looks at the
// view it is given, not at the popup's.
bool wnReference::viewHasRow(View view, const std::string& text) {
  const zkplatform::Listbox* list = listOfView(view);
  return list && (rowWithText(*list, text) >= 0 || childOfFolder(*list, text).folder >= 0);
}

// --- views ---

zkplatform::Listbox* wnReference::listOfView(int view) {
  return view == kViewByName ? &lsFunctionsByName : hierarchicalListOfView(view);
}

zkplatform::Listbox* wnReference::hierarchicalListOfView(int view) {
  switch (view) {
    case kViewByGroup: return &lsFunctionsByGroup;
    case kViewConstants: return &lsConstants;
    case kViewMiscellaneous: return &lsMiscellaneous;
    default: return nullptr;
  }
}

int wnReference::folderRowsOf(int view) {
  return view == kViewByGroup ? catalogue::kNumOfGroups : view == kViewConstants ? 61 : 4;
}

// What each view shows: its list, and on the right the function panes or the topic pane; the
// constants leave the right-hand side as it was.
void wnReference::ppDispatcher_Change() {
  const int view = ppDispatcher.ListIndex();
  if (view == 2) return;  // the separator
  // These two must run before the lists are shown and hidden: each acts only while the list being
  // left is still visible, and afterwards the selection would no longer be carried over.
  if (view == kViewByGroup) functionsByGroupSelect();
  if (view == kViewByName) functionsByNameSelect();
  showHideFunctionsByGroupList(view == kViewByGroup);
  showHideFunctionsByNameList(view == kViewByName);
  if (view != kViewConstants) showHideFunctionFields(view != kViewMiscellaneous);
  showHideConstantList(view == kViewConstants);
  showHideMiscellaneousList(view == kViewMiscellaneous);
  if (view != kViewConstants) showHideMiscellaneousFields(view == kViewMiscellaneous);
  if (view == kViewByName) {
    lsFunctionsByName.setFocus();
    btOpenCloseAll.setEnabled(false);
    // The flag is not cleared here, yet an action raised by this change rebuilds nothing, because
    // the view by name has no hierarchical list.
    btOpenCloseAll.setValue(false);
    return;
  }
  zkplatform::Listbox* list = hierarchicalListOfView(view);
  if (!list) return;
  list->setFocus();
  btOpenCloseAll.setEnabled(true);
  // The triangle is shared by the views, so it is set anew from the list: 63 rows among the
  // constants with their 61 folders mean that one is open.
  setTriangle(list->ListCount() > folderRowsOf(view));
}

// Only a click of the user rebuilds the list on screen; the program's own changes of the
// triangle have cleared the flag before they raised this.
void wnReference::btOpenCloseAll_Action() {
  const int view = ppDispatcher.ListIndex();
  zkplatform::Listbox* list = btOpenCloseAll.doRunActionEvent ? hierarchicalListOfView(view) : nullptr;
  if (list) {
    list->setVisible(false);
    if (view == kViewByGroup)
      setUpFunctionsByGroupList();
    else if (view == kViewConstants)
      setUpConstantList();
    else
      setUpMiscellaneousList();
    // An open triangle opens every folder of the rebuilt list, again from the last row up so that
    // inserted rows shift none still to come.
    if (btOpenCloseAll.Value())
      for (int row = list->ListCount() - 1; row >= 0; --row) list->setExpanded(row, true);
    list->setVisible(true);
  }
  // Set on every path, also after the program's own change, so that the next click counts again.
  btOpenCloseAll.doRunActionEvent = true;
}

void wnReference::showHideFunctionsByGroupList(bool show) {
  lsFunctionsByGroup.setLeft(14);
  lsFunctionsByGroup.setVisible(show);
}

void wnReference::showHideFunctionsByNameList(bool show) {
  lsFunctionsByName.setLeft(14);
  lsFunctionsByName.setVisible(show);
}

void wnReference::showHideConstantList(bool show) {
  lsConstants.setLeft(14);
  lsConstants.setVisible(show);
}

void wnReference::showHideMiscellaneousList(bool show) {
  lsMiscellaneous.setLeft(14);
  lsMiscellaneous.setVisible(show);
}

void wnReference::showHideFunctionFields(bool show) {
  zkplatform::Control* const fields[] = {&stFunctionHeader, &txFunctionHeader, &stArguments, &lsArguments,
                                         &stRequired,       &stType,           &stRange,     &stDefault,
                                         &stNote,           &stExamples,       &txExamples,  &stDescription,
                                         &txDescription};
  for (zkplatform::Control* field : fields) field->setVisible(show);
}

void wnReference::showHideMiscellaneousFields(bool show) {
  // Hidden, the pane is also moved to 420, below the 400 points the window opens with; shown, it
  // starts at 40 like the lists.
  txMiscellaneous.setTop(show ? 40 : 420);
  txMiscellaneous.setVisible(show);
  stMiscellaneous.setVisible(show);
}

// --- panes ---

void wnReference::fillFunctionPanes(const std::string& name) {
  setUpFunctionHeader(name);
  setUpArguments(name);
  setUpExamples(name);
  setUpDescription(name);
}

// Makes count empty rows for storeArguments to fill, and so has to run before it. A count of 0
// leaves the list empty. Columns 1 to 4 are centred; the name in 0 and the note in 5 keep the
// default alignment.
void wnReference::initArguments(int32_t count) {
  lsArguments.DeleteAllRows();
  lsArguments.setScrollPosition(0);
  for (int32_t row = 0; row < count; ++row) {
    lsArguments.AddRow("");
    for (int column = 1; column <= 4; ++column) lsArguments.setCellAlignment(row, column, CellAlignment::Center);
  }
}

// The row must exist already. The order of the pointers is the column order, the same that
// kArgumentColumnWidths and the headings use.
void wnReference::storeArguments(int32_t row, const std::string& name, const std::string& required,
                                 const std::string& type, const std::string& range, const std::string& defaultValue,
                                 const std::string& note) {
  const std::string* const cells[] = {&name, &required, &type, &range, &defaultValue, &note};
  for (int column = 0; column < 6; ++column) lsArguments.setCell(row, column, *cells[column]);
}

std::string wnReference::auxBreakFunctionHeader(const std::string& text) const {
  // With no current application, or one that is not an App, the cast gives null and the width
  // passed on is 0.
  const auto* app = dynamic_cast<const App*>(zkplatform::Application::current());
  return catalogue::breakSignature(text, app ? app->maxCharsPerLine : 0, zkplatform::EndOfLine());
}

// Repeats the text, so "ab" with 3 gives "ababab"; a count of 0 or less gives the empty text.
std::string wnReference::auxCreateChars(const std::string& text, int32_t count) {
  std::string made;
  for (int32_t i = 0; i < count; ++i) made += text;
  return made;
}
