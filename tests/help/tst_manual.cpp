// The linter of the built-in manual, run on the real resources of every
// language present: every page parses under its own name, every language holds
// the same pages with the same places and titles every section, orders do not
// collide, links and the help topics that the program attaches name pages of
// the same language, index terms file under the language's own letters (and
// Japanese ones carry their readings), a translated page keeps the Spanish
// page's structure and control labels, quotes each label as the interface of
// its language shows it and no longer reads as Spanish, its search example
// works in it, and no line trips the list rule. Spanish is the reference; a
// translator only adds a folder. Each fault is reported with its file.

#include "common/helpcontext.h"
#include "common/i18n.h"
#include "help/helpcontent.h"
#include "resources/resources.h"
#include "support/common_catalogue.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

class ManualTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pagesParseUnderTheirNames();
    void languagesAgree();
    void sectionsAndOrders();
    void spanishPageSet();
    void linksNameExistingPages();
    void programTopicsExist();
    void indexTermsFileUnderTheLanguagesLetters();
    void japaneseIndexTermsCarryTheirReading();
    void translationsKeepStructureAndLabels();
    void translatedLabelsQuoteTheInterface();
    void labelsShowTheCatalogueText();
    void searchExampleFindsItsWord_data();
    void searchExampleFindsItsWord();
    void translatedPagesAreNotSpanish();
    void noDeepListLinesOutsideItems();
    void hindiWritesNoNuktaOnKaKhaGa();

private:
    struct Page
    {
        QString file;
        QString text;
        HelpContent::Topic topic;
        bool parsed = false;
    };
    QStringList translations() const;

    QStringList m_languages;
    QHash<QString, QMap<QString, Page>> m_pages; // language → id from the file name → page
};

// Called only when a check fails. QTest cuts a long message short, so every
// fault is also logged on its own line.
static QString faultsText(const QStringList& faults)
{
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    return QStringLiteral("\n") + faults.join(u'\n');
}

// Section id → title as a language's own section list gives it (without the
// Spanish titles that the manual falls back on).
static QHash<QString, QString> ownSectionTitles(const QString& lang)
{
    QFile file(QStringLiteral(":/help/%1/sections.yaml").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> titles;
    QString id;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1StringView("- id:")))
            id = line.mid(5).trimmed();
        else if (line.startsWith(QLatin1StringView("title:")) && !id.isEmpty())
            titles.insert(id, line.mid(6).trimmed());
    }
    return titles;
}

QStringList ManualTest::translations() const
{
    QStringList langs = m_languages;
    langs.removeOne(QStringLiteral("es"));
    return langs;
}

