// The walk below a search's root folder: every entry whatever bytes its name
// holds, folders entered depth first as they are met, links never entered.
#include "search/searchengine_p.h"

#include "common/folderreader.h"

#include <QFile>

#include <memory>
#include <vector>

namespace zv::Search {

namespace {

// An open folder on the walk's stack, with the text of its path and whether
// that text reaches it.
struct OpenFolder
{
    std::unique_ptr<FolderReader> reader;
    QString path;
    bool exact = true;
    // The path's bytes, kept only when the text does not reach the folder.
    QByteArray nativePath;
};

} // namespace

struct WalkEntry::Look
{
    const FolderReader* reader = nullptr;
    const FolderEntry* entry = nullptr;
    bool done = false;
    bool ok = false;
    struct stat st{};
};

bool WalkEntry::look() const
{
    if (!m_look->done) {
        m_look->done = true;
        m_look->ok = m_look->reader->stat(*m_look->entry, &m_look->st, true);
    }
    return m_look->ok;
}

bool WalkEntry::isDir() const
{
    if (m_type == DT_DIR)
        return true;
    if (m_type == DT_REG)
        return false;
    return look() && S_ISDIR(m_look->st.st_mode);
}

bool WalkEntry::isFile() const
{
    if (m_type == DT_REG)
        return true;
    if (m_type == DT_DIR)
        return false;
    return look() && S_ISREG(m_look->st.st_mode);
}

qint64 WalkEntry::size() const
{
    return look() ? qint64(m_look->st.st_size) : 0;
}

qint64 WalkEntry::modified() const
{
    return look() ? modifiedMs(m_look->st) : 0;
}

void walk(const QString& root, bool hidden, bool recursive,
          const std::function<bool(const WalkEntry&)>& visit)
{
    std::vector<OpenFolder> stack;
    const QString rootPath = root.endsWith(u'/') ? root.chopped(1) : root;
    stack.push_back({std::make_unique<FolderReader>(root), rootPath, true, {}});
    FolderEntry raw;
    while (!stack.empty()) {
        OpenFolder& top = stack.back();
        if (!top.reader->next(&raw)) {
            stack.pop_back();
            continue;
        }
        if (!hidden && raw.hidden())
            continue;
        WalkEntry::Look look{top.reader.get(), &raw};
        WalkEntry entry;
        entry.m_look = &look;
        entry.m_type = raw.type;
        entry.name = raw.name();
        entry.path = top.path + u'/' + entry.name;
        entry.exact = top.exact && raw.exact();
        // Built only for the rare entry that needs it: the walk meets many.
        if (!entry.exact)
            entry.nativePath = (top.exact ? QFile::encodeName(top.path) : top.nativePath) + '/' + raw.raw;
        if (!visit(entry))
            return;
        // A link's type is the link's own: linked folders are never entered.
        const bool realFolder = raw.type == DT_DIR
            || (raw.type == DT_UNKNOWN && [&] {
                   struct stat st{};
                   return top.reader->stat(raw, &st, false) && S_ISDIR(st.st_mode);
               }());
        if (recursive && realFolder) {
            // Opened through its parent by its bytes, so that the walk goes
            // on below a folder whose name no text reaches.
            OpenFolder child{std::make_unique<FolderReader>(*top.reader, raw), entry.path, entry.exact,
                             entry.nativePath};
            stack.push_back(std::move(child));
        }
    }
}

} // namespace zv::Search
