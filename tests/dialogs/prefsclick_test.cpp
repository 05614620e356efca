// Prefsclick with a real game: which changes close the running game, and to which table its score goes.
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "dialogfake.h"
#include "game.h"
#include "gyrellprefs.h"
#include "modal.h"
#include "modaldriver.h"
#include "radiogroup.h"

using namespace gyrell;
using testing::Fakefrontend;
using testing::onNextModal;

namespace {

// A game under way with a score, the dialog over its settings, and a count of checkprefs calls.
struct Session {
    // Members are built in this order, and game and dialog are handed the ones above them, so
    // prefs, frontend and random must stay ahead of both.
    Prefsdata prefs{};
    Fakefrontend frontend;
    Random random;
    Game game{prefs, frontend, random};
    TPreferencesdialog dialog{prefs};
    int checkprefsCalls = 0;

    // Runs after game and dialog have been built over the zeroed record; they work on this same
    // record, so they see the defaults and any later change a test makes to it.
    Session() { Defaultprefs(prefs); }

    // Starts a game with the settings now in prefs, so a test that needs other settings writes
    // them before this call. The score is set after Restart because a new game begins at 0, and
    // the log is cleared last so that this start does not count in newGameStarted.
    void start(std::int32_t score)
    {
        // A constant seed gives the same game on every run.
        random.setSeedsource([] { return 7u; });
        game.state.Score = -1;
        game.Restart();
        game.state.Score = score;
        frontend.log.clear();
    }

    // Opens the preferences; inDialog plays the player's part and must end the dialog.
    void prefsclick(std::function<void(TPreferencesdialog&)> inDialog)
    {
        auto watch = onNextModal<TPreferencesdialog>(std::move(inDialog));
        // OK writes into prefs while the dialog is open, so the old values must be copied first;
        // Prefschanged gets them to compare with the new ones.
        const Prefsdata before = prefs;
        execModal(dialog);
        game.Prefschanged(before);
        ++checkprefsCalls;
    }

    // Exactly one, so a game restarted twice fails as well as one not restarted.
    bool newGameStarted() const { return frontend.count("new game colours") == 1; }
};

// Clicks the given button on the next message box. Call it before the click on OK, since that
// click does not return until the question is answered, and keep the returned timer until then: a
// destroyed QTimer no longer fires.
std::unique_ptr<QTimer> answerTraining(QMessageBox::StandardButton answer)
{
    return onNextModal<QMessageBox>([answer](QMessageBox& box) { box.button(answer)->click(); });
}

}  // namespace

