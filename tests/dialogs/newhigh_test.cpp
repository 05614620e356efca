// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry: its layout, the 100-character field that keeps its text, focus, Enter, the close box, and
// the characters it refuses.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fakefrontend.h"
#include "game.h"
#include "gamefont.h"
#include "gyrellhigh.h"
#include "modaldriver.h"

using namespace gyrell;
using testing::FakeFrontend;
using testing::onNextModal;

// Drives a real TNewhigh through ask() and checks what comes back, what stays in its field and
// which name reaches the score table. ask() returns only when the dialog has ended, so a test that
// calls it first sets up an onNextModal handler, which plays the player and must close the dialog
// itself. The returned watch stays in a local variable until ask() is done. Values that exist only
// while the dialog is open are captured by reference in the handler and compared afterwards. The
// last test puts a Game behind the dialog, with the name entry callback as the link.
class NewhighTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogHasItsTitleSizePlaceAndControls()
    {
        TNewhigh newhigh;
        QCOMPARE(newhigh.windowTitle(), QString("New High Score!"));
        QCOMPARE(newhigh.size(), QSize(378, 67));
        // Equal limits are what make the window fixed; the size check alone would also pass for
        // one that can be resized.
        QCOMPARE(newhigh.minimumSize(), newhigh.maximumSize());
        QCOMPARE(newhigh.pos(), QPoint(200, 108));
        QCOMPARE(newhigh.Label1->pos(), QPoint(0, 0));
        // The label's width depends on the font, so only a lower bound is checked: 80 pixels, or
        // the size hint where that is larger.
        QVERIFY(newhigh.Label1->width() >= std::max(80, newhigh.Label1->sizeHint().width()));
        QCOMPARE(newhigh.Label1->text(), QString("Enter your name:"));
        QCOMPARE(newhigh.Nameentry->geometry(), QRect(0, 16, 377, 21));
        QCOMPARE(newhigh.Button1->geometry(), QRect(0, 40, 377, 25));
        QCOMPARE(newhigh.Button1->text(), QString("OK"));
        QVERIFY(newhigh.Button1->isDefault());
        // nextInFocusChain also returns widgets that Tab skips, so nothing at all may stand
        // between the field and the button.
        QCOMPARE(newhigh.Nameentry->nextInFocusChain(), newhigh.Button1);
        QCOMPARE(newhigh.font().family(), gameFont().family());
        QCOMPARE(newhigh.font().pixelSize(), 11);
    }

    void okReturnsTheTypedNameAndTheFieldHasTheFocusWhenItOpens()
    {
        TNewhigh newhigh;
        QWidget* focused = nullptr;
        auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
            // Read while the dialog is open, and typed into whichever widget it is, so a wrong
            // initial focus also loses the name.
            focused = QApplication::focusWidget();
            QTest::keyClicks(focused, "Ann");
            QTest::mouseClick(open.Button1, Qt::LeftButton);
        });
        QCOMPARE(newhigh.ask(), std::optional<QString>("Ann"));
        QCOMPARE(focused, newhigh.Nameentry);
    }

    void enterInTheFieldConfirmsTheName()
    {
        TNewhigh newhigh;
        auto watch = onNextModal<TNewhigh>([](TNewhigh& open) {
            QTest::keyClicks(open.Nameentry, "Bo");
            // Return goes to the field, not to the button, so the dialog itself has to turn it
            // into an OK.
            QTest::keyClick(open.Nameentry, Qt::Key_Return);
        });
        QCOMPARE(newhigh.ask(), std::optional<QString>("Bo"));
    }

    void theFieldTakesAtMostOneHundredCharacters()
    {
        TNewhigh newhigh;
        auto watch = onNextModal<TNewhigh>([](TNewhigh& open) {
            // 130 keys arrive one by one; the first 100 fill the field and the last 30 must be
            // dropped.
            QTest::keyClicks(open.Nameentry, QString(130, QChar('x')));
            open.Button1Click();
        });
        QCOMPARE(newhigh.ask()->size(), 100);
    }

    // Without a Cancel button the close box is the only other way out; it confirms nothing.
    void theCloseBoxConfirmsNothingAndTheFieldKeepsItsTextForNextTime()
    {
        // One dialog object serves both openings, because the kept text lives in its field; a
        // second TNewhigh would start without it.
        TNewhigh newhigh;
        auto watch = onNextModal<TNewhigh>([](TNewhigh& open) {
            QTest::keyClicks(open.Nameentry, "Cleo");
            open.close();
        });
        // nullopt keeps a closed dialog apart from an OK on an empty field, which would give an
        // empty string.
        QCOMPARE(newhigh.ask(), std::nullopt);

        QString shown;
        auto again = onNextModal<TNewhigh>([&](TNewhigh& open) {
            shown = open.Nameentry->text();
            QTest::keyClick(open.Nameentry, Qt::Key_Return);
        });
        QCOMPARE(newhigh.ask(), std::optional<QString>("Cleo"));
        QCOMPARE(shown, QString("Cleo"));
    }

    void escapeDoesNotCloseTheDialog()
    {
        TNewhigh newhigh;
        bool stillOpen = false;
        auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
            QTest::keyClick(open.Nameentry, Qt::Key_Escape);
            // Sampled straight after Escape, before the handler ends the dialog through OK;
            // without that OK ask() would not return.
            stillOpen = open.isVisible();
            open.Button1Click();
        });
        QVERIFY(newhigh.ask().has_value());
        QVERIFY(stillOpen);
    }

    // What the record cannot hold never gets into the field, whether typed, composed or pasted; the hint
    // says why, and goes at the next edit that is taken.
    void charactersTheNameCannotHoldAreRefusedWithAHint_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("field");  // after "Al" was typed and the input given
        QTest::newRow("typed Cyrillic") << "type" << QString::fromUtf8("Вася") << "Al";
        QTest::newRow("typed Western letters") << "type" << QString::fromUtf8("Zoë Œ€") << QString::fromUtf8("AlZoë Œ€");
        QTest::newRow("composed Chinese") << "compose" << QString::fromUtf8("李小龍") << "Al";
        // A paste is taken or refused as a whole: the spaces in this one would be allowed, yet
        // none of them reaches the field. Likewise "Bo\tb" leaves "Al", not "AlBob".
        QTest::newRow("pasted mixed") << "paste" << QString::fromUtf8("Вася 李小龍 😀") << "Al";
        QTest::newRow("pasted tab") << "paste" << "Bo\tb" << "Al";
        QTest::newRow("pasted newline") << "paste" << "Bo\nb" << "Al";
        // The literal is split because a hex escape takes in every hex digit that follows, so the
        // b would become part of it.
        QTest::newRow("pasted escape") << "paste" << "Bo\x1b" "b" << "Al";
        // Joined from QString parts, since a conversion from a plain literal would stop at the
        // NUL.
        QTest::newRow("pasted NUL") << "paste" << QString("Bo") + QChar(0) + "b" << "Al";
        QTest::newRow("pasted C1 control") << "paste" << QString("Bo") + QChar(0x81) << "Al";
        QTest::newRow("pasted fine") << "paste" << QString::fromUtf8("Ann-Marie ©") << QString::fromUtf8("AlAnn-Marie ©");
    }

    void charactersTheNameCannotHoldAreRefusedWithAHint()
    {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, field);
        // Derived from the expected field: an accepted input always adds something to "Al", so an
        // unchanged "Al" means a refusal.
        const bool refused = field == "Al";
        TNewhigh newhigh;
        bool hintBefore = true, hintAfter = false, hintAfterNextKey = true;
        auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
            QTest::keyClicks(open.Nameentry, "Al");
            hintBefore = open.Namehint->isVisible();
            if (how == "type") {
                for (const QChar c : input)  // as a keyboard of that language would send them
                    QTest::sendKeyEvent(QTest::Click, open.Nameentry, Qt::Key_unknown, QString(c), Qt::NoModifier);
            } else if (how == "compose") {
                // Text from an input method arrives as a commit string without key events, so a
                // filter on keys alone would miss it.
                QInputMethodEvent event;
                event.setCommitString(input);
                QApplication::sendEvent(open.Nameentry, &event);
            } else {
                QGuiApplication::clipboard()->setText(input);
                QTest::keyClick(open.Nameentry, Qt::Key_V, Qt::ControlModifier);
            }
            hintAfter = open.Namehint->isVisible();
            if (refused) QCOMPARE(open.Namehint->text(), QString(TNewhigh::Refusedhint));
            // "n" is a character the field takes, so this edit must hide the hint; it also ends up
            // in the result, "Al" becoming "Aln".
            QTest::keyClicks(open.Nameentry, "n");
            hintAfterNextKey = open.Namehint->isVisible();
            open.Button1Click();
        });
        QCOMPARE(newhigh.ask(), std::optional<QString>(field + "n"));
        QVERIFY(!hintBefore);
        QCOMPARE(hintAfter, refused);
        QVERIFY(!hintAfterNextKey);
    }

    // The score is stored even when the dialog is closed without OK, under the name confirmed last in
    // this run: empty at first, then whatever an earlier OK took.
    void theCloseBoxStoresTheScoreUnderTheNameConfirmedLast()
    {
        Prefsdata prefs{};
        Defaultprefs(prefs);
        FakeFrontend frontend;
        Random random;
        Game game(prefs, frontend, random);
        TNewhigh newhigh;
        frontend.nameEntry = [&]() -> std::optional<std::string> {
            if (auto name = newhigh.ask()) return name->toStdString();
            return std::nullopt;
        };
        // One round of play. Checkhighscore asks for the name through frontend.nameEntry, which
        // opens the dialog, so the watch has to be in place before that call and outlive it. The
        // scores rise from 60 to 70 to 80, so the newest entry is at place 1 each time.
        auto enter = [&](std::int32_t score, const char* typed, bool ok) {
            auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
                open.Nameentry->setText(typed);
                if (ok) open.Button1->click();
                else open.close();
            });
            game.state.Score = score;
            game.Checkhighscore(prefs.Arcadescores);
        };

        enter(60, "Dee", false);
        QCOMPARE(prefs.Arcadescores.place(1).name(), std::string_view(""));
        QCOMPARE(prefs.Arcadescores.place(1).Points, 60);
        enter(70, "Eve", true);
        QCOMPARE(prefs.Arcadescores.place(1).name(), std::string_view("Eve"));
        enter(80, "Fay", false);
        // The field holds "Fay" by now, but that name was not confirmed; the game's remembered
        // name and the field's text are separate.
        QCOMPARE(prefs.Arcadescores.place(1).name(), std::string_view("Eve"));
        QCOMPARE(prefs.Arcadescores.place(1).Points, 80);
        QCOMPARE(newhigh.Nameentry->text(), QString("Fay"));
    }
};

QTEST_MAIN(NewhighTest)
#include "newhigh_test.moc"
