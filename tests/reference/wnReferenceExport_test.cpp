// The export as the user starts it: from the window's export buttons and the File menu, through
// the save dialog, whatever folders of the lists are open.
#include <gtest/gtest.h>

#include <QTest>

#include <zkplatform/dialogs.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Edition.h"
#include "FileBytes.h"
#include "Startup.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and a freshly started browser. The process id in the folder's
// name keeps two test programs running at once out of each other's files.
class ExportCommands : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zk-export-window-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    mBrowser = startBrowser();
    QTest::qWait(0);
  }
  void TearDown() override {
    // Called here and not in the tests, so that a test left early by a failed ASSERT still takes
    // its scripted answers with it.
    zkplatform::endScriptedDialogs();
    fs::remove_all(folder);
  }
  wnReference& w() { return *mBrowser.window; }
  // What the file-only writer gives for the same file.
  std::string expected(bool (*writer)(const std::string&, std::string&)) {
    // Every call writes to this one path, so the bytes must be read before the next writer runs.
    const fs::path path = folder / "expected.txt";
    std::string message;
    EXPECT_TRUE(writer(path.string(), message)) << message;
    return readBytes(path);
  }

  fs::path folder;
  Browser mBrowser;
};

TEST_F(ExportCommands, ButtonsAndMenuWriteTheFilesWhateverFoldersAreOpen) {
  // Open folders shift the rows of the group and constants lists.
  for (int row : {15, 9, 2, 0}) w().lsFunctionsByGroup.setExpanded(row, true);
  // The highest row comes first: opening a folder inserts its children beneath it, so opening row
  // 0 first would make 15 and 60 name other rows.
  for (int row : {60, 15, 0}) w().lsConstants.setExpanded(row, true);
  zkplatform::ScriptedDialogs& dialogs = zkplatform::scriptDialogs();
  // The answers are used up in the order of the four commands below; moving a command means moving
  // its answer and its proposed name too.
  dialogs.saveAnswers = {(folder / "f.txt").string(), (folder / "a.txt").string(), (folder / "c.txt").string(),
                         (folder / "k.txt").string()};
  w().BevelButton1.push();
  ASSERT_TRUE(mBrowser.app->runMenuHandler("FileExportArguments"));
  ASSERT_TRUE(mBrowser.app->runMenuHandler("FileExportConstantCategories"));
  ASSERT_TRUE(mBrowser.app->runMenuHandler("FileExportConstants"));
  const std::vector<std::string> proposed = {"t_functions_en.txt", "t_arguments_en.txt", "t_constants_categories_en.txt",
                                             "t_constants_en.txt"};
  EXPECT_EQ(dialogs.proposedNames, proposed);
  EXPECT_TRUE(dialogs.messages.empty());
  // The file-only writer knows nothing of the window, so equal bytes show that open folders
  // neither add nor drop rows.
  EXPECT_EQ(readBytes(folder / "f.txt"), expected(wnReference::export_writeFunctionsFile));
  EXPECT_EQ(readBytes(folder / "a.txt"), expected(wnReference::export_writeArgumentsFile));
  EXPECT_EQ(readBytes(folder / "c.txt"), expected(wnReference::export_writeConstantCategoriesFile));
  EXPECT_EQ(readBytes(folder / "k.txt"), expected(wnReference::export_writeConstantsFile));
}

TEST_F(ExportCommands, ACancelledDialogWritesNothingAndAFailedWriteSaysWhichFile) {
  zkplatform::ScriptedDialogs& dialogs = zkplatform::scriptDialogs();
  // The folder "missing" is never created, so opening a file in it fails.
  const std::string unwritable = (folder / "missing" / "t_constants_en.txt").string();
  dialogs.saveAnswers = {"", unwritable};
  ASSERT_TRUE(mBrowser.app->runMenuHandler("FileExportFunctions"));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(dialogs.messages.empty());
  w().BevelButton4.push();
  // Exactly one message: the failed write reports itself, while the cancelled export before it
  // added none.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find(unwritable), std::string::npos) << dialogs.messages[0];
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(ExportCommandsGerman, TheGermanEditionProposesGermanNamesAndHasNoConstantsExport) {
  setEdition(Edition::German);
  {
    // The inner block destroys the browser before the edition goes back to English.
    Browser browser = startBrowser();
    zkplatform::ScriptedDialogs& dialogs = zkplatform::scriptDialogs();
    // The result is left unchecked. What counts is the list of names: five commands run, but this
    // one and BevelButton4 propose nothing, which leaves three.
    browser.app->runMenuHandler("FileExportConstants");
    browser.window->BevelButton1.push();
    browser.window->BevelButton2.push();
    browser.window->BevelButton3.push();
    browser.window->BevelButton4.push();
    const std::vector<std::string> proposed = {"t_functions_de.txt", "t_arguments_de.txt", "t_constants_categories_de.txt"};
    EXPECT_EQ(dialogs.proposedNames, proposed);
    zkplatform::endScriptedDialogs();
  }
  setEdition(Edition::English);
}

}  // namespace
