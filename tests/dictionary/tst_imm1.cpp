/*
 * Follows the attached-picture window through its whole life. The first show() makes it, later
 * calls reuse it with a new picture and size, its button destroys it, and the next show() makes
 * another. In each round show() comes before setPicture(), which fills the window that is then
 * open.
 */
#include "dictionary/windows/imm1.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using dictionary::AttachedPictureWindow;

class TestImm1 : public QObject
{
    Q_OBJECT

private slots:
    void oneWindowUntilClosed();
};

void TestImm1::oneWindowUntilClosed()
{
    AttachedPictureWindow opener;
    QVERIFY(!opener.window());
    opener.show();
    // A QPointer turns null when its window is deleted, so the check after closing can tell a
    // deleted window from a hidden one.
    QPointer<dictionary::Imm1> first = opener.window();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->objectName(), QStringLiteral("imm1"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Immagine allegata"));

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    opener.setPicture(picture);
    auto *box = first->findChild<QLabel *>(QStringLiteral("Picture1"));
    QVERIFY(box);
    QCOMPARE(box->pixmap().size(), QSize(30, 20));
    QCOMPARE(box->geometry(), first->rect());
    auto *close = first->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Chiudi immagine"));
    QCOMPARE(close->geometry().bottomRight(), first->rect().bottomRight());

    // shown again: the same window, the picture replaced
    picture = QImage(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    opener.show();
    opener.setPicture(picture);
    QCOMPARE(opener.window(), first.data());
    QCOMPARE(box->pixmap().size(), QSize(40, 10));

    // the window fits its picture, with room for its button at least
    QCOMPARE(first->size(), QSize(40, 10).expandedTo(close->size()));
    picture = QImage(320, 240, QImage::Format_RGB32);
    opener.setPicture(picture);
    // Larger than the button both ways, so the window takes exactly the picture's size.
    QCOMPARE(first->size(), QSize(320, 240));
    QCOMPARE(box->geometry(), first->rect());
    QCOMPARE(close->geometry().bottomRight(), first->rect().bottomRight());

    // "Chiudi immagine" unloads it; the next picture makes a new window
    QTest::mouseClick(close, Qt::LeftButton);
    // Deferred deletions wait for an event loop, which does not run here; without this call the
    // window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!opener.window());
    opener.show();
    QVERIFY(opener.window());
    // The 320 by 240 picture went with the old window and is not carried over.
    QVERIFY(opener.window()->findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().isNull());
}

QTEST_MAIN(TestImm1)
#include "tst_imm1.moc"
