// The main window's outer top-left corner, kept in the per-user settings
// under the program's version.
#include <QSettings>

#include "convert/Exception.h"
#include "mainform/MainForm.h"
#include "resources/Product.h"

namespace quelvar {

namespace {

constexpr char kLeftName[] = "MainForm.Left";
constexpr char kTopName[] = "MainForm.Top";

class TPositionStore {
 public:
  TPositionStore()
      : settings_(QString::fromUtf8(kSettingsOrganization),
                  QString::fromUtf8(kSettingsApplication)) {
    settings_.beginGroup(QString::fromUtf8(kProductVersion));
  }

  // Sets coordinate to the stored value; a missing or non-integer one leaves it.
  bool Read(const char* name, int& coordinate) {
    bool ok = false;
    const int value = settings_.value(QString::fromLatin1(name)).toInt(&ok);
    if (ok) coordinate = value;
    return ok;
  }

  void Write(const char* name, int coordinate) {
    settings_.setValue(QString::fromLatin1(name), coordinate);
    settings_.sync();
    if (settings_.status() != QSettings::NoError) {
      throw Exception(std::string("Failed to set data for '") + name + "'");
    }
  }

 private:
  QSettings settings_;
};

}  // namespace

void TMainForm::LoadSettings() {
  TPositionStore store;
  QPoint corner = pos();
  const bool left = store.Read(kLeftName, corner.rx());
  const bool top = store.Read(kTopName, corner.ry());
  if (left || top) move(corner);
}

void TMainForm::SaveSettings() {
  TPositionStore store;
  store.Write(kLeftName, x());
  store.Write(kTopName, y());
}

}  // namespace quelvar
