// Where a window goes so that the user can see it. A window that shows
// enough of itself on some screen stays where it is; one that does not (its
// screen was removed, the stored place was off every screen) moves onto the
// nearest screen, as little as needed to lie wholly on its free area.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quelvar {

struct TScreenArea {
  QRect Whole;      // the screen's geometry
  QRect Available;  // without the desktop's panels
};

// corner and size: the window's outer top-left corner where it would be
// placed, and its outer size. Returns the corner; unchanged when the window
// is visible there or when there is no screen at all.
QPoint VisibleCorner(QPoint corner, QSize size, const QList<TScreenArea>& screens);

}  // namespace quelvar
