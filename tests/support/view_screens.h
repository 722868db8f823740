#pragma once

// Runs a Qt Test object on the offscreen platform with a layout of several
// screens, given as the platform's JSON screen list.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

template <typename Test>
int execOnScreens(int argc, char** argv, const QByteArray& screens)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(screens);
    file.close();
    const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(config);
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
