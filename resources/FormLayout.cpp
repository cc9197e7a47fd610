#include "resources/FormLayout.h"

#include <QFontMetrics>
#include <cmath>

// The pictures live in a static library; the first use links them in.
static void InitResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(quelvar);
    return true;
  }();
  (void)done;
}

namespace quelvar {

namespace {
constexpr int kDesignTextHeight = 13;
constexpr int kDesignPointSize = 8;
}  // namespace

QFont WindowFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(kDesignPointSize);
  return font;
}

TDesignScale::TDesignScale(const QFont& font)
    : factor_(std::max(1.0, double(QFontMetrics(font).height()) / kDesignTextHeight)) {}

int TDesignScale::Length(int designPixels) const {
  return int(std::lround(designPixels * factor_));
}

QRect TDesignScale::Rect(int left, int top, int width, int height) const {
  // Edges are scaled, not sizes, so neighbours keep their design gaps.
  const int x0 = Length(left);
  const int y0 = Length(top);
  return QRect(x0, y0, Length(left + width) - x0, Length(top + height) - y0);
}

QSize TDesignScale::Size(int width, int height) const {
  return {Length(width), Length(height)};
}

QIcon MainIcon() {
  InitResources();
  QIcon icon;
  icon.addFile(QStringLiteral(":/MAINICON/16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/MAINICON/32.png"), QSize(32, 32));
  return icon;
}

QIcon InfoGlyph() {
  InitResources();
  return QIcon(QStringLiteral(":/InfoGlyph.png"));
}

}  // namespace quelvar
