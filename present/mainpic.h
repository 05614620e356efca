// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield picture of the main window: shows the bitmap one to one in screen pixels and reports presses
// in the game's 640×400 picture pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "picturepresenter.h"
#include "scale.h"

namespace gyrell {

class Mainpic : public QWidget {
    Q_OBJECT
public:
    // The picture is owned by the drawing; the widget only shows it. It is drawn in device pixels at the
    // scale given last (1 until then).
    explicit Mainpic(const QImage& picture, QWidget* parent = nullptr);

    // The picture has been drawn afresh at this scale, for a widget `zoom` times the game's 640 by 400; the
    // widget takes that size and shows the picture whole. Any outline goes.
    void setScale(const Scale& scale, double zoom);
    const Scale& scale() const { return scale_; }
    double zoom() const { return zoom_; }

    // Puts these rectangles of the picture on screen at once, with the outline over them. They are the
    // drawing's own account of what it changed, which already holds a countdown's last digit, not its line.
    void showChanges(const std::vector<QRect>& rects);

    // An outline around this rectangle of the picture's pixels, shown over the picture (never drawn into it);
    // an empty rectangle takes it away, leaving exactly the picture's pixels.
    void setOutline(const QRect& rect);
    QRect outline() const { return outline_; }

    const QImage& picture() const { return picture_; }
    // What the screen holds: the picture with the outline over it.
    const QImage& shown() const { return shown_; }

    // Where the centre of a picture pixel of the game (640 by 400, whatever the scale) stands in widget
    // coordinates, and the game's picture pixel at a widget point (outside the picture too).
    QPointF widgetPoint(QPoint pixel) const;
    QPoint pictureAt(QPointF at) const;

signals:
    // A press of any mouse button, in the game's picture pixels whatever the scale.
    void pressed(QPoint pixel);
    // The pointer moved over the picture.
    void moved();
    // The screen's pixel ratio is no longer the one the picture was drawn for.
    void ratioChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Brings the shown copy up to date inside `rect`, and gives the part of `rect` inside the picture.
    QRect compose(const QRect& rect);
    // Row y of what should be on screen: the picture's own row (given), or a copy of it with the outline over it.
    const quint32* composedRow(const quint32* picture, int y);
    // The widget rectangle covering this rectangle of picture pixels, at the widget's pixel ratio.
    QRect toWidget(const QRect& pictureRect, qreal ratio) const;

    // The pixel ratio as of the last paint or move to another screen; asking Qt walks up to the screen,
    // which costs more than the rest of a tick's bookkeeping. 0 until known.
    qreal ratio_ = 0;
    const QImage& picture_;
    Scale scale_;
    double zoom_ = 1;
    QImage shown_;     // what the screen holds: the picture with the outline over it
    QRect outline_;
    std::vector<quint32> row_;   // scratch row for composedRow
    Picturepresenter presenter_;   // shows shown_
};

}  // namespace gyrell
