#include "mainform/ScreenPlacement.h"

#include <algorithm>
#include <limits>

namespace quelvar {

namespace {

// Stored corners come from a file; beyond this they are off any desktop, and
// within it adding a window's size cannot overflow.
constexpr int kFarAway = 1 << 24;

// Enough of the window to see it and to take hold of it with the mouse.
constexpr int kMinVisibleEdge = 32;

bool ShowsEnoughOn(const QRect& frame, const QRect& screen) {
  const QRect seen = frame.intersected(screen);
  return seen.width() >= std::min(kMinVisibleEdge, frame.width()) &&
         seen.height() >= std::min(kMinVisibleEdge, frame.height());
}

// How far apart the two rectangles are, as a squared distance; 0 when they meet.
qint64 Distance(const QRect& a, const QRect& b) {
  const qint64 dx =
      std::max({qint64(0), qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
  const qint64 dy =
      std::max({qint64(0), qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
  return dx * dx + dy * dy;
}

// The least move that puts frame inside area; its top-left edge when it is
// larger than the area.
QPoint Inside(const QRect& frame, const QRect& area) {
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  return {x, y};
}

}  // namespace

QPoint VisibleCorner(QPoint corner, QSize size, const QList<TScreenArea>& screens) {
  const QRect frame(std::clamp(corner.x(), -kFarAway, kFarAway),
                    std::clamp(corner.y(), -kFarAway, kFarAway), size.width(), size.height());
  const TScreenArea* nearest = nullptr;
  qint64 nearestDistance = std::numeric_limits<qint64>::max();
  for (const TScreenArea& screen : screens) {
    if (ShowsEnoughOn(frame, screen.Whole)) return corner;
    const qint64 distance = Distance(frame, screen.Whole);
    if (distance < nearestDistance) {
      nearest = &screen;
      nearestDistance = distance;
    }
  }
  return nearest ? Inside(frame, nearest->Available) : corner;
}

}  // namespace quelvar
