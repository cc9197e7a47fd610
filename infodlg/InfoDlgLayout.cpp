// The about box's components, placed as designed at 96 dpi.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "infodlg/InfoDlg.h"
#include "markup/TextAttr.h"
#include "resources/FormLayout.h"

namespace quelvar {

namespace {

// The value has no alpha byte; QColor::fromRgb ignores alpha and makes the grey opaque.
constexpr QRgb kContactBand = 0xE0E0E0;

// Components without mouse tracking swallow pointer moves, so those not bound
// to a handler ("Kontakt:", the bevels) leave the link colours alone.
QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  // Only the top left corner of the place counts: adjustSize takes the size from the text, not
  // from the rectangle's width and height.
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(place.topLeft());
  label->adjustSize();
  return label;
}

// An etched line along the bottom (or top) edge of its design box.
QFrame* CreateBevel(QWidget* parent, const char* name, const QRect& box, bool bottom) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  const int thickness = 2;
  // QRect::bottom() is top + height - 1, hence the + 1. For Bevel1, in unscaled units, the box
  // starts at 62 and is 10 high, so the line starts at 71 + 1 - 2 = 70 and ends right above Panel1
  // at 72.
  bevel->setGeometry(box.left(), bottom ? box.bottom() + 1 - thickness : box.top(), box.width(),
                     thickness);
  return bevel;
}

}  // namespace

// The order matters: the font comes before the scale that is computed from it, Panel1 before the
// labels and links that are its children, and both links before SetLinkColors.
void TInfoDlg::CreateControls() {
  setFont(WindowFont());
  const TDesignScale scale(font());

  AppNameLabel =
      CreateLabel(this, "AppNameLabel", QStringLiteral("Jmeno"), scale.Rect(56, 8, 37, 13));
  QFont bold = font();
  bold.setBold(true);
  AppNameLabel->setFont(bold);
  AppVersionLabel = CreateLabel(this, "AppVersionLabel", QStringLiteral("Verze 1.00"),
                                scale.Rect(56, 24, 51, 13));
  AppIconImage = CreateLabel(this, "AppIconImage", QString(), scale.Rect(12, 8, 33, 33));
  // With no text to measure, adjustSize cannot give the icon its room, so the size is fixed here.
  AppIconImage->setFixedSize(scale.Size(33, 33));
  AppIconImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AppCopyrightLabel =
      CreateLabel(this, "AppCopyrightLabel", QString(), scale.Rect(56, 48, 185, 13));

  CloseBtn = new QPushButton(QStringLiteral("Zavřít"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setGeometry(scale.Rect(216, 160, 75, 25));
  // As the default button it also answers Enter, and accept makes exec return Accepted.
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

  Bevel1 = CreateBevel(this, "Bevel1", scale.Rect(0, 62, 297, 10), true);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(scale.Rect(0, 72, 297, 74));
  // A plain child widget shows its parent's background unless told to fill its own.
  Panel1->setAutoFillBackground(true);
  QPalette band = Panel1->palette();
  band.setColor(QPalette::Window, QColor::fromRgb(kContactBand));
  Panel1->setPalette(band);

  // Places on Panel1 count from its corner: unscaled, 29 here is 72 + 29 = 101 in the dialog.
  Label1 = CreateLabel(Panel1, "Label1", QStringLiteral("E-mail:"), scale.Rect(16, 29, 31, 13));
  Label2 = CreateLabel(Panel1, "Label2", QStringLiteral("WWW:"), scale.Rect(16, 45, 36, 13));
  EmailLabel = CreateLink("EmailLabel", ContactEmail(), scale.Rect(56, 29, 118, 13));
  WWWLabel = CreateLink("WWWLabel", ContactWeb(), scale.Rect(56, 45, 124, 13));
  Bevel2 = CreateBevel(this, "Bevel2", scale.Rect(-1, 146, 297, 10), false);
  Label3 = CreateLabel(Panel1, "Label3", QStringLiteral("Kontakt:"), scale.Rect(16, 8, 40, 13));

  // Moves over these turn both links blue. The links are left out because eventFilter has a branch
  // of its own for each.
  for (QWidget* component :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(AppNameLabel),
        static_cast<QWidget*>(AppVersionLabel), static_cast<QWidget*>(AppIconImage),
        static_cast<QWidget*>(AppCopyrightLabel), Panel1, static_cast<QWidget*>(Label1),
        static_cast<QWidget*>(Label2), static_cast<QWidget*>(CloseBtn)}) {
    BindFormMouseMove(component);
  }
  SetLinkColors(clBlue, clBlue);

  setWindowTitle(QStringLiteral("Info"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(scale.Size(296, 192));
}

// Fits the label again after underlining, since CreateLabel measured it in the inherited font.
// Mouse tracking reports moves without a pressed button, and the filter brings moves and clicks to
// eventFilter.
QLabel* TInfoDlg::CreateLink(const char* name, const QString& address, const QRect& place) {
  QLabel* link = CreateLabel(Panel1, name, address, place);
  QFont font = WindowFont();
  font.setUnderline(true);
  link->setFont(font);
  link->adjustSize();
  link->setCursor(Qt::PointingHandCursor);
  link->setMouseTracking(true);
  link->installEventFilter(this);
  return link;
}

// Membership in formMouseMove_ is how eventFilter recognises the component; without it the filter
// would pass its moves on and a red link would stay red.
void TInfoDlg::BindFormMouseMove(QWidget* component) {
  component->setMouseTracking(true);
  component->installEventFilter(this);
  formMouseMove_.insert(component);
}

}  // namespace quelvar