// Each test starts a Session, lets a handler act as the player inside the preferences, and then
// reads the game, the front end's log and the record. The two data-driven tests divide the
// outcomes: in the first the game must survive the dialog, in the second it must end, with its
// score entered and a new game begun.
class PrefsclickTest : public QObject {
    Q_OBJECT

private slots:
    // None of these touches a setting that shapes the game, so the game goes on with its score.
    void theGameGoesOnWhenNoSettingThatShapesItChanged_data()
    {
        // The numbers are the values expected in the record afterwards. Only the second row
        // expects 1 and 1: sound and music are stored, yet the game goes on.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("music");
        QTest::newRow("OK without any change") << "OK" << 0 << 0;
        QTest::newRow("Sound and Music only") << "sound and music" << 1 << 1;
        QTest::newRow("training ticked, then No") << "training no" << 0 << 0;
        QTest::newRow("Cancel after changes") << "Cancel" << 0 << 0;
        QTest::newRow("Escape after changes") << "Escape" << 0 << 0;
        QTest::newRow("close box after changes") << "close box" << 0 << 0;
    }
    void theGameGoesOnWhenNoSettingThatShapesItChanged()
    {
        QFETCH(QString, how);
        QFETCH(int, sound);
        QFETCH(int, music);
        Session session;
        session.start(40);
        const Grid board = session.game.grid;

        session.prefsclick([how](TPreferencesdialog& open) {
            if (how == "OK") return open.OKBtn->click();
            if (how == "sound and music") {
                open.Soundon->setChecked(true);
                open.Musicon->setChecked(true);
                return open.OKBtn->click();
            }
            if (how == "training no") {
                open.Trainingmode->setChecked(true);
                // The local lives until the click below returns, and by then the question has been
                // answered.
                auto answer = answerTraining(QMessageBox::No);
                return open.OKBtn->click();
            }
            // The remaining cases leave without OK. Each of these three changes would end the game
            // if it were stored, so a single one slipping through shows up below.
            open.Startinglevel->setItemIndex(2);
            open.Gamestyleselect->setItemIndex(1);
            open.Trainingmode->setChecked(true);
            if (how == "Cancel") open.CancelBtn->click();
            if (how == "Escape") QTest::keyClick(&open, Qt::Key_Escape);
            if (how == "close box") open.close();
        });

        QVERIFY(!session.newGameStarted());
        QCOMPARE(session.game.state.Score, 40);
        QVERIFY(session.game.grid == board);
        QVERIFY(!session.frontend.asked("name entry"));
        QCOMPARE(session.checkprefsCalls, 1);
        QCOMPARE(int(session.prefs.Sound), sound);
        QCOMPARE(int(session.prefs.Music), music);
        QCOMPARE(session.prefs.Training, 0);
        QCOMPARE(session.prefs.Style, 0);
        QCOMPARE(session.prefs.Startlevel, 1);
    }

