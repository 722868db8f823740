#pragma once

// Runs a Qt Test object on the offscreen platform with two screens side by
// side: 1280x800 at the left, 1024x768 at its right, the left one primary.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

template <typename Test>
int execOnTwoScreens(int argc, char** argv, const QString& left, const QString& right)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QString screens = QStringLiteral(R"({"screens": [
        {"name": "%1", "x": 0, "y": 0, "width": 1280, "height": 800,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "%2", "x": 1280, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                .arg(left, right);
    file.write(screens.toUtf8());
    file.close();
    const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(config);
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
