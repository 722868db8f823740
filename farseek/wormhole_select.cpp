// Which indexed files a Farseek fence shows, and how many indexed files there
// are per extension and per category. Pure computation on the index: the
// decision whether a name fits is made once per kind of name and reused, so
// the MIME database is asked once per extension rather than once per file.

#include "farseek/wormhole.h"

#include "model/model.h"
#include "model/rules.h"

#include <QDir>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>

namespace zv::wormhole {

namespace {

const QMimeDatabase& mimeDatabase()
{
    static const QMimeDatabase db;
    return db;
}

QString mimeTypeNameOf(const QString& fileName)
{
    const QList<QMimeType> types = mimeDatabase().mimeTypesForFileName(fileName);
    return types.isEmpty() ? QStringLiteral("application/octet-stream") : types.first().name();
}

QString categoryOfType(const QString& fileName, const QString& mimeType, bool executable)
{
    ItemFacts facts;
    facts.name = fileName;
    facts.mimeType = mimeType;
    facts.isExecutable = executable;
    // A desktop entry is a launcher here as on the desktop; by its type alone
    // it would count as a text document.
    facts.isLauncher =
        mimeDatabase().mimeTypeForName(mimeType).inherits(QStringLiteral("application/x-desktop"));
    return categoryKey(categoryOf(facts));
}

// Category keys of non-executable files by MIME type, within one call: many
// names share a type, and sorting a type into its category walks its ancestry.
class TypeCategories
{
public:
    QString categoryOf(const QString& fileName)
    {
        const QString type = mimeTypeNameOf(fileName);
        auto found = m_byType.constFind(type);
        if (found == m_byType.cend())
            found = m_byType.insert(type, categoryOfType(fileName, type, false));
        return *found;
    }

private:
    QHash<QString, QString> m_byType;
};

// Calls f with every name of a folder's files; empty pieces are skipped.
template <typename F>
void forEachName(const QByteArray& files, F&& f)
{
    const char* p = files.constData();
    const char* const end = p + files.size();
    while (p < end) {
        const char* nul = static_cast<const char*>(std::memchr(p, '\0', size_t(end - p)));
        const char* stop = nul ? nul : end;
        if (stop > p)
            f(QByteArrayView(p, stop - p));
        p = stop + 1;
    }
}

// Room for the keys made from one name without touching the heap: names from
// the file system are at most 255 bytes.
using KeyBuffer = QVarLengthArray<char, 600>;

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

void lowerInto(QByteArrayView from, char* to)
{
    for (const char c : from)
        *to++ = asciiLower(c);
}

bool isCompressedForm(QByteArrayView ext)
{
    return ext.compare("gz", Qt::CaseInsensitive) == 0 || ext.compare("xz", Qt::CaseInsensitive) == 0
           || ext.compare("bz2", Qt::CaseInsensitive) == 0
           || ext.compare("zst", Qt::CaseInsensitive) == 0;
}

// The name's extension, lower-cased, written at the start of buf; empty when
// it has none.
QByteArrayView extensionInto(QByteArrayView name, KeyBuffer& buf)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    const QByteArrayView ext = name.sliced(dot + 1);
    buf.resize(2 * name.size() + 8);
    qsizetype size = 0;
    if (isCompressedForm(ext) && dot >= 5
        && name.sliced(dot - 4, 4).compare(".tar", Qt::CaseInsensitive) == 0) {
        std::memcpy(buf.data(), "tar.", 4);
        size = 4;
    }
    lowerInto(ext, buf.data() + size);
    return QByteArrayView(buf.data(), size + ext.size());
}

QByteArray extensionBytes(QByteArrayView name)
{
    KeyBuffer buf;
    return extensionInto(name, buf).toByteArray();
}

QByteArray fromRaw(QByteArrayView view)
{
    return QByteArray::fromRawData(view.data(), view.size());
}

// What the MIME database's name patterns allow the category decisions to
// share. Compound suffixes ("svg.gz", "pdf.bz2", "tar.lz") give a file
// another type than its last part alone says, so such files are decided
// apart. A name without an extension can only be told apart from any other
// by a pattern that is more than a plain "*.ext" (a whole name such as
// "Makefile", "README*", "*~") or, for a dot and a word, by a plain suffix;
// every other such name has no type from its name, and one decision serves
// them all.
struct NamePatterns
{
    QSet<QByteArray> compound;
    QSet<QByteArray> suffixes;
    QRegularExpression special;

    static const NamePatterns& instance()
    {
        static const NamePatterns patterns = [] {
            NamePatterns out;
            QStringList special;
            const QList<QMimeType> types = mimeDatabase().allMimeTypes();
            for (const QMimeType& type : types) {
                for (const QString& suffix : type.suffixes())
                    (suffix.contains(u'.') ? out.compound : out.suffixes)
                        .insert(suffix.toLower().toUtf8());
                for (const QString& glob : type.globPatterns()) {
                    const bool plain = glob.startsWith(u"*.") && glob.indexOf(u'.', 2) < 0
                                       && !glob.sliced(2).contains(u'*') && !glob.sliced(2).contains(u'?')
                                       && !glob.sliced(2).contains(u'[');
                    if (!plain)
                        special.append(QRegularExpression::wildcardToRegularExpression(glob));
                }
            }
            out.special = QRegularExpression(special.join(u'|'),
                                             QRegularExpression::CaseInsensitiveOption);
            out.special.optimize();
            return out;
        }();
        return patterns;
    }

