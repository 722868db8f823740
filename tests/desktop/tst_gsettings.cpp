// Single GSettings keys and the shortcut-like keys, against the real schemas of
// the system with a keyfile backend in the temporary HOME.

#include "desktop/gsettings.h"

#include "support/desktop_gsettings.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Checks the gsettings functions at two levels: single keys read and written by schema and name,
// then the shortcut list put together from many schemas. The cases share one keyfile in the
// temporary HOME and lean on their order: the backend is chosen first, the absent keys are tried
// while nothing has been written, and the writing cases follow. Some values are read back with the
// gsettings tool as well, so a getter and setter that agree just with each other would not pass.
const QString kBackground = QStringLiteral("org.gnome.desktop.background");
const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kWm = QStringLiteral("org.gnome.desktop.wm.keybindings");
const QString kMediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kCustom = kMediaKeys + QStringLiteral(".custom-keybinding");
const QString kCustomPath =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");

// GLib's keyfile backend stores its values at this path, so the file's existence tells whether a
// write got through.
QString keyfile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/glib-2.0/settings/keyfile");
}

// Compares schema and key together, because one key name can occur in several schemas. No match
// gives an empty optional, which the cases use to check that a shortcut is not listed.
std::optional<gsettings::Keybinding> find(const QList<gsettings::Keybinding>& all,
                                          const QString& schema, const QString& key)
{
    for (const gsettings::Keybinding& k : all) {
        if (k.schema == schema && k.key == key)
            return k;
    }
    return std::nullopt;
}

} // namespace

class GSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void missingIsEmpty();
    void writesReachTheBackend();
    void keybindings();
};

void GSettingsTest::initTestCase()
{
    // GLib picks its default backend once per process, so this must come before the first key is
    // read.
    useKeyfileBackend();
}

void GSettingsTest::missingIsEmpty()
{
    QVERIFY(gsettings::schemaHasKey(kBackground, "picture-uri"));
    QVERIFY(!gsettings::schemaHasKey(kBackground, "no-such-key"));
    QVERIFY(!gsettings::schemaHasKey("org.example.absent", "x"));
    // Absent is no value, not false.
    QCOMPARE(gsettings::getBool(kBackground, "no-such-key"), std::nullopt);
    QCOMPARE(gsettings::getString("org.example.absent", "x"), std::nullopt);
    QCOMPARE(gsettings::getStringList(kWm, "no-such-key"), std::nullopt);
    // A key of another type, or a schema that needs a path, is not opened.
    QCOMPARE(gsettings::getString(kInterface, "clock-show-seconds"), std::nullopt);
    QCOMPARE(gsettings::getString(kCustom, "binding"), std::nullopt);
    QVERIFY(!gsettings::setBool(kBackground, "picture-uri", true));
    QVERIFY(!gsettings::setString("org.example.absent", "x", "y"));
    // Holds just while no case has written yet, so this slot must stay ahead of
    // writesReachTheBackend.
    QVERIFY(!QFile::exists(keyfile()));
}

void GSettingsTest::writesReachTheBackend()
{
    QVERIFY(gsettings::setString(kBackground, "picture-uri", "file:///tmp/ñandú.png"));
    QCOMPARE(gsettings::getString(kBackground, "picture-uri"), "file:///tmp/ñandú.png");
    // The tool prints GVariant text: strings in single quotes, booleans bare.
    QCOMPARE(gsettingsTool(kBackground, "picture-uri"), "'file:///tmp/ñandú.png'");

    QCOMPARE(gsettings::getBool(kInterface, "clock-show-seconds"), false);
    QVERIFY(gsettings::setBool(kInterface, "clock-show-seconds", true));
    QCOMPARE(gsettings::getBool(kInterface, "clock-show-seconds"), true);
    QCOMPARE(gsettingsTool(kInterface, "clock-show-seconds"), "true");

    // No case has written this key yet, so the schema's default comes back.
    QCOMPARE(gsettings::getStringList(kWm, "minimize"), QStringList{"<Super>h"});
}

void GSettingsTest::keybindings()
{
    // With blank entries alone "close" drops out of the list, while "minimize" stays with
    // "<Super>m" and loses its empty entry.
    QVERIFY(setStringList(kWm, "close", {"", " "}));
    QVERIFY(setStringList(kWm, "minimize", {"<Super>m", ""}));
    QList<gsettings::Keybinding> all = gsettings::keybindings();
    QVERIFY(!find(all, kWm, "close"));
    const auto minimize = find(all, kWm, "minimize");
    QVERIFY(minimize);
    QCOMPARE(minimize->bindings, QStringList{"<Super>m"});
    QCOMPARE(minimize->description, "Minimize window");
    // Plain strings count too; no custom shortcut yet.
    QVERIFY(find(all, kBackground, "picture-uri"));
    QVERIFY(!find(all, kMediaKeys, "binding"));

    QVERIFY(setRelocatableString(kCustom, kCustomPath, "name", "Abrir notas"));
    QVERIFY(setRelocatableString(kCustom, kCustomPath, "binding", "<Super>n"));
    const QString unnamed = QStringLiteral("/org/gnome/custom1/");
    QVERIFY(setRelocatableString(kCustom, unnamed, "binding", "<Super>u"));
    // GSettings does not accept a path with two slashes in a row. The middle entry must be skipped
    // without losing the one after it.
    QVERIFY(setStringList(kMediaKeys, "custom-keybindings", {kCustomPath, "/bad//path/", unnamed}));
    all = gsettings::keybindings();
    QVERIFY(all.size() >= 2);
    // Custom shortcuts end the list in the order of their paths, so the last two are custom0 and
    // custom1.
    const gsettings::Keybinding named = all.at(all.size() - 2);
    const gsettings::Keybinding last = all.constLast();
    QCOMPARE(named.schema, kMediaKeys);
    QCOMPARE(named.key, "binding");
    QCOMPARE(named.description, "Abrir notas");
    QCOMPARE(named.bindings, QStringList{"<Super>n"});
    // Without a name, the key's summary.
    QCOMPARE(last.key, "binding");
    QCOMPARE(last.description, "Binding");
    QCOMPARE(last.bindings, QStringList{"<Super>u"});
}

QTEST_GUILESS_MAIN(GSettingsTest)
#include "tst_gsettings.moc"
