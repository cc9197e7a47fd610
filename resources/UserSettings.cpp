/*
 * Opens the program's settings store and reports whether its file is within the size limit; a file
 * that does not exist counts as 0 bytes.
 */
#include "resources/UserSettings.h"

#include <QFileInfo>

#include "resources/Product.h"

namespace quelvar {

TUserSettings::TUserSettings()
    : QSettings(QString::fromUtf8(kSettingsOrganization), QString::fromUtf8(kSettingsApplication)) {
}

bool TUserSettings::Writable() const {
  return QFileInfo(fileName()).size() <= kMaxSettingsFileBytes;
}

}  // namespace quelvar