    bool typedByName(QByteArrayView name) const
    {
        if (name.size() > 1 && name.front() == '.' && name.indexOf('.', 1) < 0
            && suffixes.contains(name.sliced(1).toByteArray().toLower()))
            return true;
        return special.matchView(QString::fromUtf8(name)).hasMatch();
    }
};

// What a category decision can be shared by: the longest compound suffix of
// the name that the MIME database knows, else its extension; empty when the
// name has no extension (the whole name decides then).
QByteArrayView categoryKeyInto(QByteArrayView name, KeyBuffer& buf)
{
    const QByteArrayView ext = extensionInto(name, buf);
    if (ext.isEmpty())
        return ext;
    const qsizetype last = name.lastIndexOf('.');
    const qsizetype second = name.lastIndexOf('.', last - 1);
    if (second < 0)
        return ext;
    const qsizetype third = second > 0 ? name.lastIndexOf('.', second - 1) : -1;
    const qsizetype from = (third >= 0 ? third : second) + 1;
    char* const tail = buf.data() + ext.size();
    lowerInto(name.sliced(from), tail);
    const qsizetype tailSize = name.size() - from;
    if (third >= 0 && NamePatterns::instance().compound.contains(fromRaw(QByteArrayView(tail, tailSize))))
        return QByteArrayView(tail, tailSize);
    const qsizetype skip = second + 1 - from;
    if (NamePatterns::instance().compound.contains(fromRaw(QByteArrayView(tail + skip, tailSize - skip))))
        return QByteArrayView(tail + skip, tailSize - skip);
    return ext;
}

// The value cached under key, made by make() when the key is new. The lookup
// borrows the caller's bytes; only a new key is copied.
template <typename V, typename Make>
const V& cached(QHash<QByteArray, V>& cache, QByteArrayView key, Make&& make)
{
    auto found = cache.constFind(fromRaw(key));
    if (found == cache.cend())
        found = cache.insert(key.toByteArray(), make());
    return *found;
}

// One value per kind of name that category decisions can share, made by
// make() the first time a kind comes up.
template <typename V>
class CategoryDecisions
{
public:
    template <typename Make>
    const V& of(QByteArrayView name, Make&& make)
    {
        const QByteArrayView key = categoryKeyInto(name, m_buf);
        if (!key.isEmpty())
            return cached(m_byKey, key, make);
        // The empty key stands for every name that has no type of its own.
        if (!NamePatterns::instance().typedByName(name))
            return cached(m_byName, QByteArrayView(), make);
        return cached(m_byName, name, make);
    }

private:
    KeyBuffer m_buf;
    QHash<QByteArray, V> m_byKey;
    QHash<QByteArray, V> m_byName;
};

QString cleanExtensionEntry(const QString& entry)
{
    QString e = entry.trimmed().toLower();
    if (e.startsWith(u'.'))
        e.remove(0, 1);
    return e;
}

// Decides, once per kind of name within one call, whether names fit a spec.
class MatchCache
{
public:
    explicit MatchCache(const WormholeSpec& spec) : m_spec(spec)
    {
        // An entry with a dot inside ("d.ts") matches by the end of the whole
        // name, so two names with one extension ("x.d.ts", "y.ts") can differ.
        if (spec.byExtension) {
            for (const QString& entry : spec.extensions)
                m_byWholeName = m_byWholeName || cleanExtensionEntry(entry).contains(u'.');
        }
    }

    bool matches(QByteArrayView name)
    {
        const auto decide = [&] {
            if (m_spec.byExtension)
                return wormhole::matches(m_spec, QString::fromUtf8(name), false);
            return m_spec.categories.contains(m_types.categoryOf(QString::fromUtf8(name)));
        };
        if (!m_spec.byExtension)
            return m_byCategory.of(name, decide);
        if (m_byWholeName)
            return cached(m_byName, name, decide);
        const QByteArrayView key = extensionInto(name, m_buf);
        // No extension, nothing to match.
        return !key.isEmpty() && cached(m_byKey, key, decide);
    }

private:
    const WormholeSpec& m_spec;
    bool m_byWholeName = false;
    KeyBuffer m_buf;
    TypeCategories m_types;
    CategoryDecisions<bool> m_byCategory;
    QHash<QByteArray, bool> m_byKey;
    QHash<QByteArray, bool> m_byName;
};

// The folders whose paths are the chosen roots, found by walking down the
// index name by name rather than building every folder's path.
QSet<qsizetype> chosenRootFolders(const Index& index, const QSet<QString>& roots)
{
    QSet<qsizetype> out;
    for (const QString& root : roots) {
        qsizetype pos = 0;
        for (const QString& part : root.split(u'/')) {
            const QByteArray name = part.toUtf8();
            qsizetype next = -1;
            for (const int child : index.dirs.at(pos).children) {
                if (child > pos && child < index.dirs.size() && index.dirs.at(child).name == name) {
                    next = child;
                    break;
                }
            }
            pos = next;
            if (pos < 0)
                break;
        }
        if (pos > 0)
            out.insert(pos);
    }
    return out;
}

} // namespace

