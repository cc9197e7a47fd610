// The windows are laid out in pixels as designed for 96 dpi and a text height
// of 13 px. TDesignScale turns design places into real ones in proportion to
// the real font's text height, so captions fit whatever font the system
// substitutes for "MS Sans Serif".
#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QSize>

namespace quelvar {

// "MS Sans Serif" 8 pt, as the windows ask for it; the system substitutes.
QFont WindowFont();

class TDesignScale {
 public:
  explicit TDesignScale(const QFont& font);
  explicit TDesignScale(double factor) : factor_(factor) {}

  double Factor() const { return factor_; }
  int Length(int designPixels) const;
  QRect Rect(int left, int top, int width, int height) const;
  QSize Size(int width, int height) const;

 private:
  double factor_;
};

// The application icon "MAINICON": 32×32 and 16×16, 16 colours.
QIcon MainIcon();
// The info button's own glyph, 16×16.
QIcon InfoGlyph();

}  // namespace quelvar
