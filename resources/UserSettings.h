// The program's per-user settings file (QSettings "Dorvath"/"Quelvar"): the
// window position, the open-file dialog's folder, the about box's addresses.
// Qt rewrites the whole file at each save, so a file far larger than anything
// this program writes is never written to: Writable() says so beforehand.
#pragma once

#include <QSettings>

namespace quelvar {

// The program writes a few hundred bytes; Qt rewrites about 14 MB a second,
// so a file this large already costs a noticeable pause at every save.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

class TUserSettings : public QSettings {
 public:
  TUserSettings();

  // False when a save would rewrite a file larger than kMaxSettingsFileBytes.
  bool Writable() const;
};

}  // namespace quelvar
