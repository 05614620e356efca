// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield picture of the main window: shows the 640×400 bitmap and reports presses in its pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "picturepresenter.h"

namespace gyrell {

inline constexpr int Picturewidth = 640;
inline constexpr int Pictureheight = 400;

class Mainpic : public QWidget {
    Q_OBJECT
public:
    // The picture is owned by the drawing; the widget only shows it.
    explicit Mainpic(const QImage& picture, QWidget* parent = nullptr);

    // Puts on screen, at once, the pixels inside these rectangles of the picture that differ from what the
    // screen shows: a text line whose last digit changed sends that digit, not the line.
    void showChanges(const std::vector<QRect>& rects);

    // An outline around this rectangle of picture pixels, shown over the picture (never drawn into it);
    // an empty rectangle takes it away, leaving exactly the picture's pixels.
    void setOutline(const QRect& rect);
    QRect outline() const { return outline_; }

    const QImage& picture() const { return picture_; }
    // What the screen holds: the picture with the outline over it.
    const QImage& shown() const { return shown_; }

    // Screen pixels per picture pixel: the whole part of the scale factor, at least 1. A fractional factor
    // would give some picture rows two screen rows and others one, or blur them all; instead the picture
    // is shown at the whole factor below it, in the middle of the widget, with black around it.
    int pixelScale() const;
    // Where a picture pixel's centre stands in widget coordinates, and the picture pixel at a widget point
    // (outside the picture too).
    QPointF widgetPoint(QPoint pixel) const;
    QPoint pictureAt(QPointF at) const;

signals:
    // A press of any mouse button, in picture pixels whatever the screen's scale factor.
    void pressed(QPoint pixel);
    // The pointer moved over the picture.
    void moved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The smallest rectangle inside `rect` holding every pixel that differs from the shown copy, which is
    // brought up to date there.
    QRect differing(const QRect& rect);
    // Row y of what should be on screen: the picture's own row, or a copy of it with the outline over it.
    const quint32* composedRow(int y);
    // The picture's top-left corner in screen pixels of the widget, at this pixel ratio.
    QPoint screenOrigin(qreal ratio) const;
    // The widget rectangle covering this rectangle of picture pixels, at the widget's pixel ratio.
    QRect toWidget(const QRect& pictureRect, qreal ratio) const;

    // The pixel ratio as of the last paint or move to another screen; asking Qt walks up to the screen,
    // which costs more than the rest of a tick's bookkeeping. 0 until known.
    qreal ratio_ = 0;
    const QImage& picture_;
    QImage shown_;     // what the screen holds, as far as the picture goes
    QRect outline_;
    std::vector<quint32> row_;   // scratch row for composedRow
    Picturepresenter presenter_{*this, shown_};
};

}  // namespace gyrell
