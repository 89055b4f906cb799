#include "zkplatform/dialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <memory>

namespace zkplatform {

namespace {

std::unique_ptr<ScriptedDialogs> gScripted;
QString gLastFolder;

// The toolkit's file list writes sizes and dates in the system's language, which LANG and LC_ALL
// give, whatever language the program speaks; this writes them in the program's
// (GuiRuntime::setLanguage), as the dialog's other texts are.
class FilesInTheProgramsLanguage : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex file = mapToSource(index);
    if (role != Qt::DisplayRole || !files || !file.isValid()) return QIdentityProxyModel::data(index, role);
    // A folder has no size in the list.
    if (index.column() == kSizeColumn && !files->isDir(file)) return QLocale().formattedDataSize(files->size(file));
    if (index.column() == kDateColumn) return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
  }

private:
  // The file list's columns: name, size, type, date modified.
  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;
};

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
  QFileDialog dialog(QApplication::activeWindow(), QString(), proposed);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setProxyModel(new FilesInTheProgramsLanguage(&dialog));
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = dialog.selectedFiles().value(0);
  if (chosen.isEmpty()) return {};
  gLastFolder = QFileInfo(chosen).absolutePath();
  return chosen.toStdString();
}

}  // namespace zkplatform
