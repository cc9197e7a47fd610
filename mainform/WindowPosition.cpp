// The main window's outer top-left corner, kept in the per-user settings
// under the program's version.
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "convert/Exception.h"
#include "mainform/MainForm.h"
#include "mainform/ScreenPlacement.h"
#include "resources/Product.h"
#include "resources/UserSettings.h"
#include "windowmodel/ErrorText.h"

namespace quelvar {

namespace {

// Room for the window manager's title bar and borders, which Qt learns only
// once the window is shown.
constexpr QSize kUnknownFrame(8, 40);

constexpr char kLeftName[] = "MainForm.Left";
constexpr char kTopName[] = "MainForm.Top";

// What a save can be judged by when Qt's own status cannot tell.
struct TFileStamp {
  explicit TFileStamp(const QString& path) {
    const QFileInfo file(path);
    Exists = file.exists();
    Size = file.size();
    Modified = file.lastModified();
  }
  bool operator==(const TFileStamp&) const = default;

  bool Exists;
  qint64 Size;
  QDateTime Modified;
};

// The settings, open at the program's version.
class TVersionSettings : public TUserSettings {
 public:
  TVersionSettings() { beginGroup(QString::fromUtf8(kProductVersion)); }
};

// Sets coordinate to the stored value; a missing or non-integer one leaves it.
bool Read(QSettings& settings, const char* name, int& coordinate) {
  bool ok = false;
  const int value = settings.value(QString::fromLatin1(name)).toInt(&ok);
  if (ok) coordinate = value;
  return ok;
}

// Qt keeps the first error a settings object meets: a file it could not
// parse, met when the save reads the file again, hides how the write itself
// went. For such a file the save shows in the file.
void Write(const char* name, int coordinate) {
  TVersionSettings settings;
  const TFileStamp before(settings.fileName());
  bool saved = false;
  if (settings.Writable()) {
    settings.setValue(QString::fromLatin1(name), coordinate);
    settings.sync();
    saved =
        settings.status() == QSettings::NoError || (settings.status() == QSettings::FormatError &&
                                                    !(TFileStamp(settings.fileName()) == before));
  }
  if (!saved) throw Exception(SetDataFailedMessage(name));
}

QList<TScreenArea> Screens() {
  QList<TScreenArea> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.append({screen->geometry(), screen->availableGeometry()});
  return areas;
}

}  // namespace

void TMainForm::LoadSettings() {
  TVersionSettings settings;
  QPoint corner = pos();
  const bool left = Read(settings, kLeftName, corner.rx());
  const bool top = Read(settings, kTopName, corner.ry());
  QSize outer = frameGeometry().size();
  if (outer == size()) outer += kUnknownFrame;
  if (left || top) move(VisibleCorner(corner, outer, Screens()));
}

void TMainForm::SaveSettings() {
  Write(kLeftName, x());
  Write(kTopName, y());
}

}  // namespace quelvar