QString extensionOf(const QString& fileName)
{
    return QString::fromUtf8(extensionBytes(fileName.toUtf8()));
}

QString categoryOfName(const QString& fileName, bool executable)
{
    return categoryOfType(fileName, mimeTypeNameOf(fileName), executable);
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

struct NameMatcher::Private
{
    explicit Private(const WormholeSpec& from) : spec(from), cache(spec) { }

    const WormholeSpec spec;
    MatchCache cache;
};

NameMatcher::NameMatcher(const WormholeSpec& spec) : d(std::make_unique<Private>(spec)) { }

NameMatcher::NameMatcher(NameMatcher&&) noexcept = default;

NameMatcher::~NameMatcher() = default;

bool NameMatcher::matches(const QString& fileName)
{
    return d->cache.matches(fileName.toUtf8());
}

namespace {

// Calls f(folder, name) for each indexed file that the spec shows, folder by
// folder.
template <typename F>
void forEachSelected(const Index& index, const WormholeSpec& spec, F&& f)
{
    if (!spec.valid || index.dirs.isEmpty())
        return;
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

    // Three flags per folder, each following from its parent's, which is
    // always marked first.
    const QSet<qsizetype> rootFolders = chosenRootFolders(index, roots);
    const qsizetype count = index.dirs.size();
    QList<bool> open(count, false);
    QList<bool> under(count, false);
    MatchCache cache(spec);
    for (qsizetype i = 0; i < count; ++i) {
        const Dir& dir = index.dirs.at(i);
        const bool hasParent = dir.parent >= 0 && dir.parent < i;
        const bool allowed = i == 0
                             || !((dir.otherDevice && !spec.includeMounts)
                                  || (dir.name.startsWith('.') && !spec.includeHidden)
                                  || excluded.contains(dir.name));
        open[i] = allowed && (i == 0 || (hasParent && open.at(dir.parent)));
        if (roots.isEmpty())
            under[i] = true;
        else
            under[i] = i > 0
                       && ((hasParent && under.at(dir.parent)) || rootFolders.contains(i));
        if (!open.at(i) || !under.at(i))
            continue;
        forEachName(dir.files, [&](QByteArrayView name) {
            if (!spec.includeHidden && name.startsWith('.'))
                return;
            if (cache.matches(name))
                f(int(i), name);
        });
    }
}

} // namespace

QStringList select(const Index& index, const WormholeSpec& spec)
{
    QStringList out;
    // Files come folder by folder: each folder's path is built once.
    int folderOfPrefix = -1;
    QString prefix;
    forEachSelected(index, spec, [&](int folder, QByteArrayView name) {
        if (folder != folderOfPrefix) {
            folderOfPrefix = folder;
            prefix = folder == 0 ? QString() : pathOf(index, folder) + u'/';
        }
        out.append(prefix + QString::fromUtf8(name));
    });
    return out;
}

QList<QByteArray> selectNative(const Index& index, const WormholeSpec& spec)
{
    QList<QByteArray> out;
    int folderOfPrefix = -1;
    QByteArray prefix;
    forEachSelected(index, spec, [&](int folder, QByteArrayView name) {
        if (folder != folderOfPrefix) {
            folderOfPrefix = folder;
            prefix = folder == 0 ? QByteArray() : nativePathOf(index, folder) + '/';
        }
        out.append(prefix + name);
    });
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

QMap<QString, int> formatCounts(const Index& index)
{
    QHash<QByteArray, int> counts;
    KeyBuffer buf;
    for (const Dir& dir : index.dirs) {
        forEachName(dir.files, [&](QByteArrayView name) {
            const QByteArrayView ext = extensionInto(name, buf);
            if (ext.isEmpty())
                return;
            auto found = counts.find(fromRaw(ext));
            if (found == counts.end())
                counts.insert(ext.toByteArray(), 1);
            else
                ++*found;
        });
    }
    QMap<QString, int> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out[QString::fromUtf8(it.key())] += it.value();
    return out;
}

QMap<QString, int> categoryCounts(const Index& index)
{
    std::array<qsizetype, kCategoryKeys.size()> counts{};
    CategoryDecisions<int> decisions;
    TypeCategories types;
    for (const Dir& dir : index.dirs) {
        forEachName(dir.files, [&](QByteArrayView name) {
            ++counts[decisions.of(name, [&] {
                return int(categoryFromKey(types.categoryOf(QString::fromUtf8(name))));
            })];
        });
    }
    QMap<QString, int> out;
    for (qsizetype category = 0; category < qsizetype(counts.size()); ++category) {
        if (counts[category] > 0)
            out.insert(categoryKey(Category(category)), int(counts[category]));
    }
    return out;
}

} // namespace zv::wormhole
