// SPDX-License-Identifier: GPL-3.0-or-later
// Every language in its place: each dialog's texts inside their controls and the controls inside the dialog,
// each panel line inside the panel and clear of the next block's tile, at the screen's scale; and in the
// pseudo-language, whose every text is longer and bracketed, no text of ours left untranslated anywhere a
// player looks or listens: menus, dialogs, boxes, the panel, the accessibility tree.
#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "accessibleboard.h"
#include "announcer.h"
#include "drawscreen.h"
#include "game.h"
#include "gyrellhigh.h"
#include "gyrellprefs.h"
#include "helpdialog.h"
#include "languages.h"
#include "mainpic.h"
#include "say.h"
#include "scale.h"
#include "windowfixture.h"

using namespace gyrell;

namespace {

bool bracketed(const QString& text) { return text.contains(u'[') && text.contains(u']'); }

// Where a control's text does not fit, or the control lies outside its parent: empty when all fit. Looked at
// shown, as a player sees it, when every control has been laid out.
QStringList misfits(QWidget& dialog)
{
    dialog.show();
    QCoreApplication::processEvents();
    const auto hide = qScopeGuard([&dialog] { dialog.hide(); });
    QStringList out;
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        if (w->isWindow() || !parent) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!QRect(QPoint(), parent->size()).contains(w->geometry()))
            out << QStringLiteral("%1 lies outside its parent").arg(name);
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->pixmap().isNull() && !label->text().isEmpty()) {
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits) out << QStringLiteral("%1 clips \"%2\"").arg(name, label->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
                out << QStringLiteral("%1 clips its title \"%2\"").arg(name, group->title());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty()) {
            if (button->sizeHint().width() > button->width())
                out << QStringLiteral("%1 clips \"%2\"").arg(name, button->text());
        }
    }
    return out;
}

// Texts a control shows that did not come through the catalogue.
QStringList untranslated(const QWidget& dialog)
{
    QStringList out;
    if (!bracketed(dialog.windowTitle())) out << dialog.windowTitle();
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w)) text = group->title();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
        if (!text.isEmpty() && !bracketed(text)) out << text;
    }
    return out;
}

}  // namespace

class FitTest : public gyrell::testing::Windowfixture {
    Q_OBJECT

    void speak(const std::string& code)
    {
        QVERIFY2(translations().use(code), code.c_str());
        QCoreApplication::processEvents();
    }

    QList<QWidget*> dialogs() const
    {
        return {form_->findChild<TPreferencesdialog*>(), form_->findChild<THelpdialog*>(), form_->findChild<TNewhigh*>()};
    }

    // The panel at a scale with the widest numbers a game shows, in both styles and with a bonus line up.
    void checkPanel(double factor, const char* language)
    {
        const Scale scale(factor);
        for (const bool strategic : {false, true}) {
            Prefsdata prefs = form_->prefs();
            prefs.Style = strategic ? 1 : 0;
            Gamestate state = form_->game().state;
            state.Score = 99999;
            state.Countdown = 99999;
            state.Blocksleft = 999;
            state.Level = 99;
            state.Target = 5;
            state.Messagetext = say("Game", "%n point bonus for blocks remaining!", nullptr, 999);
            state.Messagetimer = 5;
            Playfield field(scale);
            field.Drawscreen(form_->game().grid, state, prefs);
            const QImage picture = field.image();
            const int cell = scale.cell();
            for (int line = 0; line <= Messageline; ++line) {
                const int top = scale.panelLineTop(line);
                // Past a line's end only the queue's column may show, and beside the caption the next block.
                const int from = line == 1 ? scale.nextTile().x() - cell / 4 : scale.queueLeft();
                const int to = line == 1 ? scale.nextTile().x() : line == Messageline ? scale.messageRight() : scale.textRight();
                for (int y = top; y < top + scale.bandHeight(); ++y)
                    for (int x = from; x < to; ++x) {
                        if (strategic && line != 1 && x >= scale.queueLeft()) continue;  // the queue's tiles
                        QVERIFY2(qGray(picture.pixel(x, y)) < 40,
                                 qPrintable(QStringLiteral("%1, %2×, %3 style: line %4 runs to x %5")
                                                .arg(QLatin1String(language)).arg(factor)
                                                .arg(strategic ? QStringLiteral("strategic") : QStringLiteral("arcade"))
                                                .arg(line).arg(x)));
                    }
            }
        }
    }

private slots:
    void init() { makeFolder(); }
    void cleanup()
    {
        translations().use("en");
        removeFolder();
    }

