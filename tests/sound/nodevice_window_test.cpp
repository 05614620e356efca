// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a machine whose sound output cannot be opened: the window comes up and says so once.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "modaldriver.h"
#include "prefsdata.h"
#include "soundboard.h"
#include "testingform.h"

using namespace gyrell;
using gyrell::testing::Modalscript;

// Runs the whole form against a sound output that does not open and counts the dialogs that
// appear. A temporary folder becomes the current directory, holding the sound files and a
// gyrell.cfg with both switches on; a script queued beforehand answers the notice, then the
// preferences dialog.
class NodeviceTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowStartsSilentAndTellsOnceThatThereIsNoSoundDevice()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* name : {"Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"})
            QVERIFY(QFile::copy(QStringLiteral(GYRELL_SOUND_DIR "/") + name, dir.filePath(name)));
        Prefsdata prefs;
        Defaultprefs(prefs);
        prefs.Sound = 1;
        prefs.Music = 1;
        QFile file(dir.filePath("gyrell.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The settings file is the record's plain memory image, so the struct itself is written.
        file.write(reinterpret_cast<const char*>(&prefs), Prefsdatasize);
        file.close();
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));

        Modalscript script;
        script.then([](QDialog& box) { return Modalscript::click(box, QMessageBox::Ok); });
        // The preferences closed with Cancel apply the switches again: no second notice.
        script.then([](QDialog& box) {
            box.reject();
            return true;
        });
        {
            // The form lives in its own block, so it is gone before the directory changes back and
            // the counts are read.
            testing::Testingform form;
            QVERIFY(!form.sound().deviceAvailable());
            form.Startoperations();
            form.createDialogs();
            form.showCentred();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
            QTRY_VERIFY(script.done());
            // Both boxes are answered by now; 50 ms more of event handling gives a repeated notice
            // time to show up.
            QTest::qWait(50);
        }
        QDir::setCurrent(home);
        QCOMPARE(script.unscripted, 0);
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[0].text, QString::fromLatin1(Nodevicenotice));
        // An empty text marks the second box as the preferences dialog, not the notice again.
        QVERIFY(script.seen[1].text.isEmpty());
    }
};

QTEST_MAIN(NodeviceTest)
#include "nodevice_window_test.moc"
