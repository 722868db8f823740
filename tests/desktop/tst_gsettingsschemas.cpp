// GSettings on a system whose schemas differ from GNOME's: a custom shortcut
// schema, compiled here under GNOME's name, lacks the key "name" that the
// program reads. The shortcut is listed without it; nothing ends the process.

#include "desktop/gsettings.h"

#include "support/common_tool.h"
#include "support/desktop_gsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

const QString kMediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kCustom = kMediaKeys + QStringLiteral(".custom-keybinding");
const QString kCustomPath = QStringLiteral("/org/example/custom0/");

// A media-keys schema that lists custom shortcuts, whose custom shortcut
// schema has no "name".
const char kSchemas[] = R"(<schemalist>
  <schema id="org.gnome.settings-daemon.plugins.media-keys" path="/org/gnome/settings-daemon/plugins/media-keys/">
    <key name="custom-keybindings" type="as"><default>[]</default></key>
  </schema>
  <schema id="org.gnome.settings-daemon.plugins.media-keys.custom-keybinding">
    <key name="binding" type="s"><default>''</default><summary>Binding</summary></key>
    <key name="command" type="s"><default>''</default></key>
  </schema>
</schemalist>
)";

} // namespace

class GSettingsSchemasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void customShortcutWithoutName();

private:
    QTemporaryDir m_schemas;
    QTemporaryDir m_noData;
};

void GSettingsSchemasTest::initTestCase()
{
    QFile file(m_schemas.filePath("org.example.foreign.gschema.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kSchemas);
    file.close();
    const Finished compiled = runTool(QStringLiteral("glib-compile-schemas"), {m_schemas.path()}, 60000);
    QVERIFY2(compiled.succeeded(), compiled.err.constData());
    // These schemas alone, none of the system's.
    useKeyfileBackend();
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(m_schemas.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_noData.path()));
}

void GSettingsSchemasTest::customShortcutWithoutName()
{
    QVERIFY(setRelocatableString(kCustom, kCustomPath, "binding", "<Super>n"));
    QVERIFY(setStringList(kMediaKeys, "custom-keybindings", {kCustomPath}));
    const QList<gsettings::Keybinding> all = gsettings::keybindings();
    QVERIFY(!all.isEmpty());
    const gsettings::Keybinding last = all.constLast();
    QCOMPARE(last.schema, kMediaKeys);
    QCOMPARE(last.key, "binding");
    QCOMPARE(last.description, "Binding");
    QCOMPARE(last.bindings, QStringList{"<Super>n"});
}

QTEST_GUILESS_MAIN(GSettingsSchemasTest)
#include "tst_gsettingsschemas.moc"
