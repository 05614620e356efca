// SPDX-License-Identifier: GPL-3.0-or-later
// Check and radio marks and typed text take the window's colour pair when the palette's own pair is unreadable.
#include "textonbase.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace gyrell {

namespace {

constexpr const char* Replaced = "gyrell-textonbase";
// The least contrast for the parts of a control one must see, as accessibility guidelines have it.
constexpr double Leastcontrast = 3.0;

double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void apply(QWidget& dialog)
{
    const QPalette palette = dialog.palette();
    QPalette replaced;
    bool replacing = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (contrast(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)) >= Leastcontrast)
            continue;
        replaced.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
        replaced.setColor(group, QPalette::Text, palette.color(group, QPalette::WindowText));
        replacing = true;
    }
    // Controls never touched keep the palette they inherit, to the pixel.
    if (!replacing && !dialog.property(Replaced).toBool()) return;
    dialog.setProperty(Replaced, replacing);
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) || qobject_cast<QLineEdit*>(widget))
            widget->setPalette(replaced);
}

class Palettewatch : public QObject {
public:
    explicit Palettewatch(QWidget& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The controls' own palette changes go to them, not to the dialog: no loop.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
            apply(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void keepTextOnBaseReadable(QWidget& dialog)
{
    apply(dialog);
    new Palettewatch(dialog);
}

}  // namespace gyrell
