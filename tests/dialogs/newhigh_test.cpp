// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry: its layout, the field that keeps its text within 100 characters and the slot's 120 bytes,
// focus, Enter, the close box, and the characters it refuses.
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

// Puts the name dialog through typing, pasting, composing, confirming and closing, and checks both
// the field and the result of ask(). Apart from the layout test, each test hands onNextModal a
// callback before it calls ask(), because the callback has to act while the dialog is open and
// ask() is still waiting. The callback must also end the dialog, or ask() would not return. The
// result is the text after OK and nullopt after the close box. The last test connects the dialog
// to a Game through the fake front end and follows the name into the score table.
class NewhighTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogHasItsTitleSizePlaceAndControls()
    {
        TNewhigh newhigh;
        QCOMPARE(newhigh.windowTitle(), QString("New High Score!"));
        QCOMPARE(newhigh.size(), QSize(378, 67));
        QCOMPARE(newhigh.minimumSize(), newhigh.maximumSize());
        QCOMPARE(newhigh.pos(), QPoint(200, 108));
        QCOMPARE(newhigh.Label1->pos(), QPoint(0, 0));
        // The label is at least 80 pixels wide and grows with its text: a size hint of 95 demands
        // 95, while one of 70 still demands 80.
        QVERIFY(newhigh.Label1->width() >= std::max(80, newhigh.Label1->sizeHint().width()));
        QCOMPARE(newhigh.Label1->text(), QString("Enter your name:"));
        QCOMPARE(newhigh.Nameentry->geometry(), QRect(0, 16, 377, 21));
        QCOMPARE(newhigh.Button1->geometry(), QRect(0, 40, 377, 25));
        QCOMPARE(newhigh.Button1->text(), QString("OK"));
        QVERIFY(newhigh.Button1->isDefault());
        // Tab leads from the field straight to the OK button.
        QCOMPARE(newhigh.Nameentry->nextInFocusChain(), newhigh.Button1);
        QCOMPARE(newhigh.font().family(), gameFont().family());
        QCOMPARE(newhigh.font().pixelSize(), 11);
    }

    void okReturnsTheTypedNameAndTheFieldHasTheFocusWhenItOpens()
    {
        TNewhigh newhigh;
        QWidget* focused = nullptr;
        auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
            // The keys go to whatever widget has the focus, not to the field by name, so the test
            // fails if the dialog opens with the focus elsewhere.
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
            // Return is pressed in the field while the button lacks the focus, so it has to reach
            // OK as the dialog's default button.
            QTest::keyClicks(open.Nameentry, "Bo");
            QTest::keyClick(open.Nameentry, Qt::Key_Return);
        });
        QCOMPARE(newhigh.ask(), std::optional<QString>("Bo"));
    }

    void theFieldTakesAtMostOneHundredCharacters()
    {
        TNewhigh newhigh;
        auto watch = onNextModal<TNewhigh>([](TNewhigh& open) {
            // 130 plain letters take 130 bytes, but the limit of 100 characters is met first, at
            // 100 bytes.
            QTest::keyClicks(open.Nameentry, QString(130, QChar('x')));
            open.Button1Click();
        });
        QCOMPARE(newhigh.ask()->size(), 100);
    }

    // The slot holds 120 bytes of UTF-8 and the field 100 UTF-16 units: what is pasted is cut at the last
    // whole character that fits, so a letter with its accent, an emoji or a family of emoji stays whole or
    // goes. Inserted in the middle, only the insertion is cut.
    void whatIsPastedIsCutAtTheLastWholeCharacterThatFits_data()
    {
        // The field starts as before with the cursor at the given position, then pasted goes in,
        // and field is what must remain.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("field");
        const QString d = QString::fromUtf8("Д");
        // The letter takes 2 bytes in UTF-8, so 70 of them need 140 and 60 fill the 120 exactly.
        QTest::newRow("Cyrillic past 120 bytes") << "" << 0 << d.repeated(70) << d.repeated(60);
        // 59 letters use 118 bytes and the emoji needs 4, which makes 122, so it is dropped whole.
        // In the next row the bytes would fit, but 99 units plus a surrogate pair make 101.
        QTest::newRow("an emoji past 120 bytes") << d.repeated(59) << 59 << QString::fromUtf8("🎮") << d.repeated(59);
        QTest::newRow("an emoji past 100 units") << QString(99, 'a') << 99 << QString::fromUtf8("🎮") << QString(99, 'a');
        // The e takes 1 byte and its accent 2, so 118 + 3 = 121. The bare e would fit at 119, but
        // a letter without its accent is not what was pasted, so both go.
        QTest::newRow("an accent as a combining mark") << d.repeated(59) << 59 << QString::fromUtf8("e\u0301")
                                                       << d.repeated(59);
        // Two emoji of 2 units each and a joiner of 1 make 103 units with the 98 letters. The
        // first emoji alone would fit at exactly 100, but it is only part of one visible
        // character.
        QTest::newRow("a family of emoji") << QString(98, 'a') << 98
                                           << QString::fromUtf8("\U0001F469\u200D\U0001F467") << QString(98, 'a');
        // The text already there takes 2 + 100 + 2 = 104 bytes, which leaves 16. Each Chinese
        // character takes 3, so five go in and the sixth is cut, while the "Bo" at the end is
        // untouched.
        QTest::newRow("Chinese into the middle") << "Al" + d.repeated(50) + "Bo" << 2 << QString::fromUtf8("李小龍李小龍")
                                                 << QString::fromUtf8("Al李小龍李小") + d.repeated(50) + "Bo";
        // The first emoji brings the field to exactly 100 units and stays; the second is dropped.
        QTest::newRow("whole emoji that fit") << QString(98, 'a') << 98 << QString::fromUtf8("🎮🎮")
                                              << QString(98, 'a') + QString::fromUtf8("🎮");
    }

    void whatIsPastedIsCutAtTheLastWholeCharacterThatFits()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, field);
        TNewhigh newhigh;
        auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
            open.Nameentry->setText(before);
            open.Nameentry->setCursorPosition(cursor);
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(open.Nameentry, Qt::Key_V, Qt::ControlModifier);
            // Cutting a paste that is too long is not a refusal, so the hint stays hidden.
            QVERIFY(!open.Namehint->isVisible());
            open.Button1Click();
        });
        const QString name = *newhigh.ask();
        QCOMPARE(name, field);
        QVERIFY(name.toUtf8().size() <= 120 && name.size() <= 100);
        // Half a surrogate pair can't be encoded in UTF-8 and would come back as a replacement
        // character, so the round trip would differ.
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);  // no half of a surrogate pair
    }

    // Without a Cancel button the close box is the only other way out; it confirms nothing.
    void theCloseBoxConfirmsNothingAndTheFieldKeepsItsTextForNextTime()
    {
        TNewhigh newhigh;
        auto watch = onNextModal<TNewhigh>([](TNewhigh& open) {
            QTest::keyClicks(open.Nameentry, "Cleo");
            open.close();
        });
        // nullopt is distinct from an empty name, which is what OK on an empty field would give.
        QCOMPARE(newhigh.ask(), std::nullopt);

        QString shown;
        auto again = onNextModal<TNewhigh>([&](TNewhigh& open) {
            // Read before any key is sent, so this is the text the field had when it opened the
            // second time. The same dialog object is asked twice for that reason.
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
            stillOpen = open.isVisible();
            // Escape is expected to leave the dialog open, so the callback still has to confirm it
            // for ask() to return.
            open.Button1Click();
        });
        QVERIFY(newhigh.ask().has_value());
        QVERIFY(stillOpen);
    }

    // A name in any script gets into the field; a control character never does, whether typed, composed or
    // pasted; the hint says why, and goes at the next edit that is taken.
    void charactersTheNameCannotHoldAreRefusedWithAHint_data()
    {
        // The how column picks the route into the field, since keys, input methods and the
        // clipboard arrive as different events.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("field");  // after "Al" was typed and the input given
        QTest::newRow("typed Cyrillic") << "type" << QString::fromUtf8("Вася") << QString::fromUtf8("AlВася");
        QTest::newRow("typed Western letters") << "type" << QString::fromUtf8("Zoë Œ€") << QString::fromUtf8("AlZoë Œ€");
        QTest::newRow("composed Chinese") << "compose" << QString::fromUtf8("李小龍") << QString::fromUtf8("Al李小龍");
        QTest::newRow("pasted mixed") << "paste" << QString::fromUtf8("Вася 李小龍 😀") << QString::fromUtf8("AlВася 李小龍 😀");
        QTest::newRow("typed Turkish") << "type" << QString::fromUtf8("İsmail Çağrı") << QString::fromUtf8("Alİsmail Çağrı");
        QTest::newRow("pasted control among Greek") << "paste" << QString::fromUtf8("Ελ\u0007ένη") << "Al";
        // One bad character refuses the whole paste: the field stays at "Al" and does not become
        // "AlBob".
        QTest::newRow("pasted tab") << "paste" << "Bo\tb" << "Al";
        QTest::newRow("pasted newline") << "paste" << "Bo\nb" << "Al";
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // b would become part of the number.
        QTest::newRow("pasted escape") << "paste" << "Bo\x1b" "b" << "Al";
        // Built from pieces because a plain C string would end at the NUL.
        QTest::newRow("pasted NUL") << "paste" << QString("Bo") + QChar(0) + "b" << "Al";
        QTest::newRow("pasted C1 control") << "paste" << QString("Bo") + QChar(0x81) << "Al";
        QTest::newRow("pasted fine") << "paste" << QString::fromUtf8("Ann-Marie ©") << QString::fromUtf8("AlAnn-Marie ©");
    }

    void charactersTheNameCannotHoldAreRefusedWithAHint()
    {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, field);
        // An unchanged "Al" in the expected column marks a refused row, so a row whose input is
        // accepted must expect something longer.
        const bool refused = field == "Al";
        TNewhigh newhigh;
        // The first and last flags start at true, the value the checks below reject, so a callback
        // that never ran can't pass.
        bool hintBefore = true, hintAfter = false, hintAfterNextKey = true;
        auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
            QTest::keyClicks(open.Nameentry, "Al");
            hintBefore = open.Namehint->isVisible();
            if (how == "type") {
                // Sends one UTF-16 unit per key event, which suits the typed rows because none of
                // their characters needs a surrogate pair. The emoji row is pasted instead.
                for (const QChar c : input)  // as a keyboard of that language would send them
                    QTest::sendKeyEvent(QTest::Click, open.Nameentry, Qt::Key_unknown, QString(c), Qt::NoModifier);
            } else if (how == "compose") {
                // An input method delivers its finished text in one commit event without key
                // presses, so a filter on keys alone would not see it.
                QInputMethodEvent event;
                event.setCommitString(input);
                QApplication::sendEvent(open.Nameentry, &event);
            } else {
                QGuiApplication::clipboard()->setText(input);
                QTest::keyClick(open.Nameentry, Qt::Key_V, Qt::ControlModifier);
            }
            hintAfter = open.Namehint->isVisible();
            if (refused) QCOMPARE(open.Namehint->text(), QString(TNewhigh::Refusedhint));
            // One more accepted letter must clear the hint and land after the text, so a refused
            // row ends as "Aln".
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
        // Passes the dialog's answer on to the game, with nullopt kept as nullopt so that the game
        // can tell a closed dialog from a confirmed name. All three entries below use the same
        // dialog.
        frontend.nameEntry = [&]() -> std::optional<std::string> {
            if (auto name = newhigh.ask()) return name->toStdString();
            return std::nullopt;
        };
        // Plays one finished game: the watch is set first, because Checkhighscore opens the dialog
        // through nameEntry and returns only after it is closed.
        auto enter = [&](std::int32_t score, const char* typed, bool ok) {
            auto watch = onNextModal<TNewhigh>([&](TNewhigh& open) {
                open.Nameentry->setText(typed);
                if (ok) open.Button1->click();
                else open.close();
            });
            game.state.Score = score;
            game.Checkhighscore(prefs.Arcadescores);
        };

        // The scores rise from 60 to 80 so that each new one takes first place and can be read
        // from there. Nothing has been confirmed yet, so "Dee" is not used and the name is empty.
        enter(60, "Dee", false);
        QCOMPARE(prefs.Arcadescores.place(1).name(), std::string_view(""));
        QCOMPARE(prefs.Arcadescores.place(1).Points, 60);
        enter(70, "Eve", true);
        QCOMPARE(prefs.Arcadescores.place(1).name(), std::string_view("Eve"));
        // The name stored with 80 is "Eve", confirmed with 70, and not the "Fay" left in the field
        // when the dialog was closed.
        enter(80, "Fay", false);
        QCOMPARE(prefs.Arcadescores.place(1).name(), std::string_view("Eve"));
        QCOMPARE(prefs.Arcadescores.place(1).Points, 80);
        // The field keeps its unconfirmed text, which shows that it and the name confirmed last
        // are held separately.
        QCOMPARE(newhigh.Nameentry->text(), QString("Fay"));
    }
};

// Each test builds its own dialog, so no typed text carries over between tests. The clipboard does
// outlive a test, which is why each paste sets it first.
QTEST_MAIN(NewhighTest)
#include "newhigh_test.moc"