    // The score goes to the table of the style it was played in, then a new game starts without asking.
    void aChangedSettingOffersTheScoreToTheOldStylesTableAndStartsANewGame_data()
    {
        // The place follows from the scores in the default tables: in the style 0 table 60 comes
        // first, 40 third and 20 fourth; in the style 1 table 8 comes second and 5 third.
        QTest::addColumn<int>("training");
        QTest::addColumn<int>("startlevel");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("place");   // in the old style's table
        QTest::addColumn<int>("trainingAfter");
        QTest::addColumn<int>("startlevelAfter");
        QTest::addColumn<int>("styleAfter");
        QTest::newRow("Arcade to Strategy") << 0 << 1 << 0 << 40 << "strategy" << 3 << 0 << 1 << 1;
        // The box is ticked from the record and the player says No, so Training goes from 1 to 0,
        // and that alone is the change that ends the game.
        QTest::newRow("training on, OK, No") << 1 << 1 << 0 << 60 << "OK, No" << 1 << 0 << 1 << 0;
        QTest::newRow("training on, untick") << 1 << 5 << 1 << 5 << "untick training" << 3 << 0 << 5 << 1;
        QTest::newRow("training ticked, Yes") << 0 << 1 << 0 << 20 << "OK, Yes" << 4 << 1 << 1 << 0;
        QTest::newRow("level 10") << 0 << 1 << 0 << 20 << "level 10" << 4 << 0 << 10 << 0;
        // The dialog has no item for level 7 and stays on its first one, so a plain OK stores
        // level 1, which counts as a change.
        QTest::newRow("level 7 from the file, OK") << 0 << 7 << 0 << 20 << "OK" << 4 << 0 << 1 << 0;
        // Style 2 shows as Strategy and OK stores it as 1, so the game ends here too without the
        // player touching a control.
        QTest::newRow("style 2 from the file, OK") << 0 << 1 << 2 << 8 << "OK" << 2 << 0 << 1 << 1;
        QTest::newRow("Strategy to Arcade") << 0 << 1 << 1 << 8 << "arcade" << 2 << 0 << 1 << 0;
    }
    void aChangedSettingOffersTheScoreToTheOldStylesTableAndStartsANewGame()
    {
        QFETCH(int, training);
        QFETCH(int, startlevel);
        QFETCH(int, style);
        QFETCH(int, score);
        QFETCH(QString, how);
        QFETCH(int, place);
        QFETCH(int, trainingAfter);
        QFETCH(int, startlevelAfter);
        QFETCH(int, styleAfter);
        Session session;
        session.prefs.Training = static_cast<std::uint8_t>(training);
        session.prefs.Startlevel = startlevel;
        session.prefs.Style = style;
        session.start(score);
        // A copy by value, to be compared after the dialog. For style 2 the other table is that of
        // style 0, just as for style 1.
        const Highscoretable otherTable = session.prefs.tableFor(style == 0 ? 1 : 0);

        session.prefsclick([how](TPreferencesdialog& open) {
            if (how == "strategy") open.Gamestyleselect->setItemIndex(1);
            if (how == "arcade") open.Gamestyleselect->setItemIndex(0);
            if (how == "level 10") open.Startinglevel->setItemIndex(2);
            if (how == "untick training") open.Trainingmode->setChecked(false);
            // Declared outside the branches so that the timer is still alive at the OK click; it
            // stays empty in the cases where no question is expected.
            std::unique_ptr<QTimer> answer;
            if (how == "OK, No") answer = answerTraining(QMessageBox::No);
            if (how == "OK, Yes") {
                open.Trainingmode->setChecked(true);
                answer = answerTraining(QMessageBox::Yes);
            }
            open.OKBtn->click();
        });

        const Highscoreentry& entry = session.prefs.tableFor(style).place(place);
        QCOMPARE(entry.Points, score);
        QCOMPARE(entry.name(), std::string_view("Tester"));
        QCOMPARE(session.frontend.count("name entry"), 1);
        // Compares every byte, so a score entered in the wrong style's table fails even if the
        // right table has it too.
        QVERIFY(std::memcmp(&otherTable, &session.prefs.tableFor(style == 0 ? 1 : 0), sizeof otherTable) == 0);

        QVERIFY(session.newGameStarted());
        QVERIFY(!session.frontend.asked("confirm"));
        QCOMPARE(session.game.state.Score, 0);
        // The new game must already use the stored settings: in the "level 10" row it begins at
        // level 10.
        QCOMPARE(session.game.state.Level, startlevelAfter);
        QCOMPARE(session.checkprefsCalls, 1);
        QCOMPARE(int(session.prefs.Training), trainingAfter);
        QCOMPARE(session.prefs.Startlevel, startlevelAfter);
        QCOMPARE(session.prefs.Style, styleAfter);
    }

    // With a score of 0 nothing is entered in the table, but the change of style must still bring
    // a new game.
    void aScoreThatEarnsNoPlaceStillEndsTheGameWithoutANameEntry()
    {
        Session session;
        session.start(0);
        session.prefsclick([](TPreferencesdialog& open) {
            open.Gamestyleselect->setItemIndex(1);
            open.OKBtn->click();
        });
        QVERIFY(!session.frontend.asked("name entry"));
        QVERIFY(session.newGameStarted());
        QCOMPARE(session.game.state.Score, 0);
    }

    // The preferences are modal, but the game's timer keeps ticking inside them.
    void theGameTimerKeepsTickingWhileTheDialogIsOpen()
    {
        Session session;
        session.start(0);
        QTimer timer;
        int ticks = 0;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(1);
        setGameTimer(&timer);
        bool ticked = false;
        session.prefsclick([&](TPreferencesdialog& open) {
            // Counted from inside the handler, so ticks from before the dialog opened do not help.
            // qWaitFor runs the event loop until three more have come or its time limit passes.
            const int before = ticks;
            ticked = QTest::qWaitFor([&] { return ticks >= before + 3; });
            open.CancelBtn->click();
        });
        // Comes before the check, because a failing QVERIFY returns at once and would leave the
        // pointer set to a timer that is about to be destroyed.
        setGameTimer(nullptr);
        QVERIFY(ticked);
    }
};

QTEST_MAIN(PrefsclickTest)
#include "prefsclick_test.moc"
