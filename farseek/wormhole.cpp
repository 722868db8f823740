// The home-folder index walk and the selection of a fence's files from it.

#include "farseek/wormhole.h"

#include "model/model.h"
#include "model/rules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace zv::wormhole {

namespace {

QString optionsKeyFor(const QString& root, const ScanOptions& options)
{
    QStringList excludes = options.excludes;
    std::sort(excludes.begin(), excludes.end());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(root.toUtf8());
    hash.addData(options.includeHidden ? "h" : "-");
    hash.addData(options.includeMounts ? "m" : "-");
    hash.addData(excludes.join(u';').toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

qint64 mtimeMsOf(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
}

// The state of one refresh.
class Walker
{
public:
    const Index* previous = nullptr;
    Index next;
    ScanOptions options;
    bool force = false;
    const std::atomic<bool>* cancel = nullptr;
    dev_t rootDevice = 0;
    QSet<QByteArray> excluded;
    int listed = 0;

    bool cancelled() const { return cancel && cancel->load(); }

    int walk(const QByteArray& path, const QByteArray& name, int parent, int previousPos)
    {
        if (cancelled())
            return -1;
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return -1;
        const bool otherDevice = st.st_dev != rootDevice;
        if (otherDevice && !options.includeMounts)
            return -1;
        const int self = int(next.dirs.size());
        Dir dir;
        dir.parent = parent;
        dir.name = name;
        dir.mtimeMs = mtimeMsOf(st);
        dir.otherDevice = otherDevice;
        next.dirs.append(dir);

        const Dir* old = (previousPos >= 0 && previousPos < previous->dirs.size())
                             ? &previous->dirs.at(previousPos)
                             : nullptr;
        if (old && !force && old->mtimeMs == dir.mtimeMs && old->otherDevice == otherDevice) {
            next.dirs[self].files = old->files;
            const QList<int> oldChildren = old->children;
            for (const int child : oldChildren) {
                const QByteArray childName = previous->dirs.at(child).name;
                const int pos = walk(path + '/' + childName, childName, self, child);
                if (pos >= 0)
                    next.dirs[self].children.append(pos);
            }
            return self;
        }

        ++listed;
        QHash<QByteArray, int> oldByName;
        if (old) {
            for (const int child : old->children)
                oldByName.insert(previous->dirs.at(child).name, child);
        }
        DIR* handle = ::opendir(path.constData());
        if (!handle)
            return self;
        QByteArray files;
        QList<QByteArray> subdirs;
        while (const dirent* entry = ::readdir(handle)) {
            const QByteArray entryName(entry->d_name);
            if (entryName == "." || entryName == "..")
                continue;
            if (!options.includeHidden && entryName.startsWith('.'))
                continue;
            struct stat est;
            const QByteArray entryPath = path + '/' + entryName;
            if (::lstat(entryPath.constData(), &est) != 0)
                continue;
            if (S_ISDIR(est.st_mode)) {
                if (!excluded.contains(entryName))
                    subdirs.append(entryName);
            } else if (S_ISREG(est.st_mode)) {
                if (!files.isEmpty())
                    files.append('\0');
                files.append(entryName);
            }
        }
        ::closedir(handle);
        next.dirs[self].files = files;
        for (const QByteArray& sub : std::as_const(subdirs)) {
            const int pos = walk(path + '/' + sub, sub, self, oldByName.value(sub, -1));
            if (pos >= 0)
                next.dirs[self].children.append(pos);
        }
        return self;
    }
};

// The names of a folder's regular files, empty pieces skipped.
QList<QByteArray> fileNames(const Dir& dir)
{
    QList<QByteArray> names = dir.files.split('\0');
    names.removeAll(QByteArray());
    return names;
}

QByteArray extensionBytes(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    const QByteArray ext = name.mid(dot + 1).toByteArray().toLower();
    if ((ext == "gz" || ext == "xz" || ext == "bz2" || ext == "zst") && dot >= 5
        && name.mid(dot - 4, 4).toByteArray().toLower() == ".tar")
        return "tar." + ext;
    return ext;
}

QString cleanExtensionEntry(const QString& entry)
{
    QString e = entry.trimmed().toLower();
    if (e.startsWith(u'.'))
        e.remove(0, 1);
    return e;
}

} // namespace

int refresh(Index& index, const ScanOptions& options, bool force, const std::atomic<bool>* cancel)
{
    const QString key = optionsKeyFor(index.root, options);
    const bool reusable = key == index.optionsKey;
    if (index.root.isEmpty())
        return 0;
    const QByteArray rootPath = QFile::encodeName(index.root);
    struct stat st;
    if (::lstat(rootPath.constData(), &st) != 0)
        return 0;

    const Index empty;
    Walker walker;
    walker.previous = reusable ? &index : &empty;
    walker.next.root = index.root;
    walker.next.optionsKey = key;
    walker.options = options;
    walker.force = force;
    walker.cancel = cancel;
    walker.rootDevice = st.st_dev;
    for (const QString& name : options.excludes)
        walker.excluded.insert(name.toUtf8());
    const int previousRoot = (reusable && !index.dirs.isEmpty()) ? 0 : -1;
    walker.walk(rootPath, QByteArray(), -1, previousRoot);
    if (!(cancel && cancel->load()))
        index = std::move(walker.next);
    return walker.listed;
}

QString pathOf(const Index& index, int dir)
{
    QStringList parts;
    while (dir > 0 && dir < index.dirs.size()) {
        parts.prepend(QString::fromUtf8(index.dirs.at(dir).name));
        dir = index.dirs.at(dir).parent;
    }
    return parts.join(u'/');
}

QString extensionOf(const QString& fileName)
{
    return QString::fromUtf8(extensionBytes(fileName.toUtf8()));
}

QString categoryOfName(const QString& fileName, bool executable)
{
    static const QMimeDatabase db;
    const QList<QMimeType> types = db.mimeTypesForFileName(fileName);
    ItemFacts facts;
    facts.name = fileName;
    facts.mimeType = types.isEmpty() ? QStringLiteral("application/octet-stream")
                                     : types.first().name();
    facts.isExecutable = executable;
    return categoryKey(categoryOf(facts));
}

bool matches(const WormholeSpec& spec, const QString& fileName, bool executable)
{
    if (spec.byExtension) {
        const QString ext = extensionOf(fileName);
        if (ext.isEmpty())
            return false;
        const QString lower = fileName.toLower();
        for (const QString& entry : spec.extensions) {
            const QString e = cleanExtensionEntry(entry);
            if (e == ext || lower.endsWith(u'.' + e))
                return true;
        }
        return false;
    }
    if (spec.categories.isEmpty())
        return false;
    return spec.categories.contains(categoryOfName(fileName, executable));
}

QStringList select(const Index& index, const WormholeSpec& spec)
{
    if (!spec.valid || index.dirs.isEmpty())
        return {};
    QSet<QString> roots;
    for (const QString& root : spec.roots) {
        const QString clean = QDir::cleanPath(root);
        if (!clean.isEmpty() && clean != u"." && QDir::isRelativePath(clean)
            && !clean.startsWith(u".."))
            roots.insert(clean);
    }
    QSet<QByteArray> excluded;
    for (const QString& name : spec.excludes)
        excluded.insert(name.toUtf8());

    const qsizetype count = index.dirs.size();
    QList<bool> open(count, false);
    QList<bool> under(count, false);
    QHash<QByteArray, bool> decisions;
    QStringList out;
    for (qsizetype i = 0; i < count; ++i) {
        const Dir& dir = index.dirs.at(i);
        const bool allowed = i == 0
                             || !((dir.otherDevice && !spec.includeMounts)
                                  || (dir.name.startsWith('.') && !spec.includeHidden)
                                  || excluded.contains(dir.name));
        open[i] = allowed && (i == 0 || (dir.parent >= 0 && open.at(dir.parent)));
        if (roots.isEmpty())
            under[i] = true;
        else
            under[i] = i > 0
                       && ((dir.parent >= 0 && under.at(dir.parent))
                           || roots.contains(pathOf(index, int(i))));
        if (!open.at(i) || !under.at(i))
            continue;
        QString folderPath;
        bool pathKnown = false;
        for (const QByteArray& name : fileNames(dir)) {
            if (!spec.includeHidden && name.startsWith('.'))
                continue;
            const QByteArray ext = extensionBytes(name);
            const QByteArray decisionKey = ext.isEmpty() ? QByteArray("n:" + name)
                                                         : QByteArray("e:" + ext);
            auto found = decisions.constFind(decisionKey);
            if (found == decisions.cend())
                found = decisions.insert(decisionKey,
                                         matches(spec, QString::fromUtf8(name), false));
            if (!*found)
                continue;
            if (!pathKnown) {
                folderPath = pathOf(index, int(i));
                pathKnown = true;
            }
            const QString file = QString::fromUtf8(name);
            out.append(i == 0 ? file : folderPath + u'/' + file);
        }
    }
    return out;
}

ScanOptions scanOptionsFor(const QList<WormholeSpec>& specs)
{
    ScanOptions options;
    QSet<QString> excludes;
    bool first = true;
    for (const WormholeSpec& spec : specs) {
        if (!spec.valid)
            continue;
        options.includeHidden = options.includeHidden || spec.includeHidden;
        options.includeMounts = options.includeMounts || spec.includeMounts;
        const QSet<QString> own(spec.excludes.cbegin(), spec.excludes.cend());
        if (first)
            excludes = own;
        else
            excludes.intersect(own);
        first = false;
    }
    if (first) {
        const QStringList defaults = defaultExcludes();
        excludes = QSet<QString>(defaults.cbegin(), defaults.cend());
    }
    options.excludes = QStringList(excludes.cbegin(), excludes.cend());
    std::sort(options.excludes.begin(), options.excludes.end());
    return options;
}

QStringList defaultExcludes()
{
    return {QStringLiteral("node_modules"), QStringLiteral("build"), QStringLiteral("__pycache__")};
}

} // namespace zv::wormhole
