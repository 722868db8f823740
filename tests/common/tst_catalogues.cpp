// The interface catalogues against the code: every text the code asks to be
// translated has a finished translation in every language,
// with the same placeholders, plural forms and accelerators as the Spanish;
// and every count has its Spanish singular and plural, since a source text
// can only be written in one of them.
#include "common/i18n.h"
#include "support/common_catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// Texts that may stay as they are in every language: names, symbols and units.
const QSet<QString> sameEverywhere{
    u"A–Z"_s,
    u"%1 px"_s,
    u"%1 (%2 px)"_s,
    u" px"_s,
    u" ms"_s,
    u" min"_s,
};

// Texts that a language writes as Spanish does, one list per language.
const QHash<QString, QSet<QString>> sameInLanguage{
    {u"en"_s, {u"Audio"_s, u"General"_s, u"Manual"_s, u"Video"_s, u"bytes"_s}},
    {u"de"_s, {u"Audio"_s, u"Video"_s}},
    {u"fr"_s, {u"Audio"_s, u"Grande"_s, u"entre"_s}},
    {u"it"_s,
     {u"Uso: %1"_s, u"Contorno:"_s, u"Tipo"_s, u"Audio"_s, u"Video"_s, u"Grande"_s, u"Enorme"_s,
      u"*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"_s}},
    {u"pt"_s,
     {u"Uso: %1"_s, u"Argumentos:"_s, u"Contorno:"_s, u"Manual"_s, u"Tipo"_s,
      u"Antes de importar"_s, u"Antes de restaurar"_s, u"Copiar"_s, u"Documentos"_s,
      u"Programas"_s, u"Páginas"_s, u"Página %1"_s, u"Página"_s, u"Separador"_s, u"Texto:"_s,
      u"Ordenar por"_s, u"Lista"_s, u"Título"_s, u"Oculto"_s, u"Resultados"_s, u"Cancelar"_s,
      u"Abrir"_s, u"Abrir terminal"_s, u"bytes"_s, u"Modificado:"_s, u"Modificado"_s, u"entre"_s,
      u"Segmentadas"_s, u"Estilo:"_s, u"Exportar e importar"_s, u"Exportar…"_s, u"Importar…"_s,
      u"Aplicar"_s, u"Exportar"_s, u"Importar"_s, u"Idioma"_s, u"Barra de título"_s, u"Espera:"_s,
      u"Grande"_s, u"Enorme"_s, u"Nunca"_s, u"Modo:"_s, u"Restaurar"_s, u"Valor"_s, u"Todos"_s,
      u"*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"_s}},
    {u"nl"_s,
     {u"bytes"_s, u"Audio"_s, u"Video"_s, u"*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"_s}},
    {u"eo"_s,
     {u"Tipo"_s, u"Video"_s, u"*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"_s}},
};

using zvtest::Catalogue;
using zvtest::CatalogueEntry;

QString keyOf(const CatalogueEntry& entry)
{
    return entry.context + u'\x1f' + entry.source + u'\x1f' + entry.comment;
}

// Placeholders counted by their text, so that "%1" twice in the source wants it
// twice in the translation.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(u"%L?(?:[1-9]|n)"_s);
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// The number of keyboard accelerators: a single "&" before a character ("&&"
// writes a plain ampersand).
int accelerators(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&' && !text.at(i + 1).isSpace())
            ++count;
        ++i;
    }
    return count;
}

bool hasLetters(const QString& text)
{
    QString bare = text;
    bare.remove(QRegularExpression(u"%L?(?:[1-9]|n)"_s));
    for (const QChar c : bare) {
        if (c.isLetter())
            return true;
    }
    return false;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sourceCatalogueFollowsTheCode();
    void complete_data();
    void complete();

private:
    // What the code asks for today, per language: the catalogue the Qt tool
    // writes from the sources, with the plural forms of that language.
    QHash<QString, Catalogue> m_fromCode;
    QTemporaryDir m_dir;
};

void TestCatalogues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList arguments{u"-silent"_s, u"-locations"_s, u"none"_s, u"-no-obsolete"_s,
                          u"-I"_s, QStringLiteral(ZV_SOURCE_DIR)};
    arguments += QStringLiteral(ZV_SCANNED_FOLDERS).split(u',', Qt::SkipEmptyParts);
    arguments << u"-ts"_s;
    for (const LanguageInfo& info : languages())
        arguments << m_dir.filePath(QStringLiteral("quenmark-zlv_%1.ts").arg(info.code));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(ZV_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    for (const LanguageInfo& info : languages()) {
        Catalogue fromCode;
        QString error;
        QVERIFY2(zvtest::readCatalogue(
                     m_dir.filePath(QStringLiteral("quenmark-zlv_%1.ts").arg(info.code)), &fromCode,
                     &error),
                 qPrintable(error));
        QVERIFY(!fromCode.entries.isEmpty());
        m_fromCode.insert(info.code, fromCode);
    }
}

