/*
 * Builds help pages in a temporary directory and turns them into a registered Qt resource. page()
 * produces the text of a page, add() writes a file to disk and remembers its path, and mount()
 * lists the remembered paths in a qrc file, runs rcc on it and registers the result. Files added
 * after mount() are therefore not in the bundle.
 */
#include "support/help_manualfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>

namespace helpfixture {

QString page(const QString& id, const QString& title, const QString& section, int order,
             const QString& body, const QString& extra)
{
    QString text = QStringLiteral("---\nid: %1\ntitle: %2\nsection: %3\norder: %4\n")
                       .arg(id, title, section)
                       .arg(order);
    if (!extra.isEmpty())
        text += extra + u'\n';
    return text + QStringLiteral("---\n") + body + u'\n';
}

Manual::Manual() = default;

Manual::~Manual()
{
    // m_bundle is set only once registration has succeeded, so a fixture that was never mounted
    // has nothing to undo. This runs before m_dir is destroyed, while the bundle file still
    // exists.
    if (!m_bundle.isEmpty())
        QResource::unregisterResource(m_bundle);
}

void Manual::add(const QString& lang, const QString& name, const QString& content)
{
    // Serves both as the path on disk and as the qrc entry: with the prefix "/", help/en/a.md
    // becomes :/help/en/a.md.
    const QString relative = QStringLiteral("help/%1/%2").arg(lang, name);
    QDir(m_dir.path()).mkpath(QFileInfo(relative).path());
    QFile file(m_dir.filePath(relative));
    if (file.open(QIODevice::WriteOnly))
        file.write(content.toUtf8());
    m_files.append(relative);
}

void Manual::addSections(const QString& lang, const QList<QStringList>& sections)
{
    QString text = QStringLiteral("# sections\n");
    for (const QStringList& section : sections)
        text += QStringLiteral("- id: %1\n  title: \"%2\"\n").arg(section.value(0), section.value(1));
    add(lang, QStringLiteral("sections.yaml"), text);
}

bool Manual::mount(QString* error)
{
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">\n");
    for (const QString& file : m_files)
        qrc += QStringLiteral("<file>%1</file>\n").arg(file);
    qrc += QStringLiteral("</qresource></RCC>\n");
    QFile qrcFile(m_dir.filePath(QStringLiteral("fixture.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc.toUtf8()) < 0) {
        *error = QStringLiteral("cannot write %1").arg(qrcFile.fileName());
        return false;
    }
    // Flushes the buffered text, since rcc reads the file from another process.
    qrcFile.close();

    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    const QString bundle = m_dir.filePath(QStringLiteral("fixture.rcc"));
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(rcc, {QStringLiteral("--binary"), QStringLiteral("-o"), bundle, qrcFile.fileName()});
    // waitForFinished() also returns false when rcc could not be started or takes longer than 60
    // seconds.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QStringLiteral("rcc failed: %1").arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    if (!QResource::registerResource(bundle)) {
        *error = QStringLiteral("cannot register %1").arg(bundle);
        return false;
    }
    m_bundle = bundle;
    return true;
}

} // namespace helpfixture
