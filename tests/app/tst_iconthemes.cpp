// Which icon themes answer: the choice when no platform theme names one, the
// desktop's own setting, and type icons for files and launchers afterwards.

#include "app/iconthemes.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>
#include <QtTest>

using namespace zv;

// Tests the decision first as a table of inputs, then through settings files written to the config
// folder, and last through real icons drawn after setup(). Qt Test runs the slots in declaration
// order in one process, so the settings files must be gone before the last slot, which expects
// breeze.
class IconThemesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
    void configuredTheme();
    void everyTypeHasAnIcon();
};

void IconThemesTest::choose_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("fallback");
    const QStringList all{"breeze", "Adwaita", "Papirus"};
    QTest::newRow("the desktop's choice") << "hicolor" << "Papirus" << all << "Papirus" << "breeze";
    QTest::newRow("no platform theme at all") << "" << "Papirus" << all << "Papirus" << "breeze";
    // Oxygen is missing from the installed list, so the configured name is passed over and breeze
    // takes both places.
    QTest::newRow("a choice that is not installed") << "hicolor" << "Oxygen" << all << "breeze"
                                                    << "breeze";
    QTest::newRow("nothing chosen") << "hicolor" << "" << all << "breeze" << "breeze";
    // Adwaita is second in line: it serves as theme and fallback only because breeze is absent
    // here.
    QTest::newRow("Adwaita without breeze") << "hicolor" << "" << QStringList{"Adwaita"}
                                            << "Adwaita" << "Adwaita";
    // With no candidate installed the current name is handed back unchanged and the fallback stays
    // empty.
    QTest::newRow("nothing installed") << "hicolor" << "Papirus" << QStringList{} << "hicolor" << "";
    // Only an empty name or hicolor counts as unanswered in these rows; Papirus is kept whatever
    // is configured.
    QTest::newRow("a platform theme's answer stays") << "Papirus" << "Oxygen" << all << "Papirus"
                                                     << "breeze";
}

void IconThemesTest::choose()
{
    QFETCH(QString, current);
    QFETCH(QString, configured);
    QFETCH(QStringList, installed);
    QFETCH(QString, theme);
    QFETCH(QString, fallback);
    // The lookup is a callback, so each row decides what counts as installed, not the machine
    // running the test.
    const iconthemes::Choice choice = iconthemes::choose(
        current, configured, [&installed](const QString& name) { return installed.contains(name); });
    QCOMPARE(choice.theme, theme);
    QCOMPARE(choice.fallback, fallback);
}

void IconThemesTest::configuredTheme()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(config + QStringLiteral("/gtk-3.0"));
    // This must come before either file is written: with no setting the answer is an empty string.
    QCOMPARE(iconthemes::configuredTheme(), QString());

    QFile gtk(config + QStringLiteral("/gtk-3.0/settings.ini"));
    QVERIFY(gtk.open(QIODevice::WriteOnly));
    gtk.write("[Settings]\ngtk-icon-theme-name=Adwaita\n");
    gtk.close();
    QCOMPARE(iconthemes::configuredTheme(), QStringLiteral("Adwaita"));

    // KDE's own setting comes first, as in KDE applications.
    QFile kde(config + QStringLiteral("/kdeglobals"));
    // The GTK file is still in place, so this answer proves precedence and not just that the file
    // is read.
    QVERIFY(kde.open(QIODevice::WriteOnly));
    kde.write("[Icons]\nTheme=breeze-dark\n");
    kde.close();
    QCOMPARE(iconthemes::configuredTheme(), QStringLiteral("breeze-dark"));
    QFile::remove(kde.fileName());
    QFile::remove(gtk.fileName());
}

void IconThemesTest::everyTypeHasAnIcon()
{
    QVERIFY(iconthemes::svgIconsAvailable());
    iconthemes::setup();
    QCOMPARE(QIcon::themeName(), QStringLiteral("breeze"));
    for (const char* name : {"text-plain", "application-pdf", "folder", "image-png", "audio-mpeg",
                             "application-zip", "utilities-terminal", "emblem-symbolic-link"}) {
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        QVERIFY2(!icon.isNull(), name);
        const QImage image = icon.pixmap(48).toImage();
        QVERIFY2(!image.isNull(), name);
        // An icon and its image can be non-null yet fully transparent, so visible pixels are
        // counted: over 100 of the 2304 in a 48 by 48 image.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
        QVERIFY2(drawn > 100, name);
    }
}

QTEST_MAIN(IconThemesTest)
#include "tst_iconthemes.moc"
