// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each dialog offscreen into a PNG in the build tree, for a person to look at.
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "gyrellhigh.h"
#include "gyrellprefs.h"
#include "helpdialog.h"

using namespace gyrell;

// Each slot builds one dialog and hands it to snap(), which shows it, waits for it to be exposed
// and saves what it draws. Qt Test calls init() before each slot, so the style that
// helpStrategic() sets does not carry over to another picture.
class SnapshotsTest : public QObject {
    Q_OBJECT

    Prefsdata prefs{};

    static void snap(QWidget& dialog, const QString& name)
    {
        // A check that fails returns from snap() at once, so a dialog that is never exposed leaves
        // no new picture.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        // The grabbed image is in device pixels: at a ratio of 2, a 300 by 200 dialog gives 600 by
        // 400.
        QCOMPARE(image.size(), dialog.size() * dialog.devicePixelRatio());
        QVERIFY(image.save(QDir(QStringLiteral(SNAPSHOT_DIR)).filePath(name + ".png")));
        dialog.hide();
    }

private slots:
    void init() { Defaultprefs(prefs); }

    void preferences()
    {
        TPreferencesdialog dialog(prefs);
        snap(dialog, "preferences");
    }

    void newHighScore()
    {
        TNewhigh dialog;
        dialog.Nameentry->setText("Odo Pellwick");
        snap(dialog, "newhigh");
    }

    void helpArcade()
    {
        THelpdialog dialog(prefs);
        snap(dialog, "help-arcade");
    }

    void helpStrategic()
    {
        prefs.Style = 1;
        THelpdialog dialog(prefs);
        snap(dialog, "help-strategic");
    }

    void trainingQuestion()
    {
        QMessageBox box(QMessageBox::Information, "Preferences", Text::Trainingquestion,
                        QMessageBox::Yes | QMessageBox::No);
        snap(box, "training-question");
    }
};

QTEST_MAIN(SnapshotsTest)
#include "snapshots_test.moc"