void TestCatalogues::sourceCatalogueFollowsTheCode()
{
    // The Spanish catalogue is the list every translator works from: a text
    // added to the code shows up here until the catalogues are refreshed.
    Catalogue committed;
    QString error;
    QVERIFY2(zvtest::readCatalogue(zvtest::cataloguePath(u"es"_s), &committed, &error),
             qPrintable(error));
    QCOMPARE(committed.language, u"es"_s);
    QStringList have;
    for (const CatalogueEntry& entry : std::as_const(committed.entries))
        have.append(keyOf(entry));
    QStringList want;
    for (const CatalogueEntry& entry : std::as_const(m_fromCode[u"es"_s].entries))
        want.append(keyOf(entry));
    have.sort();
    want.sort();
    QCOMPARE(have, want);
}

void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("code");
    for (const LanguageInfo& info : languages())
        QTest::newRow(qPrintable(info.code)) << info.code;
}

void TestCatalogues::complete()
{
    QFETCH(QString, code);

    Catalogue committed;
    QString error;
    QVERIFY2(zvtest::readCatalogue(zvtest::cataloguePath(code), &committed, &error),
             qPrintable(error));
    QCOMPARE(committed.language, code);

    const QList<CatalogueEntry>& wantedEntries = m_fromCode[code].entries;
    QHash<QString, CatalogueEntry> byKey;
    for (const CatalogueEntry& entry : std::as_const(committed.entries))
        byKey.insert(keyOf(entry), entry);
    QStringList missing;
    for (const CatalogueEntry& wanted : wantedEntries) {
        if (!byKey.contains(keyOf(wanted)))
            missing.append(wanted.context + u": "_s + wanted.source);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"not in the catalogue:\n"_s + missing.join(u'\n')));
    QCOMPARE(committed.entries.size(), wantedEntries.size());

    QTranslator compiled;
    QVERIFY(compiled.load(QStringLiteral(":/i18n/quenmark-zlv_%1.qm").arg(code)));
    const QSet<QString> same = sameInLanguage.value(code);
    // Spanish is the source language: its catalogue only gives the counts
    // their forms.
    const bool spanish = code == "es"_L1;
    QStringList faults;
    for (const CatalogueEntry& wanted : wantedEntries) {
        if (spanish && !wanted.numerus)
            continue;
        const CatalogueEntry& entry = byKey[keyOf(wanted)];
        const QString where = entry.context + u": «"_s + entry.source + u"»: "_s;
        if (!entry.type.isEmpty()) {
            faults.append(where + entry.type);
            continue;
        }
        if (entry.forms.size() != wanted.forms.size()) {
            faults.append(where + QStringLiteral("%1 plural forms, the language has %2")
                                      .arg(entry.forms.size())
                                      .arg(wanted.forms.size()));
            continue;
        }
        const QStringList sourcePlaceholders = placeholders(entry.source);
        for (qsizetype i = 0; i < entry.forms.size(); ++i) {
            const QString& text = entry.forms.at(i);
            if (text.trimmed().isEmpty()) {
                faults.append(where + u"empty"_s);
                continue;
            }
            QStringList own = placeholders(text);
            // A plural form for one or two things may name the number in
            // words; the general form, the last, shows it.
            const bool last = i == entry.forms.size() - 1;
            if (entry.numerus && !last) {
                own.removeAll(u"%n"_s);
                own.removeAll(u"%Ln"_s);
            }
            QStringList expected = sourcePlaceholders;
            if (entry.numerus && !last) {
                expected.removeAll(u"%n"_s);
                expected.removeAll(u"%Ln"_s);
            }
            if (own != expected)
                faults.append(where + u"placeholders "_s + own.join(u' ') + u" in «"_s + text + u"»"_s);
            if (accelerators(text) != accelerators(entry.source))
                faults.append(where + u"accelerator in «"_s + text + u"»"_s);
            if (!spanish && text == entry.source && hasLetters(text) && !sameEverywhere.contains(text)
                && !same.contains(text) && entry.context != "QCommandLineParser"_L1)
                faults.append(where + u"left in Spanish"_s);
        }
        if (spanish && entry.forms.size() > 1 && entry.forms.first() == entry.forms.last())
            faults.append(where + u"the same text for one and for many"_s);
        // The compiled catalogue answers every text, each plural form included.
        const QByteArray context = entry.context.toUtf8();
        const QByteArray source = entry.source.toUtf8();
        const QByteArray comment = entry.comment.toUtf8();
        for (int n : entry.numerus ? QList<int>{0, 1, 2, 3, 5, 11, 100} : QList<int>{-1}) {
            if (compiled.translate(context.constData(), source.constData(),
                                   comment.isEmpty() ? nullptr : comment.constData(), n)
                    .isEmpty())
                faults.append(where + QStringLiteral("not in the compiled catalogue (n = %1)").arg(n));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    I18n i18n; // registers the built-in files
    TestCatalogues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogues.moc"
