// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and box readable under a light and a dark palette: each text and each check or radio mark, as
// drawn, stands out from what lies under it. Under a dark desktop the preferences' marks once came out dark
// grey on dark grey.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "gyrellhigh.h"
#include "gyrellprefs.h"
#include "helpdialog.h"

using namespace gyrell;

namespace {

double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a widget looks like where it stands in its dialog, over the dialog's own background.
QImage look(QWidget& dialog, QWidget& widget)
{
    const QRect area(widget.mapTo(&dialog, QPoint(0, 0)), widget.size());
    return dialog.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The strongest contrast between what a change drew and what lay there without it: the drawn text or mark
// against its own background, pixel by pixel.
double inkContrast(QWidget& dialog, QWidget& widget, const std::function<void(bool)>& draw)
{
    draw(true);
    const QImage with = look(dialog, widget);
    draw(false);
    const QImage without = look(dialog, widget);
    draw(true);
    double best = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, contrast(with.pixel(x, y), without.pixel(x, y)));
    return best;
}

// A dark desktop's palette: light text on dark grounds in every role a dialog uses, alike in every group.
QPalette darkPalette()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x35, 0x35, 0x35)},     {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
        {QPalette::Base, QColor(0x23, 0x23, 0x23)},       {QPalette::AlternateBase, QColor(0x35, 0x35, 0x35)},
        {QPalette::Text, QColor(0xee, 0xee, 0xee)},       {QPalette::Button, QColor(0x40, 0x40, 0x40)},
        {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)}, {QPalette::BrightText, Qt::white},
        {QPalette::Light, QColor(0x55, 0x55, 0x55)},      {QPalette::Midlight, QColor(0x48, 0x48, 0x48)},
        {QPalette::Mid, QColor(0x2a, 0x2a, 0x2a)},        {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
        {QPalette::Shadow, Qt::black},                    {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
        {QPalette::HighlightedText, Qt::white},           {QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35)},
        {QPalette::ToolTipText, QColor(0xee, 0xee, 0xee)}, {QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90)}};
    for (const auto& [role, colour] : roles) palette.setColor(role, colour);
    return palette;
}

// A palette made dark by hand the way many are: the grounds and the window's and buttons' texts, while the
// text over Base keeps its default black. The labels read well; marks and typed text, drawn in Text over
// Base, would not.
QPalette halfDarkPalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x35, 0x35, 0x35)}, {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
        {QPalette::Base, QColor(0x23, 0x23, 0x23)},   {QPalette::Button, QColor(0x40, 0x40, 0x40)},
        {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)}};
    for (const auto& [role, colour] : roles) palette.setColor(role, colour);
    return palette;
}

// A check box or radio button drawn checked and unchecked, its group's exclusiveness lifted meanwhile.
void setMark(QAbstractButton& button, bool on)
{
    QButtonGroup* group = button.group();
    const bool exclusive = group && group->exclusive();
    if (group) group->setExclusive(false);
    const bool autoExclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(on);
    button.setAutoExclusive(autoExclusive);
    if (group) group->setExclusive(exclusive);
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

    Prefsdata prefs{};

    // Every visible text and mark of the dialog, with its contrast; the failures listed together.
    static void readable(QWidget& dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList unreadable;
        const auto check = [&](QWidget& widget, const char* what, double least, const std::function<void(bool)>& draw) {
            const double measured = inkContrast(dialog, widget, draw);
            const auto* button = qobject_cast<QAbstractButton*>(&widget);
            const QString name = widget.objectName().isEmpty() && button ? button->text() : widget.objectName();
            if (measured < least)
                unreadable << QStringLiteral("%1 of %2 \"%3\": %4").arg(what, widget.metaObject()->className(), name)
                                  .arg(measured, 0, 'f', 2);
        };
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&dialog)) continue;
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                const QString text = label->text();
                check(*label, "text", 4.5, [=](bool on) { label->setText(on ? text : QString()); });
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                const QString text = button->text();
                check(*button, "text", 4.5, [=](bool on) { button->setText(on ? text : QString()); });
                if (button->isCheckable()) {
                    const bool checked = button->isChecked();
                    check(*button, "mark", 3, [=](bool on) { setMark(*button, on); });
                    setMark(*button, checked);
                }
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                const QString title = group->title();
                check(*group, "title", 4.5, [=](bool on) { group->setTitle(on ? title : QString()); });
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                // Unfocused, so that no cursor moves with the text's end.
                const QString text = edit->text();
                const bool focused = edit->hasFocus();
                edit->clearFocus();
                check(*edit, "text", 4.5, [=](bool on) { edit->setText(on ? text : QString()); });
                if (focused) edit->setFocus();
            }
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

private slots:
    void init()
    {
        Defaultprefs(prefs);
        prefs.Sound = 1;
    }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyTextAndMarkStandsOutFromItsBackground_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("dialog");
        // The last one comes while the dialogs stand, as when the desktop changes its theme.
        for (const char* palette : {"light", "dark", "half-dark", "half-dark later"})
            for (const char* dialog : {"preferences", "newhigh", "help", "question"})
                QTest::addRow("%s %s", palette, dialog) << QString::fromLatin1(palette) << QString::fromLatin1(dialog);
    }
    void everyTextAndMarkStandsOutFromItsBackground()
    {
        QFETCH(QString, palette);
        QFETCH(QString, dialog);
        const bool later = palette.endsWith(" later");
        QApplication::setPalette(palette == "dark"        ? darkPalette()
                                 : palette == "half-dark" ? halfDarkPalette()
                                                          : QApplication::style()->standardPalette());
        std::unique_ptr<QWidget> window;
        if (dialog == "preferences") {
            window = std::make_unique<TPreferencesdialog>(prefs);
        } else if (dialog == "newhigh") {
            auto high = std::make_unique<TNewhigh>();
            high->Nameentry->setText("Odo Pellwick");
            window = std::move(high);
        } else if (dialog == "help") {
            window = std::make_unique<THelpdialog>(prefs);
        } else {
            window = std::make_unique<QMessageBox>(QMessageBox::Information, "Preferences", Text::Trainingquestion,
                                                   QMessageBox::Yes | QMessageBox::No);
        }
        if (later) QApplication::setPalette(halfDarkPalette());
        readable(*window);
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
