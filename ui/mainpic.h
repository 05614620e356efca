// The playfield picture of the main window: shows the 640×400 bitmap and reports presses in its pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace gyrell {

inline constexpr int Picturewidth = 640;
inline constexpr int Pictureheight = 400;

class Mainpic : public QWidget {
    Q_OBJECT
public:
    // The picture is owned by the drawing; the widget only shows it.
    explicit Mainpic(const QImage& picture, QWidget* parent = nullptr);

signals:
    // A press of any mouse button, in picture pixels whatever the screen's scale factor.
    void pressed(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage& picture_;
};

}  // namespace gyrell
