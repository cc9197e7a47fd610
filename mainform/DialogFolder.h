// Where the open-file dialog starts: the folder of the name in the file-name
// box (a relative name counts from the current folder, as the conversion
// reads it), or, when the box is empty or that folder does not exist, the
// folder of the file last chosen in the dialog, which the user's settings
// keep as "FileNameDlg/Folder". Empty when neither is there: the dialog's
// own default applies.
#pragma once

#include <QString>

namespace quelvar {

QString DialogStartFolder(const QString& boxText);
// Keeps the folder of a file confirmed in the dialog for the next start.
void RememberDialogFolder(const QString& chosenFile);

}  // namespace quelvar
