#pragma once
// The browser's document window: on the left one of four lists, chosen by the popup (functions
// by group, functions by name, constants, topics), with the open/close-all triangle; on the
// right either the panes of the chosen function (signature, arguments, examples, description)
// or the text of the chosen topic. The content routines that fill lists and panes from the
// catalogue are methods of this window as well; they keep no state of their own.
#include <zkplatform/bevelbutton.h>
#include <zkplatform/listbox.h>
#include <zkplatform/menubar.h>
#include <zkplatform/popupmenu.h>
#include <zkplatform/statictext.h>
#include <zkplatform/textarea.h>
#include <zkplatform/window.h>

#include <cstdint>
#include <string>

#include "zkTriangle.h"
#include "zkTypeAheadListBox.h"

class wnReference : public zkplatform::Window {
public:
  // The popup's views.
  enum View { kViewByGroup = 0, kViewByName = 1, kViewConstants = 3, kViewMiscellaneous = 4 };
  // The views in the popup's order; its item 2 is a separator.
  static constexpr View kViews[] = {kViewByGroup, kViewByName, kViewConstants, kViewMiscellaneous};

  // The popup's name of a view in the edition's language (the command line's help lists them).
  static const char* viewName(View view);

  // Builds the controls and runs their open events; showing the window runs its own.
  wnReference();

  // The controls, in the order of their creation.
  zkplatform::TextArea txMiscellaneous;
  zkplatform::Listbox lsConstants;
  zkplatform::StaticText stFunctionHeader;
  zkplatform::StaticText stMiscellaneous;
  zkplatform::Listbox lsMiscellaneous;
  zkplatform::Listbox lsFunctionsByGroup;
  zkplatform::PopupMenu ppDispatcher;
  zkTypeAheadListBox lsFunctionsByName;
  zkTriangle btOpenCloseAll;
  zkplatform::TextArea txFunctionHeader;
  zkplatform::Listbox lsArguments;
  zkplatform::TextArea txExamples;
  zkplatform::TextArea txDescription;
  zkplatform::BevelButton BevelButton1;
  zkplatform::BevelButton BevelButton2;
  zkplatform::BevelButton BevelButton3;
  zkplatform::BevelButton BevelButton4;
  zkplatform::StaticText stDescription;
  zkplatform::StaticText stExamples;
  zkplatform::StaticText stNote;
  zkplatform::StaticText stDefault;
  zkplatform::StaticText stRange;
  zkplatform::StaticText stType;
  zkplatform::StaticText stRequired;
  zkplatform::StaticText stArguments;

  // The items of the window's menu bar, by name; UntitledMenu3 names none.
  zkplatform::MenuItem* HelpMenu() const { return menuItem("HelpMenu"); }
  zkplatform::MenuItem* HelpAbout() const { return menuItem("HelpAbout"); }
  zkplatform::MenuItem* EditMenu() const { return menuItem("EditMenu"); }
  zkplatform::MenuItem* EditSelectAll() const { return menuItem("EditSelectAll"); }
  zkplatform::MenuItem* UntitledSeparator() const { return menuItem("UntitledSeparator"); }
  zkplatform::MenuItem* EditClear() const { return menuItem("EditClear"); }
  zkplatform::MenuItem* EditPaste() const { return menuItem("EditPaste"); }
  zkplatform::MenuItem* EditCopy() const { return menuItem("EditCopy"); }
  zkplatform::MenuItem* EditCut() const { return menuItem("EditCut"); }
  zkplatform::MenuItem* UntitledMenu2() const { return menuItem("UntitledMenu2"); }
  zkplatform::MenuItem* EditUndo() const { return menuItem("EditUndo"); }
  zkplatform::MenuItem* FileMenu() const { return menuItem("FileMenu"); }
  zkplatform::MenuItem* FileQuit() const { return menuItem("FileQuit"); }
  zkplatform::MenuItem* UntitledMenu3() const { return menuItem("UntitledMenu3"); }

  // Window events.
  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;
  void Event_Resizing() override;
  void Event_Deactivate() override;
  void Event_EnableMenuItems() override;

