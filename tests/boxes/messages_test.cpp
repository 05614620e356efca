// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes are wide enough for their caption, however short their text.
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include "messages.h"
#include "modaldriver.h"

using namespace gyrell;
using testing::onNextModal;

namespace {

// The caption in the title-bar font, and room beside it for the window icon and three title-bar buttons.
int captionNeeds(const QString& caption)
{
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 100;
}

}  // namespace

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void aBoxWithAShortTextStillShowsItsWholeCaption_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("error") << 0;
        QTest::newRow("information") << 1;
        QTest::newRow("question") << 2;
    }

    void aBoxWithAShortTextStillShowsItsWholeCaption()
    {
        QFETCH(int, kind);
        int width = 0;
        QString caption;
        auto watch = onNextModal<QMessageBox>([&](QMessageBox& box) {
            width = box.width();
            caption = box.windowTitle();
            box.done(0);
        });
        switch (kind) {
        case 0: showError(nullptr, QStringLiteral("Disk full")); break;
        case 1: showInformation(nullptr, QStringLiteral("OK")); break;
        default: askYesNo(nullptr, QStringLiteral("Quit?")); break;
        }
        QCOMPARE(caption, QStringLiteral("The Gyrell"));
        QVERIFY2(width >= captionNeeds(caption), qPrintable(QStringLiteral("%1 pixels wide").arg(width)));
    }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
