// Detection of the running desktop and the behaviour of a desktop that the
// program does not recognise.

#include "desktop/nativedesktop.h"

#include <QJsonObject>
#include <QtTest>

using namespace zv;

class NativeDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownDesktopDoesNothing_data();
    void unknownDesktopDoesNothing();
};

void NativeDesktopTest::unknownDesktopDoesNothing_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("unknown") << QByteArray("Hyprland");
    QTest::newRow("look-alike") << QByteArray("KDE-Plasma");
}

void NativeDesktopTest::unknownDesktopDoesNothing()
{
    QFETCH(QByteArray, value);
    if (value.isNull())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", value);

    const std::unique_ptr<NativeDesktop> native = NativeDesktop::detect();
    QVERIFY(native);
    QCOMPARE(native->id(), QStringLiteral("none"));
    QVERIFY(native->displayName().isEmpty());
    QCOMPARE(native->state(), 0);
    QVERIFY(!native->canChangeAutomatically());

    // Nothing is hidden or restored, and a backup handed in stays as it was.
    QJsonObject backup{{QStringLiteral("plasma"), QJsonObject{}}};
    const QJsonObject before = backup;
    QString error = QStringLiteral("untouched");
    QVERIFY(!native->hide(&backup, &error));
    QVERIFY(!native->restore(backup, nullptr));
    QCOMPARE(backup, before);
    QVERIFY(!native->hiddenByZelvaneSignature());
    QVERIFY(native->wallpapers().isEmpty());
    QVERIFY(native->desktopWidgets().isEmpty());
    QCOMPARE(native->panelEdges(QRect(0, 0, 1920, 1080)), Qt::Edges());
    QVERIFY(native->primaryActions(QRect()).isEmpty());
    QVERIFY(native->desktopActions(QRect()).isEmpty());
    QVERIFY(!native->hasNativeMenu());
    QVERIFY(!native->hasWallpaperSettings());
}

QTEST_GUILESS_MAIN(NativeDesktopTest)
#include "tst_nativedesktop.moc"
