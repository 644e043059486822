// Drawing that the toolkit shares: lines with flat ends (the line controls, a form's own drawing) and
// the edges of raised and sunken frames.
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "toolkit/internal.h"

namespace tk {

// A line with flat ends. Level and upright lines cover exactly the pixels from the first point up
// to (not including) the second, in a band of the given width: centred on the line (the extra pixel
// of an even width above or left of it), or beginning at the line's own pixels.
void DrawFlatLine(QPainter& painter, const QColor& color, int width, QPoint from, QPoint to, Stroke stroke) {
    width = std::max(width, 1);
    const int before = stroke == Stroke::Centred ? width / 2 : 0;  // pixels above or left of the line
    if (from.y() == to.y()) {
        int x1 = std::min(from.x(), to.x()), x2 = std::max(from.x(), to.x());
        painter.fillRect(QRect(x1, from.y() - before, x2 - x1, width), color);
    } else if (from.x() == to.x()) {
        int y1 = std::min(from.y(), to.y()), y2 = std::max(from.y(), to.y());
        painter.fillRect(QRect(from.x() - before, y1, width, y2 - y1), color);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        QPointF shift(0.5, 0.5);
        if (stroke == Stroke::FromCoordinates) {  // the pen's middle moves below or right of the line
            const bool level = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
            (level ? shift.ry() : shift.rx()) += (width - 1) / 2.0;
        }
        painter.drawLine(QPointF(from) + shift, QPointF(to) + shift);
    }
}

void DrawEdge(QPainter& painter, const QRect& rect, Color topLeft, Color bottomRight) {
    painter.setPen(ToQColor(topLeft));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(ToQColor(bottomRight));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace tk
