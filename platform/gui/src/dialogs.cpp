#include "zkplatform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QFileInfo>
#include <QString>

#include <memory>

namespace zkplatform {

namespace {

std::unique_ptr<ScriptedDialogs> gScripted;
QString gLastFolder;

}  // namespace

ScriptedDialogs& scriptDialogs() {
  gScripted = std::make_unique<ScriptedDialogs>();
  return *gScripted;
}

void endScriptedDialogs() { gScripted.reset(); }

void Beep() {
  if (gScripted) {
    ++gScripted->beeps;
    return;
  }
  if (QApplication::instance()) QApplication::beep();
}

void MsgBox(const std::string& message) {
  if (gScripted) {
    gScripted->messages.push_back(message);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

std::string GetSaveFolderItem(const std::string& proposedName) {
  if (gScripted) {
    gScripted->proposedNames.push_back(proposedName);
    if (gScripted->saveAnswers.empty()) return {};
    std::string answer = gScripted->saveAnswers.front();
    gScripted->saveAnswers.pop_front();
    return answer;
  }
  QString proposed = QString::fromStdString(proposedName);
  if (!gLastFolder.isEmpty()) proposed = gLastFolder + '/' + proposed;
  const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposed);
  if (chosen.isEmpty()) return {};
  gLastFolder = QFileInfo(chosen).absolutePath();
  return chosen.toStdString();
}

}  // namespace zkplatform
