#include "mainform/DialogFolder.h"

#include <QDir>
#include <QFileInfo>

#include "resources/UserSettings.h"

namespace quelvar {

namespace {

const QString kFolderKey = QStringLiteral("FileNameDlg/Folder");

// A folder named in the box is itself the place to start.
QString FolderOf(const QString& name) {
  const QFileInfo file(name);
  return file.isDir() ? file.absoluteFilePath() : file.absolutePath();
}

}  // namespace

QString DialogStartFolder(const QString& boxText) {
  if (!boxText.isEmpty()) {
    const QString folder = FolderOf(boxText);
    if (QFileInfo(folder).isDir()) return folder;
  }
  const QString last = TUserSettings().value(kFolderKey).toString();
  return !last.isEmpty() && QFileInfo(last).isDir() ? last : QString();
}

void RememberDialogFolder(const QString& chosenFile) {
  TUserSettings settings;
  // A convenience: when it cannot be kept, the next opening starts elsewhere.
  if (settings.Writable()) settings.setValue(kFolderKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace quelvar
