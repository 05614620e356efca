// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the View tests start it: in a scratch folder of its own with the sound files, a settings
// file and a configuration folder, holding still; and the place of the level box a level-up shows.
#pragma once

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "gyrellprefs.h"
#include "modaldriver.h"
#include "testingform.h"

namespace gyrell::testing {

class Windowfixture : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> dir_;
    QString home_;
    std::unique_ptr<Testingform> form_;

    // For the test's init and cleanup.
    void makeFolder()
    {
        static const char* const Soundfiles[] = {"Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"};
        home_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        for (const char* name : Soundfiles)
            QVERIFY(QFile::copy(QStringLiteral(GYRELL_SOUND_DIR "/") + name, dir_->filePath(name)));
        QVERIFY(QDir::setCurrent(dir_->path()));
        // A settings file, so that no notice waits at the start; and a configuration folder of the test's own.
        Prefsdata prefs;
        Defaultprefs(prefs);
        QFile out(dir_->filePath("gyrell.cfg"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(&prefs), Prefsdatasize);
        out.close();
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toLocal8Bit());
    }
    void removeFolder()
    {
        form_.reset();
        QDir::setCurrent(home_);
        dir_.reset();
    }

    void startWindow()
    {
        form_ = std::make_unique<Testingform>();
        form_->Startoperations();
        form_->createDialogs();
        form_->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The game holds still from here: only the drawing the test asks for changes the picture.
        form_->setTimerEnabled(false);
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
    }

    // One row of three blocks short of the level's target: the next ticks score it and show the level box,
    // whose frame's place this returns once it is closed and the game holds still again.
    QPoint levelBoxPlace()
    {
        Game& game = form_->game();
        game.grid = Grid::fromPicture(
            "................\n..111...........\n................\n................\n................\n"
            "................\n................\n................\n................\n................\n"
            "................\n................\n................\n................\n................\n"
            "................\n");
        game.state.Target = 3;
        game.state.Blocksleft = 20;
        QPoint at;
        Modalscript script;
        script.then([&](QDialog& box) {
            at = box.windowHandle()->framePosition();
            return Modalscript::click(box, QMessageBox::Ok);
        });
        form_->setTimerEnabled(true);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000); }();
        form_->setTimerEnabled(false);
        return at;
    }
};

}  // namespace gyrell::testing
