#pragma once
// The browser's modal conversations with the user: the system beep, a message box and the save
// dialog that picks a file. Tests run headless, where no dialog can be answered: once a test
// has switched on the scripted mode, the beep is counted, messages are recorded instead of
// shown and the save dialog returns the scripted answers in turn. The shipped program never
// switches it on, and nothing reads it from the environment.
#include <deque>
#include <string>
#include <vector>

namespace zkplatform {

// Sounds the system beep.
void Beep();

// Shows the message in a modal box with one button and returns when it is dismissed.
void MsgBox(const std::string& message);

// The save dialog, proposing the name in the last folder chosen: the path of the chosen file,
// or the empty text when the user cancels. The dialog itself asks before a chosen file that
// exists is replaced.
std::string GetSaveFolderItem(const std::string& proposedName);

// The scripted mode of the tests.
struct ScriptedDialogs {
  int beeps = 0;
  std::vector<std::string> messages;
  // Each answer is a whole path, or the empty text for a cancelled dialog; the proposed
  // names are recorded as the dialog is asked.
  std::deque<std::string> saveAnswers;
  std::vector<std::string> proposedNames;
};
// Switches the scripted mode on with a fresh record (the one in use) and off again.
ScriptedDialogs& scriptDialogs();
void endScriptedDialogs();

}  // namespace zkplatform
