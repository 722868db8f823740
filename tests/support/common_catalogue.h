#pragma once

// The interface catalogues as Qt Linguist writes them (the XML form kept in
// resources/translations/), read back for tests that compare them with the
// code or with what the program shows.

#include <QList>
#include <QString>
#include <QStringList>

namespace zvtest {

struct CatalogueEntry
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "unfinished", "obsolete" or "vanished"; empty when done
    QStringList forms; // the translation, or its plural forms
};

struct Catalogue
{
    QString language; // the language attribute of the TS element
    QList<CatalogueEntry> entries;

    // The finished translation of that text; empty when there is none.
    QString translation(const QString& context, const QString& source) const;
};

// False with *error set when the file cannot be read or is not well formed.
bool readCatalogue(const QString& path, Catalogue* catalogue, QString* error);

#ifdef ZV_SOURCE_DIR
// The committed catalogue of a language code, in the source tree of the test
// that includes this (the support library itself is built without one).
inline QString cataloguePath(const QString& code)
{
    return QStringLiteral(ZV_SOURCE_DIR "/resources/translations/quenmark-zlv_%1.ts").arg(code);
}
#endif

} // namespace zvtest