    void everyLanguageFitsItsDialogsAndThePanel()
    {
        startWindow();
        const double ratio = form_->mainpic().devicePixelRatioF();
        for (const Language& language : Languages) {
            // English is the source, laid out as it always was.
            if (language.code == std::string_view("en")) continue;
            speak(language.code);
            for (QWidget* dialog : dialogs()) {
                const QStringList bad = misfits(*dialog);
                QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language.code), bad.join(u'\n'))));
            }
            checkPanel(ratio, language.code);
            // GYRELL_FIT_REPORT=1 lists the sizes each language gives the dialogs.
            if (qEnvironmentVariableIsSet("GYRELL_FIT_REPORT"))
                for (QWidget* dialog : dialogs())
                    qInfo("%s %s %dx%d", language.code, dialog->metaObject()->className(), dialog->width(), dialog->height());
        }
    }

    void englishKeepsItsSizes()
    {
        startWindow();
        const QSize sizes[] = {{359, 245}, {647, 262}, {378, 67}};
        speak("de");
        speak("en");
        for (int i = 0; i < 3; ++i) QCOMPARE(dialogs()[i]->size(), sizes[i]);
        QCOMPARE(dialogs()[0]->windowTitle(), QStringLiteral("Preferences"));
    }

    void theLanguageMenuSwitchesAtOnceAndKeepsTheChoice()
    {
        startWindow();
        // Past the splash: the first tick's drawing.
        form_->drawScreen(form_->game().grid, form_->game().state);
        const QImage english = form_->mainpic().picture();
        auto* german = form_->findChild<QAction*>(QStringLiteral("Language_de"));
        auto* system = form_->findChild<QAction*>(QStringLiteral("Language_system"));
        QVERIFY(german && system);
        QVERIFY(system->isChecked());
        german->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(form_->menuBar()->actions().first()->text(), QStringLiteral("&Spiel"));
        QCOMPARE(dialogs()[0]->windowTitle(), QStringLiteral("Einstellungen"));
        // The panel is worded anew at once, not at the next tick: the game holds still here.
        QVERIFY(form_->mainpic().picture() != english);
        QFile kept(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/gyrell/view.ini"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("\nlanguage=de\n"));
        kept.close();
        system->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(form_->menuBar()->actions().first()->text(), QStringLiteral("&Game"));
        QCOMPARE(form_->mainpic().picture(), english);
        QCOMPARE(dialogs()[0]->size(), QSize(359, 245));
    }

    void thePseudoLanguageReachesEveryTextAndFits()
    {
        startWindow();
        speak(std::string(Pseudolanguage));
        // Menus: every item but the languages, which are named in themselves.
        for (QAction* menu : form_->menuBar()->actions()) {
            QVERIFY2(bracketed(menu->text()), qPrintable(menu->text()));
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator()) continue;
                QVERIFY2(bracketed(item->text()), qPrintable(item->text()));
                if (item->menu())
                    QVERIFY2(bracketed(item->menu()->actions().first()->text()), "System default");
            }
        }
        QVERIFY(bracketed(form_->windowTitle()));
        for (QWidget* dialog : dialogs()) {
            const QStringList english = untranslated(*dialog);
            QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
            const QStringList bad = misfits(*dialog);
            QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
        }
        QVERIFY(bracketed(dialogs()[1]->accessibleDescription()));
        // The key list: its title, headings and what each key does (the keys themselves are the keys' names).
        form_->findChild<QAction*>(QStringLiteral("Keys"))->trigger();
        QCoreApplication::processEvents();
        auto* keys = form_->findChild<QDialog*>(QStringLiteral("Keywindow"));
        QVERIFY(keys);
        QVERIFY(bracketed(keys->windowTitle()));
        auto* list = keys->findChild<QTreeWidget*>(QStringLiteral("Keylist"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* head = list->topLevelItem(i);
            QVERIFY2(bracketed(head->text(0)), qPrintable(head->text(0)));
            for (int j = 0; j < head->childCount(); ++j)
                QVERIFY2(bracketed(head->child(j)->text(1)), qPrintable(head->child(j)->text(1)));
        }
        keys->close();
        checkPanel(form_->mainpic().devicePixelRatioF(), "pseudo");

        // Qt's own words: a box's buttons and the name field's menu.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
        for (QAbstractButton* button : box.buttons()) QVERIFY2(bracketed(button->text()), qPrintable(button->text()));
        auto* name = dialogs()[2]->findChild<QLineEdit*>();
        QVERIFY(name);
        const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
        for (QAction* item : menu->actions())
            if (!item->isSeparator()) QVERIFY2(bracketed(item->text()), qPrintable(item->text()));

        // The boxes' texts, the words and the accessibility tree.
        for (const char* text : {Text::Gameover, Text::Newgamequestion})
            QVERIFY2(bracketed(QString::fromStdString(say("Game", text))), text);
        QVERIFY(bracketed(QString::fromStdString(describeTick(form_->game().report(), form_->game().state,
                                                              form_->prefs(), 16).empty()
                                                     ? statusSummary(form_->game().state, form_->prefs(), 16)
                                                     : describeTick(form_->game().report(), form_->game().state,
                                                                    form_->prefs(), 16).front().text)));
        QVERIFY(bracketed(QString::fromStdString(shotPreview(form_->game().grid, form_->game().state, form_->prefs(),
                                                             Cellpos{0, 5}))));
        QVERIFY(bracketed(QString::fromStdString(launcherName(Cellpos{0, 5}))));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&form_->mainpic());
        QVERIFY(field);
        QVERIFY2(bracketed(field->text(QAccessible::Name)), qPrintable(field->text(QAccessible::Name)));
        QVERIFY(bracketed(field->text(QAccessible::Description)));
        for (int i = 0; i < field->childCount(); ++i) {
            QAccessibleInterface* part = field->child(i);
            const QString name = part->text(QAccessible::Name);
            if (!name.isEmpty()) QVERIFY2(bracketed(name), qPrintable(name));
        }
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
