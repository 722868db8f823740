#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small manual of chosen pages, mounted under :/help/ in place of the built-in
// one, for tests of the loading rules and of the help window. The files are
// compiled into a resource bundle by Qt's own resource compiler and registered
// at run time, so the code under test reads them exactly as it reads the real
// manual. Mount one fixture at a time, in a test program that does not register
// the built-in bundle.
namespace helpfixture {

// The text of one page file: a front matter with the given keys, then the body.
// extra holds further front-matter lines ("keywords: [a, b]"), without the
// closing newline.
QString page(const QString& id, const QString& title, const QString& section, int order,
             const QString& body = {}, const QString& extra = {});

class Manual
{
public:
    Manual();
    ~Manual();
    Manual(const Manual&) = delete;
    Manual& operator=(const Manual&) = delete;

    // Adds the file help/<lang>/<name> with this content.
    void add(const QString& lang, const QString& name, const QString& content);
    // Adds help/<lang>/sections.yaml listing (id, title) pairs.
    void addSections(const QString& lang, const QList<QStringList>& sections);
    // Compiles and registers the files; false with a message when that fails.
    bool mount(QString* error);

private:
    QTemporaryDir m_dir;
    QStringList m_files;
    QString m_bundle;
};

} // namespace helpfixture