void ManualTest::initTestCase()
{
    zv::initResources();
    m_languages = QDir(QStringLiteral(":/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY2(m_languages.contains(QStringLiteral("es")), "the Spanish manual is built in");
    for (const QString& lang : std::as_const(m_languages)) {
        QVERIFY2(HelpContent::languages().contains(lang), qPrintable(lang + QStringLiteral(" is no manual language")));
        const QStringList files = QDir(QStringLiteral(":/help/") + lang).entryList({QStringLiteral("*.md")}, QDir::Files);
        for (const QString& file : files) {
            Page page;
            page.file = QStringLiteral("resources/help/%1/%2").arg(lang, file);
            QFile f(QStringLiteral(":/help/%1/%2").arg(lang, file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            page.text = QString::fromUtf8(f.readAll());
            m_pages[lang].insert(file.chopped(3), page);
        }
    }
}

void ManualTest::pagesParseUnderTheirNames()
{
    QStringList faults;
    for (const QString& lang : std::as_const(m_languages)) {
        for (auto it = m_pages[lang].begin(); it != m_pages[lang].end(); ++it) {
            QString error;
            it->parsed = HelpContent::parseTopic(it->text, &it->topic, &error);
            if (!it->parsed)
                faults.append(it->file + QStringLiteral(": ") + error);
            else if (it->topic.id != it.key())
                faults.append(it->file + QStringLiteral(": id \"%1\" differs from the file name").arg(it->topic.id));
            else if (it->topic.body.isEmpty())
                faults.append(it->file + QStringLiteral(": no text"));
            for (const QString& platform : std::as_const(it->topic.platforms)) {
                if (!HelpContent::platforms().contains(platform))
                    faults.append(it->file + QStringLiteral(": unknown platform \"%1\"").arg(platform));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

void ManualTest::languagesAgree()
{
    QStringList faults;
    const QMap<QString, Page>& spanish = m_pages.value(QStringLiteral("es"));
    for (const QString& lang : std::as_const(m_languages)) {
        const QMap<QString, Page>& pages = m_pages.value(lang);
        for (auto it = spanish.cbegin(); it != spanish.cend(); ++it) {
            if (!pages.contains(it.key())) {
                faults.append(QStringLiteral("resources/help/%1: no page %2").arg(lang, it.key()));
                continue;
            }
            const HelpContent::Topic& a = it->topic;
            const HelpContent::Topic& b = pages.value(it.key()).topic;
            if (a.section != b.section || a.order != b.order || a.platforms != b.platforms)
                faults.append(pages.value(it.key()).file
                              + QStringLiteral(": section, order or platforms differ from the Spanish page"));
        }
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            if (!spanish.contains(it.key()))
                faults.append(it->file + QStringLiteral(": no Spanish page of this name"));
        }
        const QHash<QString, QString> titles = ownSectionTitles(lang);
        if (titles.isEmpty())
            faults.append(QStringLiteral("resources/help/%1: no sections.yaml").arg(lang));
        for (const HelpContent::Section& section : HelpContent::manual(QStringLiteral("es"), QString())) {
            if (!titles.isEmpty() && titles.value(section.id).isEmpty())
                faults.append(QStringLiteral("resources/help/%1/sections.yaml: no title for %2").arg(lang, section.id));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// Orders are compared among the pages that one platform shows, so a Linux page
// and its Windows twin may share one.
void ManualTest::sectionsAndOrders()
{
    QStringList faults;
    for (const QString& lang : std::as_const(m_languages)) {
        for (const QString& platform : HelpContent::platforms()) {
            const QList<HelpContent::Section> manual = HelpContent::manual(lang, platform);
            for (const HelpContent::Section& section : manual) {
                if (section.title.isEmpty())
                    faults.append(QStringLiteral("resources/help/%1/sections.yaml: no title for %2").arg(lang, section.id));
                if (section.topics.isEmpty() || section.topics.first().id != section.id
                    || section.topics.first().order != 0)
                    faults.append(QStringLiteral("resources/help/%1: section %2 does not open with its start page "
                                                 "(id %2, order 0)").arg(lang, section.id));
                QHash<int, QString> orders;
                for (const HelpContent::Topic& page : section.topics) {
                    if (orders.contains(page.order))
                        faults.append(QStringLiteral("resources/help/%1: %2 and %3 share order %4 on %5")
                                          .arg(lang, orders.value(page.order), page.id)
                                          .arg(page.order)
                                          .arg(platform));
                    orders.insert(page.order, page.id);
                }
            }
        }
        QSet<QString> known;
        for (const HelpContent::Section& section : HelpContent::manual(QStringLiteral("es"), QString()))
            known.insert(section.id);
        for (auto it = m_pages[lang].cbegin(); it != m_pages[lang].cend(); ++it) {
            if (it->parsed && !known.contains(it->topic.section))
                faults.append(it->file + QStringLiteral(": unknown section \"%1\"").arg(it->topic.section));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// The sections and pages that the program's manual is made of.
void ManualTest::spanishPageSet()
{
    const QList<QPair<QString, QString>> sections = {
        {"inicio", "inicio-contenido inicio-requisitos inicio-instalar-repositorio:linux inicio-instalar-windows:windows "
                   "inicio-instalar-appimage:linux inicio-extension-gnome:linux inicio-primer-arranque inicio-asistente "
                   "inicio-migracion:linux inicio-abrir-cerrar inicio-desinstalar inicio-bandeja inicio-esta-ayuda"},
        {"partes", "partes-escritorio partes-sueltos partes-titulo partes-cuerpo partes-bordes partes-barra-portal "
                   "partes-barra-pestanas partes-separador"},
        {"vallas", "vallas-crear vallas-renombrar vallas-mover vallas-tamano vallas-alinear vallas-otra-pantalla "
                   "vallas-titulo vallas-plegar vallas-ordenar vallas-ver-como vallas-separadores vallas-invisible "
                   "vallas-excluir vallas-bloquear vallas-borrar"},
        {"pestanas", "pestanas-crear pestanas-usar pestanas-separar pestanas-aspecto pestanas-borrar"},
        {"portales", "portales-crear portales-navegar portales-abrir portales-diferencias"},
        {"farseek", "farseek-crear farseek-usar farseek-actualizar farseek-cambiar farseek-diferencias"},
        {"busqueda", "busqueda-criterios busqueda-resultados"},
        {"iconos", "iconos-abrir iconos-seleccionar iconos-renombrar iconos-copiar iconos-papelera "
                   "iconos-nueva-carpeta iconos-sacar iconos-ordenar iconos-otros iconos-ocultos"},
        {"arrastrar", "arrastrar-mover-copiar arrastrar-desde-otros arrastrar-carpetas arrastrar-conflictos"},
        {"reglas", "reglas-como-funcionan reglas-condiciones reglas-tipos reglas-editar reglas-aplicar reglas-ejemplos"},
        {"ocultado", "ocultado-rapido ocultado-automatico ocultado-vista-rapida ocultado-atajo-escritorio"},
        {"apariencia", "apariencia-colores apariencia-cuentagotas apariencia-tenido apariencia-vallas "
                       "apariencia-pestanas apariencia-camaleon apariencia-tamano apariencia-por-valla"},
        {"paginas", "paginas-activar paginas-cambiar paginas-vallas"},
        {"pantallas", "pantallas-distribuciones pantallas-mover pantallas-instantaneas pantallas-guardar "
                      "pantallas-restaurar"},
        {"despliegue", "despliegue-exportar despliegue-importar despliegue-central despliegue-plantillas "
                       "despliegue-bloqueo despliegue-ordenes despliegue-datos"},
        {"escritorios", "escritorios-iconos-nativos escritorios-menu-nativo escritorios-kde:linux "
                        "escritorios-windows:windows escritorios-gnome:linux escritorios-otros:linux "
                        "escritorios-compositores:linux"},
        {"menus", "menus-escritorio menus-valla menus-icono menus-separador menus-bandeja menus-dialogos"},
        {"configuracion", "configuracion-general configuracion-vallas configuracion-apariencia configuracion-ocultado "
                          "configuracion-reglas configuracion-distribuciones configuracion-despliegue "
                          "configuracion-iconos configuracion-acerca"},
        {"atajos", "atajos-teclado atajos-teclado-general atajos-teclado-ayuda atajos-mouse"},
        {"problemas", "problemas-iconos-parpadean problemas-no-responde problemas-menu-clasico "
                      "problemas-desaparecio-todo problemas-valla-perdida problemas-valla-vuelve problemas-no-se-mueve "
                      "problemas-reglas-no problemas-reemplazar problemas-titulos-idioma problemas-atajo "
                      "problemas-ocultado-automatico problemas-desenfoque problemas-faltan-opciones "
                      "problemas-gnome:linux problemas-config-danada"},
        {"preguntas", "preguntas-valla-carpeta preguntas-borrar-archivos preguntas-ver-carpeta preguntas-copia-mueve "
                      "preguntas-widgets:linux preguntas-fondo preguntas-ventanas preguntas-dos-monitores "
                      "preguntas-varias-pc preguntas-cerrar-programas preguntas-idiomas preguntas-asistente "
                      "preguntas-deshacer preguntas-recursos"},
        {"glosario", ""},
    };
    QStringList faults;
    QStringList expectedSections;
    QSet<QString> expectedPages;
    const QMap<QString, Page>& spanish = m_pages.value(QStringLiteral("es"));
    for (const auto& [section, pages] : sections) {
        expectedSections.append(section);
        for (const QString& entry : QString(section + u' ' + pages).split(u' ', Qt::SkipEmptyParts)) {
            const QString id = entry.section(u':', 0, 0);
            const QStringList platforms = entry.contains(u':') ? QStringList{entry.section(u':', 1)} : QStringList();
            expectedPages.insert(id);
            if (!spanish.contains(id))
                faults.append(QStringLiteral("resources/help/es: no page %1").arg(id));
            else if (spanish.value(id).topic.section != section || spanish.value(id).topic.platforms != platforms)
                faults.append(spanish.value(id).file + QStringLiteral(": belongs to %1 with platforms [%2]")
                                                           .arg(section, platforms.join(u',')));
        }
    }
    for (auto it = spanish.cbegin(); it != spanish.cend(); ++it) {
        if (!expectedPages.contains(it.key()))
            faults.append(it->file + QStringLiteral(": a page the manual does not list"));
    }
    QStringList present;
    for (const HelpContent::Section& section : HelpContent::manual(QStringLiteral("es"), QString()))
        present.append(section.id);
    if (present != expectedSections)
        faults.append(QStringLiteral("resources/help/es/sections.yaml: sections %1").arg(present.join(u' ')));
    QCOMPARE(expectedPages.size(), 177);
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// Links are read from the HTML that the window shows, so they are taken the
// way the converter takes them.
void ManualTest::linksNameExistingPages()
{
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\">"));
    const QMap<QString, Page>& spanish = m_pages.value(QStringLiteral("es"));
    QStringList faults;
    for (const QString& lang : std::as_const(m_languages)) {
        for (const Page& page : std::as_const(m_pages[lang])) {
            // A page is read on the platform the program runs on, or on the
            // platforms it is written for.
            const QStringList platforms =
                page.topic.platforms.isEmpty() ? QStringList{HelpContent::currentPlatform()} : page.topic.platforms;
            for (const QString& platform : platforms) {
                const QString html = HelpContent::toHtml(HelpContent::forPlatform(page.topic.body, platform));
                for (const QRegularExpressionMatch& m : href.globalMatch(html)) {
                    const QUrl url(m.captured(1));
                    const QString scheme = url.scheme();
                    if (scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https")
                        || scheme == QLatin1StringView("mailto"))
                        continue;
                    const QString fragment = url.fragment(QUrl::FullyDecoded);
                    const QString id = fragment.section(u'/', 0, 0);
                    const QString anchor = fragment.section(u'/', 1);
                    if (!m.captured(1).startsWith(u'#') || !spanish.contains(id)) {
                        faults.append(page.file + QStringLiteral(": link to \"%1\", no page of the manual")
                                                      .arg(m.captured(1)));
                        continue;
                    }
                    const HelpContent::Topic target = HelpContent::topic(lang, id, platform);
                    if (target.id.isEmpty())
                        faults.append(page.file + QStringLiteral(": link to %1, not shown on %2").arg(id, platform));
                    else if (target.language != lang)
                        faults.append(page.file + QStringLiteral(": link to %1, which this language lacks").arg(id));
                    else if (!anchor.isEmpty() && !target.body.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                        faults.append(page.file + QStringLiteral(": link to %1 at \"%2\", which that page lacks")
                                                      .arg(id, anchor));
                }
            }
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// The topic ids of the program, read from its sources: the literal page ids on
// the lines that attach, push or open a topic, and in the values of variables
// and tables named for topics.
void ManualTest::programTopicsExist()
{
    static const QRegularExpression call(QStringLiteral("setTopic\\s*\\(|\\bGuard\\s+\\w+\\s*[({]|showHelp\\s*\\("));
    static const QRegularExpression named(QStringLiteral("\\b\\w*[Tt]opic\\w*\\s*(\\[\\s*\\w*\\s*\\])?\\s*=[^=]"));
    static const QRegularExpression literal(QStringLiteral("\"([a-z]+(?:-[a-z0-9]+)*)\""));
    QMap<QString, QString> used; // id → where
    QDirIterator it(QStringLiteral(ZV_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(QStringLiteral(ZV_SOURCE_DIR)).relativeFilePath(path);
        if (relative.startsWith(QLatin1StringView("tests/")) || relative.startsWith(QLatin1StringView("build"))
            || relative.startsWith(QLatin1StringView("bench/")) || relative.startsWith(u'.'))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        bool inTable = false; // inside the braces of a topic table
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString& line = lines.at(n);
            const bool starts = named.match(line).hasMatch();
            if (!(inTable || starts || call.match(line).hasMatch()))
                continue;
            for (const QRegularExpressionMatch& m : literal.globalMatch(line))
                used.insert(m.captured(1), QStringLiteral("%1:%2").arg(relative).arg(n + 1));
            if (starts && line.contains(u'{') && !line.contains(u';'))
                inTable = true;
            else if (inTable && line.contains(u';'))
                inTable = false;
        }
    }
    for (const QString& id : zv::helpctx::contextTopics())
        used.insert(id, QStringLiteral("common/helpcontext.cpp"));
    QVERIFY2(used.contains(QStringLiteral("inicio-esta-ayuda")), "the sources were read");
    QVERIFY2(used.contains(QStringLiteral("configuracion-acerca")), "topic tables were read");

    QStringList faults;
    for (const QString& lang : std::as_const(m_languages)) {
        for (auto u = used.cbegin(); u != used.cend(); ++u) {
            const HelpContent::Topic page = HelpContent::topic(lang, u.key(), HelpContent::currentPlatform());
            if (page.id.isEmpty())
                faults.append(u.value() + QStringLiteral(": topic \"%1\" is no page shown here").arg(u.key()));
            else if (page.language != lang)
                faults.append(u.value() + QStringLiteral(": topic \"%1\" has no page in resources/help/%2")
                                              .arg(u.key(), lang));
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// A term files under a letter of its manual's alphabet, or under a Latin
// capital (a Latin name in a manual of another script); "#" only holds terms
// that begin with a digit or a sign, so a term in a script the index cannot
// file (a Han term without its reading, a Cyrillic term in an English
// manual) is caught. A page of the Spanish manual with index terms keeps some in every
// language.
void ManualTest::indexTermsFileUnderTheLanguagesLetters()
{
    const QMap<QString, Page>& spanish = m_pages.value(QStringLiteral("es"));
    QStringList faults;
    for (const QString& lang : std::as_const(m_languages)) {
        const QStringList letters = HelpContent::alphabet(lang);
        for (auto it = m_pages[lang].cbegin(); it != m_pages[lang].cend(); ++it) {
            if (it->topic.indexTerms.isEmpty() && !spanish.value(it.key()).topic.indexTerms.isEmpty())
                faults.append(it->file + QStringLiteral(": no index terms"));
            for (const QString& term : it->topic.indexTerms) {
                const QString letter = HelpContent::indexLetter(term, lang);
                const QString text = HelpContent::termText(term);
                const bool latin = letter.size() == 1 && letter.at(0) >= u'A' && letter.at(0) <= u'Z';
                const bool sign = letter == QLatin1StringView("#") && !text.isEmpty() && !text.at(0).isLetter();
                if (!letters.contains(letter) && !latin && !sign)
                    faults.append(it->file + QStringLiteral(": index term \"%1\" files under \"%2\", outside the "
                                                            "alphabet of %3").arg(term, letter, lang));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// The A to Z index files and sorts a Japanese term by its reading. A term with
// a kanji anywhere and no reading sorts by the kanji's code, after every kana
// term that shares its beginning ("フェンスの位置" after "フェンスの名前の変更"),
// so every such term carries one. A reading is hiragana and spells the term's
// own kana in order (kanji and Latin words read freely), so a reading left
// over from an earlier wording of the term shows.
void ManualTest::japaneseIndexTermsCarryTheirReading()
{
    const auto isHan = [](QChar c) { return c.script() == QChar::Script_Han; };
    const auto isKatakana = [](QChar c) { return c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6; };
    QStringList faults;
    for (const Page& page : std::as_const(m_pages[QStringLiteral("ja")])) {
        for (const QString& term : page.topic.indexTerms) {
            const QString text = HelpContent::termText(term);
            const qsizetype bar = term.indexOf(u'|');
            if (bar < 0) {
                if (std::any_of(text.cbegin(), text.cend(), isHan))
                    faults.append(page.file + QStringLiteral(": index term \"%1\" has kanji and no reading").arg(term));
                continue;
            }
            const QString reading = term.mid(bar + 1).trimmed().remove(u' ');
            if (std::any_of(reading.cbegin(), reading.cend(), [&](QChar c) { return isHan(c) || isKatakana(c); })) {
                faults.append(page.file + QStringLiteral(": the reading of \"%1\" is not hiragana").arg(term));
                continue;
            }
            const QString spelledText = QString(text).remove(u' ');
            QString pattern = QStringLiteral("^");
            bool free = false;
            for (const QChar c : spelledText) {
                if (isHan(c) || (c.isLetterOrNumber() && c.unicode() < 0x3000)) {
                    if (!free)
                        pattern += QStringLiteral(".+");
                    free = true;
                    continue;
                }
                free = false;
                pattern += QRegularExpression::escape(QString(isKatakana(c) ? QChar(c.unicode() - 0x60) : c));
            }
            const QRegularExpression spelled(pattern + u'$', QRegularExpression::CaseInsensitiveOption);
            if (!spelled.match(reading).hasMatch())
                faults.append(page.file + QStringLiteral(": the reading of \"%1\" does not spell its kana").arg(term));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// What a translated page must keep of its Spanish page, in the order it
// appears: the platform markers and the number of headings; and as a set the
// pages it links to. Every control label becomes <span class="ui"
// data-src="Spanish label">, naming a label of the same Spanish page, and no
// label of the Spanish page goes missing.
void ManualTest::translationsKeepStructureAndLabels()
{
    static const QRegularExpression marker(QStringLiteral("<!--\\s*/?\\w+\\s*-->"));
    static const QRegularExpression heading(QStringLiteral("^#{2,3} "), QRegularExpression::MultilineOption);
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)#]*)"));
    static const QRegularExpression spanishLabel(QStringLiteral("<span class=\"ui\">([^<]*)</span>"));
    static const QRegularExpression anyLabel(QStringLiteral("<span class=\"ui\"[^>]*>"));
    static const QRegularExpression translatedLabel(QStringLiteral("^<span class=\"ui\" data-src=\"([^\"]+)\">$"));
    const auto all = [](const QRegularExpression& re, const QString& text, int group) {
        QStringList found;
        for (const QRegularExpressionMatch& m : re.globalMatch(text))
            found.append(m.captured(group).trimmed());
        return found;
    };
    const auto asSet = [](const QStringList& list) { return QSet<QString>(list.cbegin(), list.cend()); };

    const QMap<QString, Page>& spanish = m_pages.value(QStringLiteral("es"));
    QStringList faults;
    for (const QString& lang : translations()) {
        for (auto it = m_pages[lang].cbegin(); it != m_pages[lang].cend(); ++it) {
            if (!spanish.contains(it.key()))
                continue;
            const QString& source = spanish.value(it.key()).topic.body;
            const QString& body = it->topic.body;
            if (all(marker, body, 0) != all(marker, source, 0))
                faults.append(it->file + QStringLiteral(": platform markers differ from the Spanish page"));
            if (body.count(heading) != source.count(heading))
                faults.append(it->file + QStringLiteral(": %1 headings, the Spanish page has %2")
                                             .arg(body.count(heading)).arg(source.count(heading)));
            const QSet<QString> targets = asSet(all(link, body, 1));
            if (targets != asSet(all(link, source, 1)))
                faults.append(it->file + QStringLiteral(": links to other pages than the Spanish page"));

            const QSet<QString> labels = asSet(all(spanishLabel, source, 1));
            QSet<QString> named;
            for (const QString& tag : all(anyLabel, body, 0)) {
                const QRegularExpressionMatch m = translatedLabel.match(tag);
                if (!m.hasMatch())
                    faults.append(it->file + QStringLiteral(": %1 without data-src").arg(tag));
                else if (!labels.contains(m.captured(1)))
                    faults.append(it->file + QStringLiteral(": data-src \"%1\" is no label of the Spanish page")
                                                 .arg(m.captured(1)));
                else
                    named.insert(m.captured(1));
            }
            for (const QString& label : labels - named)
                faults.append(it->file + QStringLiteral(": the label \"%1\" of the Spanish page is missing").arg(label));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// The toolkit's windows whose buttons the manual names, opened the way the
// program opens them: its own widgets, never the platform's dialogs.
enum class ToolkitWindow { ColourChooser, NamePrompt, FileToSave };

// Where the manual quotes such a button. These buttons speak the toolkit's own
// catalogue of the language, or English where the toolkit has none (Hindi,
// Esperanto), and their words need not be the program's: Arabic reads «حسنًا»
// there and «موافق» in the program's own boxes.
struct ToolkitQuote
{
    const char* page;
    const char* label; // the Spanish label, as data-src names it
    ToolkitWindow window;
};
static constexpr ToolkitQuote kToolkitQuotes[] = {
    {"apariencia-colores", "Aceptar", ToolkitWindow::ColourChooser},
    {"pantallas-guardar", "Aceptar", ToolkitWindow::NamePrompt},
    {"vallas-renombrar", "Aceptar", ToolkitWindow::NamePrompt},
    {"vallas-separadores", "Aceptar", ToolkitWindow::NamePrompt},
    {"despliegue-exportar", "Guardar", ToolkitWindow::FileToSave},
};

// The toolkit's button that a label of a page quotes, or null.
static const ToolkitQuote* toolkitQuote(const QString& page, const QString& label)
{
    for (const ToolkitQuote& quote : kToolkitQuotes) {
        if (page == QLatin1StringView(quote.page) && label == QLatin1StringView(quote.label))
            return &quote;
    }
    return nullptr;
}

// A button's text as the manual quotes it, without the accelerator: "&" before
// a letter ("S&peichern"), or in Chinese, Japanese and Korean a letter in
// brackets after the word ("保存(&S)").
static QString withoutAccelerator(const QString& text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\s*[(（]&[^&][)）]"));
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return QString(text).remove(bracketed).replace(marker, QStringLiteral("\\1"));
}

// The accepting button of a toolkit window shown in the language now applied.
static QString acceptButtonText(ToolkitWindow window)
{
    std::unique_ptr<QDialog> dialog;
    switch (window) {
    case ToolkitWindow::ColourChooser: {
        auto* colours = new QColorDialog;
        colours->setOption(QColorDialog::DontUseNativeDialog);
        dialog.reset(colours);
        break;
    }
    case ToolkitWindow::NamePrompt: {
        auto* prompt = new QInputDialog;
        prompt->setInputMode(QInputDialog::TextInput);
        dialog.reset(prompt);
        break;
    }
    case ToolkitWindow::FileToSave: {
        auto* files = new QFileDialog(nullptr, QString(), QDir::homePath());
        files->setOption(QFileDialog::DontUseNativeDialog);
        files->setAcceptMode(QFileDialog::AcceptSave);
        dialog.reset(files);
        break;
    }
    }
    // The name prompt makes its buttons only when it is shown.
    dialog->show();
    for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return withoutAccelerator(button->text());
        }
    }
    return {};
}

// A label quotes what the interface of its language shows: a button of the
// toolkit's own windows as the toolkit shows it in that language (in Spanish
// too), any other translated label as one of the catalogue's translations of
// its Spanish text, in any context. Labels the catalogue does not hold
// (numbered names) are not checked.
void ManualTest::translatedLabelsQuoteTheInterface()
{
    static const QRegularExpression label(
        QStringLiteral("<span class=\"ui\"(?: data-src=\"([^\"]+)\")?>([^<]*)</span>"));
    const auto plain = [](const QString& html) {
        return QString(html).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s)
            .replace(u"&amp;"_s, u"&"_s);
    };
    zv::I18n i18n;
    QStringList faults;
    QSet<const ToolkitQuote*> quotedInSpanish;
    for (const QString& lang : std::as_const(m_languages)) {
        i18n.apply(lang);
        QMap<ToolkitWindow, QString> toolkitShows;
        for (const ToolkitQuote& quote : kToolkitQuotes) {
            if (!toolkitShows.contains(quote.window))
                toolkitShows.insert(quote.window, acceptButtonText(quote.window));
        }
        QHash<QString, QSet<QString>> shown;
        if (lang != u"es") {
            zvtest::Catalogue catalogue;
            QString error;
            QVERIFY2(zvtest::readCatalogue(zvtest::cataloguePath(lang), &catalogue, &error), qPrintable(error));
            for (const zvtest::CatalogueEntry& entry : std::as_const(catalogue.entries)) {
                for (const QString& form : entry.forms)
                    shown[entry.source].insert(form);
            }
        }
        for (const Page& page : std::as_const(m_pages[lang])) {
            for (const QRegularExpressionMatch& m : label.globalMatch(page.topic.body)) {
                const QString text = plain(m.captured(2));
                const QString source = m.hasCaptured(1) ? plain(m.captured(1)) : text;
                const ToolkitQuote* toolkit = toolkitQuote(page.topic.id, source);
                if (toolkit) {
                    if (lang == u"es")
                        quotedInSpanish.insert(toolkit);
                    const QString expected = toolkitShows.value(toolkit->window);
                    if (text != expected)
                        faults.append(page.file + QStringLiteral(": \"%1\" quotes \"%2\", the toolkit's window shows "
                                                                 "\"%3\"").arg(source, text, expected));
                } else if (shown.contains(source) && !shown.value(source).contains(text)) {
                    faults.append(page.file + QStringLiteral(": \"%1\" quotes \"%2\", the interface shows \"%3\"")
                                                  .arg(source, text, shown.value(source).values().join(u" / ")));
                }
            }
        }
    }
    i18n.apply(QStringLiteral("es"));
    for (const ToolkitQuote& quote : kToolkitQuotes) {
        if (!quotedInSpanish.contains(&quote))
            faults.append(QStringLiteral("resources/help/es/%1.md no longer quotes \"%2\" of a toolkit window")
                              .arg(QLatin1StringView(quote.page), QLatin1StringView(quote.label)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// A control label reads as the interface of that language shows it: the
// catalogue's translation of its data-src. A label that names a filled-in text
// ("Escritorio de …", "Página 1") is the translation filled in the same way.
// The toolkit's own buttons are left to the check above, and labels the
// catalogue does not hold to the structure check.
void ManualTest::labelsShowTheCatalogueText()
{
    static const QRegularExpression label(u"<span class=\"ui\" data-src=\"([^\"]+)\">([^<]*)</span>"_s);
    // "%L1" is a number written in the language's digits.
    static const QRegularExpression placeholder(u"%L?[1-9]"_s);
    struct Filled
    {
        QRegularExpression source;
        QStringList names;
        QSet<QString> texts;
        qsizetype length = 0;
    };
    QStringList faults;
    for (const QString& lang : translations()) {
        zvtest::Catalogue catalogue;
        QString error;
        QVERIFY2(zvtest::readCatalogue(zvtest::cataloguePath(lang), &catalogue, &error), qPrintable(error));
        QHash<QString, QSet<QString>> shown;
        for (const zvtest::CatalogueEntry& entry : std::as_const(catalogue.entries)) {
            if (!entry.numerus && entry.type.isEmpty() && !entry.forms.isEmpty())
                shown[entry.source].insert(entry.forms.first());
        }
        QList<Filled> filled;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            // Nothing but placeholders (a number and its sign) would match
            // any label of as many words, and names none.
            if (!it.key().contains(placeholder) || QString(it.key()).remove(placeholder).trimmed().isEmpty())
                continue;
            Filled f;
            QString pattern;
            qsizetype from = 0;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(it.key())) {
                pattern += QRegularExpression::escape(it.key().mid(from, m.capturedStart() - from)) + u"(.+?)"_s;
                f.names.append(m.captured());
                from = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(it.key().mid(from));
            f.source.setPattern(QRegularExpression::anchoredPattern(pattern));
            f.texts = it.value();
            f.length = it.key().size();
            filled.append(f);
        }
        // The longest source first, so that a label names the text it fills
        // rather than a shorter one it happens to begin with.
        std::sort(filled.begin(), filled.end(), [](const Filled& a, const Filled& b) { return a.length > b.length; });
        const auto expected = [&](const QString& source) {
            if (shown.contains(source))
                return shown.value(source);
            for (const Filled& f : std::as_const(filled)) {
                const QRegularExpressionMatch m = f.source.match(source);
                if (!m.hasMatch())
                    continue;
                QSet<QString> texts;
                for (QString text : f.texts) {
                    for (qsizetype i = 0; i < f.names.size(); ++i) {
                        QString value = m.captured(int(i) + 1);
                        bool number = false;
                        const qlonglong n = value.toLongLong(&number);
                        if (number && f.names.at(i).startsWith(u"%L"))
                            value = QLocale(lang).toString(n);
                        text.replace(f.names.at(i), value);
                    }
                    texts.insert(text);
                }
                return texts;
            }
            return QSet<QString>();
        };
        for (const Page& page : std::as_const(m_pages[lang])) {
            for (const QRegularExpressionMatch& m : label.globalMatch(page.text)) {
                // The toolkit's own buttons are checked above, against what its windows show.
                if (toolkitQuote(page.topic.id, m.captured(1)))
                    continue;
                const QSet<QString> texts = expected(m.captured(1));
                if (!texts.isEmpty() && !texts.contains(m.captured(2)))
                    faults.append(page.file + QStringLiteral(": \"%1\" shows \"%2\", the interface \"%3\"")
                                                  .arg(m.captured(1), m.captured(2),
                                                       QStringList(texts.cbegin(), texts.cend()).join(u" | ")));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// The help page shows a word typed without its accents or capitals and the
// word it finds. The example works in the page's own language: both fold to
// the same text, and the search finds the word on another page of that manual,
// not only on the help page that names it.
void ManualTest::searchExampleFindsItsWord_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    const QList<std::array<const char16_t*, 3>> examples{
        {u"es", u"pestana", u"pestaña"},     {u"en", u"appimage", u"AppImage"},
        {u"pt", u"configuracao", u"configuração"}, {u"fr", u"icone", u"icône"},
        {u"de", u"menu", u"Menü"},            {u"it", u"perche", u"perché"},
        {u"ru", u"еще", u"ещё"},              {u"nl", u"geexporteerd", u"geëxporteerd"},
        {u"tr", u"gorunum", u"Görünüm"},      {u"eo", u"serci", u"serĉi"},
        {u"he", u"appimage", u"AppImage"},    {u"ar", u"مُجلَّد", u"مجلد"},
        {u"zh", u"appimage", u"AppImage"},    {u"ja", u"ａｐｐｉｍａｇｅ", u"AppImage"},
        {u"ko", u"appimage", u"AppImage"},    {u"hi", u"appimage", u"AppImage"},
    };
    for (const auto& [lang, typed, found] : examples)
        QTest::newRow(qPrintable(QString::fromUtf16(lang))) << QString::fromUtf16(lang) << QString::fromUtf16(typed)
                                                            << QString::fromUtf16(found);
}

void ManualTest::searchExampleFindsItsWord()
{
    QFETCH(QString, lang);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    if (!m_languages.contains(lang))
        QSKIP("no manual in this language");
    const QString help = QStringLiteral("inicio-esta-ayuda");
    const QString page = m_pages[lang].value(help).text;
    QVERIFY2(page.contains(typed) && page.contains(found), "the help page gives another example");
    QVERIFY(typed != found);
    QCOMPARE(HelpContent::normalized(typed, nullptr), HelpContent::normalized(found, nullptr));
    const QString platform = HelpContent::currentPlatform();
    QStringList elsewhere;
    for (const HelpContent::Hit& hit : HelpContent::search(HelpContent::manual(lang, platform), typed)) {
        if (hit.topic != help
            && HelpContent::plainText(HelpContent::topic(lang, hit.topic, platform).body).contains(found))
            elsewhere.append(hit.topic);
    }
    QVERIFY2(!elsewhere.isEmpty(), qPrintable(QStringLiteral("\"%1\" finds \"%2\" only on the help page").arg(typed, found)));
}

// A page reads as Spanish when words that only Spanish uses (none of them
// Portuguese, Italian, French, Esperanto, German, Turkish or English) make up
// a share of its title and body, without tags, data-src attributes, code and
// link targets, where the Spanish names stand by design. Every Spanish page
// must read as Spanish, so the measure is known to work.
void ManualTest::translatedPagesAreNotSpanish()
{
    static const QSet<QString> spanishOnly = {
        u"las"_s, u"usted"_s, u"también"_s, u"según"_s, u"haga"_s, u"aparece"_s, u"aparecen"_s,
        u"ícono"_s, u"íconos"_s, u"cerco"_s, u"cercos"_s, u"elija"_s, u"cuando"_s, u"donde"_s, u"dónde"_s,
        u"ventana"_s, u"carpeta"_s, u"carpetas"_s, u"puede"_s, u"pueden"_s, u"muy"_s, u"después"_s, u"hasta"_s,
        u"ahora"_s, u"nuevo"_s, u"nueva"_s, u"ningún"_s, u"ninguna"_s, u"mientras"_s, u"entonces"_s, u"vea"_s,
        u"versión"_s, u"hecha"_s, u"qué"_s, u"cómo"_s, u"archivo"_s, u"archivos"_s, u"menú"_s,
        u"configuración"_s, u"pantalla"_s, u"pantallas"_s, u"sus"_s, u"abra"_s, u"elige"_s,
        u"escriba"_s, u"quiere"_s, u"quien"_s,
    };
    static const QRegularExpression removed(QStringLiteral("<[^>]*>|`[^`]*`|\\]\\([^)]*\\)"));
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    const auto readsAsSpanish = [&](const Page& page) {
        const QString text = QString(page.topic.title + u'\n' + page.topic.body).replace(removed, QStringLiteral(" "));
        int words = 0;
        int spanish = 0;
        for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
            ++words;
            if (spanishOnly.contains(m.captured(0).toLower()))
                ++spanish;
        }
        return spanish >= 3 && spanish * 100 >= words * 3;
    };

    QStringList faults;
    for (const Page& page : std::as_const(m_pages[QStringLiteral("es")])) {
        if (!readsAsSpanish(page))
            faults.append(page.file + QStringLiteral(": the measure does not find this Spanish page Spanish"));
    }
    for (const QString& lang : translations()) {
        for (const Page& page : std::as_const(m_pages[lang])) {
            if (readsAsSpanish(page))
                faults.append(page.file + QStringLiteral(": reads as Spanish"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// A line indented by three spaces or more with a list marker is only a list
// line directly under an item, where it continues that item.
void ManualTest::noDeepListLinesOutsideItems()
{
    static const QRegularExpression deep(QStringLiteral("^ {3,}([-*]|\\d+\\.)\\s"));
    static const QRegularExpression item(QStringLiteral("^\\s*([-*]|\\d+\\.)\\s+"));
    QStringList faults;
    for (const QString& lang : std::as_const(m_languages)) {
        for (const Page& page : std::as_const(m_pages[lang])) {
            bool inItem = false;
            bool inCode = false;
            const QStringList lines = page.topic.body.split(u'\n');
            for (qsizetype n = 0; n < lines.size(); ++n) {
                const QString& line = lines.at(n);
                if (line.trimmed().startsWith(QLatin1StringView("```"))) {
                    inCode = !inCode;
                    inItem = false;
                    continue;
                }
                if (inCode)
                    continue;
                const bool continues = inItem && line.startsWith(QLatin1StringView("  ")) && !line.trimmed().isEmpty();
                if (!continues && deep.match(line).hasMatch())
                    faults.append(page.file + QStringLiteral(": body line %1 is indented like a list line "
                                                             "but stands under no item").arg(n + 1));
                inItem = continues || (item.match(line).hasMatch() && !line.startsWith(QLatin1StringView("   ")));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

// The Hindi manual writes बाकी, खराब, गलती: the nukta stays on ज़ and फ़
// alone. Its search tells the two spellings apart, so one written otherwise
// is missed by a reader who searches for it. Only a page's keywords may add
// the other spelling.
void ManualTest::hindiWritesNoNuktaOnKaKhaGa()
{
    static const QRegularExpression nukta(QStringLiteral("[\u0958-\u095a]|[\u0915-\u0917]\u093c"));
    QStringList faults;
    for (const Page& page : std::as_const(m_pages[QStringLiteral("hi")])) {
        const QStringList lines = QString(page.topic.title + u'\n' + page.topic.body).split(u'\n');
        for (const QString& line : lines) {
            if (nukta.match(line).hasMatch())
                faults.append(page.file + QStringLiteral(": ") + line);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultsText(faults)));
}

QTEST_MAIN(ManualTest)
#include "tst_manual.moc"
