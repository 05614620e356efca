// The playfield picture of the main window: shows the 640×400 bitmap and reports presses in its pixels.
#include "mainpic.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace gyrell {

Mainpic::Mainpic(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setFixedSize(Picturewidth, Pictureheight);
    // Every pixel is painted from the bitmap: no background fill, no blending with the parent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Mainpic::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the rectangles the tick changed reach the screen; a scale factor above 1 keeps hard pixel edges.
    for (const QRect& rect : event->region()) painter.drawImage(rect, picture_, rect);
}

void Mainpic::mousePressEvent(QMouseEvent* event)
{
    // Widget coordinates are picture pixels (the widget is 640×400 logical pixels); on a scaled screen the
    // position can fall between pixels, and the pixel is the one under it.
    const QPointF at = event->position();
    emit pressed(QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
    event->accept();
}

}  // namespace gyrell