  // Control events.
  void lsConstants_Open();
  void lsMiscellaneous_Open();
  void lsFunctionsByGroup_Open();
  void lsFunctionsByName_Open();
  void btOpenCloseAll_Open();
  void expandRow(zkplatform::Listbox& list, int row);
  void collapseRow(zkplatform::Listbox& list, int row, int folderRows);
  void doubleClick(zkplatform::Listbox& list);
  void lsFunctionsByGroup_Change();
  void lsFunctionsByName_Change();
  void lsMiscellaneous_Change();
  void ppDispatcher_Change();
  void btOpenCloseAll_Action();

  // The font pass of the window's open event.
  void setUpWindow();
  // Puts the labels of the argument list's columns over their columns.
  void placeColumnLabels();

  // Showing and hiding the lists and panes of a view.
  void showHideFunctionsByGroupList(bool show);
  void showHideFunctionsByNameList(bool show);
  void showHideConstantList(bool show);
  void showHideMiscellaneousList(bool show);
  void showHideFunctionFields(bool show);
  void showHideMiscellaneousFields(bool show);

  // Carrying the selection from one function list to the other.
  void setUpFunctionsByNameList();
  void functionsByNameSelect();
  void functionsByGroupSelect();
  void selectFunctionByNameItem(const std::string& text);
  void selectFunctionByGroupItem(const std::string& text);
  // Selects the row of that text in the list on screen, opening the folder that holds it.
  void selectRowOfView(const std::string& text);
  // Whether the list of the view has a row of that text, among its rows or in a folder.
  bool viewHasRow(View view, const std::string& text);

  // The panes.
  void fillFunctionPanes(const std::string& name);
  void initArguments(int32_t count);
  void storeArguments(int32_t row, const std::string& name, const std::string& required, const std::string& type,
                      const std::string& range, const std::string& defaultValue, const std::string& note);
  std::string auxBreakFunctionHeader(const std::string& text) const;
  static std::string auxCreateChars(const std::string& text, int32_t count);

  // The content routines, filled from the catalogue.
  void setUpFunctionsByGroupList();
  void setUpConstantList();
  void setUpMiscellaneousList();
  void setUpFunctionHeader(const std::string& name);
  void setUpArguments(const std::string& name);
  void setUpExamples(const std::string& name);
  void setUpDescription(const std::string& name);
  void setUpMiscellaneous(const std::string& topic, const std::string& subtopic);

  // The catalogue export: each asks for its file with the save dialog and writes it whole, or
  // says in a message box which file could not be written.
  void export_Functions();
  void export_Arguments();
  void export_ConstantCategories();
  void export_Constants();
  // Without a window: the description and examples of a function in the one-line form of the
  // export files, and the files themselves. A writer answers false with a message naming the
  // file, which is then left as it was; export_ToFolder writes every export file of the
  // edition under its proposed name.
  static std::string export_getDescription(const std::string& name);
  static std::string export_prepareDescription(const std::string& text);
  static std::string export_getExamples(const std::string& name);
  // An argument row in the export's form: its index from 1, name, name again (empty in the
  // German edition), type id, required flag, default, an empty field, the range's two bounds and
  // the note, joined by tabs; the empty text unless index is requestedIndex.
  static std::string export_prepareArgument(int32_t index, const std::string& name, const std::string& required,
                                            const std::string& type, const std::string& range,
                                            const std::string& defaultValue, const std::string& note,
                                            int32_t requestedIndex);
  // The number of argument rows of a function, and one of them in export form (the empty text
  // for an unknown name or an index outside the rows).
  static int32_t export_getNumOfArguments(const std::string& functionName);
  static std::string export_getArgument(const std::string& functionName, int32_t requestedIndex);
  static bool export_writeFunctionsFile(const std::string& path, std::string& message);
  static bool export_writeArgumentsFile(const std::string& path, std::string& message);
  static bool export_writeConstantCategoriesFile(const std::string& path, std::string& message);
  static bool export_writeConstantsFile(const std::string& path, std::string& message);
  static bool export_ToFolder(const std::string& folder, std::string& message);

private:
  static zkplatform::MenuItem* menuItem(const char* name);
  void CreateControls();
  void attachHandlers();
  // Sets the triangle as the program's own change, which must not rebuild a list. An
  // unchanged value raises no action, so the flag is cleared only for a real change.
  void setTriangle(bool open);
  // The list a view shows, the name list included; null for the separator.
  zkplatform::Listbox* listOfView(int view);
  // The same for the views whose lists have folders to open: null for the name list.
  zkplatform::Listbox* hierarchicalListOfView(int view);
  static int folderRowsOf(int view);
};
