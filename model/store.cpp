#include "model/store.h"

#include "common/identity.h"
#include "common/textdirection.h"
#include "model/jsonfile.h"
#include "model/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace zv {

namespace {

constexpr int kSaveDelayMs = 400;
// Far more than one second of set-aside files can ever need.
constexpr int kMaxSetAsideTries = 1000;

bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The dated set-aside name; the stamp has one-second precision, so a number is
// added when that name is already taken rather than losing either file.
QString freeSetAsideName(const QString& path)
{
    const QString base = path + QLatin1StringView(".danado-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!pathTaken(base))
        return base;
    for (int n = 2; n <= kMaxSetAsideTries; ++n) {
        const QString candidate = base + QLatin1Char('-') + QString::number(n);
        if (!pathTaken(candidate))
            return candidate;
    }
    return QString();
}

Store::FileStamp stampOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace

Store::Store(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &Store::saveFromTimer);
}

Store::~Store()
{
    if (m_saveTimer.isActive())
        saveNow(nullptr);
}

QString Store::defaultPath()
{
    return paths::configFile(identity::kAppName + QLatin1StringView(".json"));
}

bool Store::load(QString* error)
{
    m_setAsidePath.clear();
    m_keepExistingFile = false;
    // Taken before the read: a file replaced in between is read anew at the
    // next look, never missed.
    m_stamp = stampOf(m_path);
    if (!QFileInfo::exists(m_path)) {
        m_document = Document();
        return true;
    }

    QString reason;
    if (const std::optional<QJsonObject> root = readJsonFile(m_path, &reason)) {
        m_document = Document::fromJson(*root, &reason);
        if (reason.isEmpty())
            return true;
    }
    m_document = Document();
    setAside(reason, error);
    return false;
}

// Moves an unusable configuration file out of the way and starts from the defaults.
// When it cannot be moved, saving over the file is refused: an unreadable file may
// well be intact, and a damaged one may still be mended by hand; either way it is
// the user's.
void Store::setAside(const QString& reason, QString* error)
{
    const QString target = freeSetAsideName(m_path);
    if (target.isEmpty() || !QFile::rename(m_path, target)) {
        m_keepExistingFile = QFileInfo::exists(m_path);
        if (error)
            *error = reason;
        qWarning("%s: no se pudo apartar %s: %s", identity::kAppName.data(), qPrintable(m_path),
                 qPrintable(reason));
        return;
    }
    m_setAsidePath = target;
    m_stamp = {};
    m_document = Document();
    if (error)
        *error = reason + QStringLiteral(" \u2192 ") + isolatedPath(target);
}

void Store::scheduleSave()
{
    m_saveTimer.start();
}

bool Store::saveNow(QString* error)
{
    m_saveTimer.stop();
    if (m_keepExistingFile) {
        if (error)
            *error = tr("el archivo %1 no se pudo leer ni apartar; no se sobrescribe")
                         .arg(isolatedPath(m_path));
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!writeJsonFile(m_path, m_document.toJson(), error))
        return false;
    m_stamp = stampOf(m_path);
    return true;
}

bool Store::changedOnDisk() const
{
    return stampOf(m_path) != m_stamp;
}

void Store::saveFromTimer()
{
    QString text;
    if (!saveNow(&text))
        Q_EMIT saveFailed(text);
}

} // namespace zv
