// Moving the configuration in and out of the live document: export, import,
// named and daily snapshots, restoring a snapshot.

#include "app/controller.h"

#include "common/i18n.h"
#include "common/textdirection.h"
#include "model/configfile.h"
#include "model/snapshots.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

namespace zv {

bool Controller::exportConfig(const QString& path, QString* error) const
{
    return configfile::write(document(), path, error);
}

bool Controller::saveSnapshot(const QString& name, QString* error)
{
    return Snapshots(Snapshots::defaultDir()).save(document(), name, false, error).has_value();
}

void Controller::takeDailySnapshotIfNeeded()
{
    if (!document().settings.autoSnapshots)
        return;
    const Snapshots snapshots(Snapshots::defaultDir());
    if (!snapshots.needsDaily(QDate::currentDate()))
        return;
    if (snapshots.save(document(), tr("Automática"), true, nullptr))
        snapshots.pruneAutomatic(kKeptDailySnapshots);
}

// The fences came from elsewhere: their sources are made again on demand.
void Controller::dropFenceSources()
{
    const auto sources = std::exchange(m_fenceSources, {});
    for (const auto& folder : sources) {
        if (folder) {
            folder->disconnect(this);
            folder->deleteLater();
        }
    }
}

// The layouts came from elsewhere: the combination of screens in force must be
// looked up among them again (matched, remapped or scaled), even though it has
// not changed.
void Controller::rematchLayout()
{
    m_signature.clear();
    updateSignature(nullptr);
}

bool Controller::snapshotBeforeImport(const Document& doc, QString* error)
{
    QString why;
    if (Snapshots(Snapshots::defaultDir()).save(doc, tr("Antes de importar"), false, &why))
        return true;
    if (error) {
        *error = tr("No se importó nada, porque no se pudo guardar antes una instantánea de la "
                    "configuración actual en «%1»: %2.")
                     .arg(isolatedPath(QDir::toNativeSeparators(Snapshots::defaultDir())), why);
    }
    return false;
}

bool Controller::importConfig(const QString& path, QString* error)
{
    const std::optional<Document> imported = configfile::read(path, error);
    if (!imported || !snapshotBeforeImport(document(), error))
        return false;
    const Settings old = document().settings;
    editableDocument().importFrom(*imported);
    dropFenceSources();
    m_desktopMetrics = computeDesktopMetrics();
    m_pixmapCache.clear();
    const QString language = document().settings.language;
    if (language != old.language && !language.isEmpty())
        m_i18n->apply(language);
    applySettingsChange(old);
    reconcile();
    rematchLayout();
    commit(true);
    Q_EMIT settingsChanged();
    Q_EMIT itemsChanged();
    return true;
}

bool Controller::restoreSnapshot(const QString& path, QString* error)
{
    const Snapshots snapshots(Snapshots::defaultDir());
    // Without this copy the arrangement in force would be gone for good.
    QString why;
    if (!snapshots.save(document(), tr("Antes de restaurar"), false, &why)) {
        if (error) {
            *error = tr("No se restauró nada, porque no se pudo guardar antes una instantánea de la "
                        "distribución actual en «%1»: %2.")
                         .arg(isolatedPath(QDir::toNativeSeparators(Snapshots::defaultDir())), why);
        }
        return false;
    }
    const std::optional<Document> loaded = snapshots.load(path, error);
    if (!loaded)
        return false;
    editableDocument().restoreLayout(*loaded);
    dropFenceSources();
    reconcile();
    rematchLayout();
    commit(true);
    Q_EMIT itemsChanged();
    return true;
}

} // namespace zv
