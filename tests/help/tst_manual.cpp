// The linter of the built-in manual, run on the real resources of every
// language present: every page parses under its own name, every language holds
// the same pages with the same places, orders do not collide, links and the
// help topics that the program attaches name existing pages, and no line trips
// the list rule. Each fault is reported with its file.

#include "common/helpcontext.h"
#include "help/helpcontent.h"
#include "resources/resources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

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
    void noDeepListLinesOutsideItems();

private:
    struct Page
    {
        QString file;
        QString text;
        HelpContent::Topic topic;
        bool parsed = false;
    };
    QStringList m_languages;
    QHash<QString, QMap<QString, Page>> m_pages; // language → id from the file name → page
};

static QString faultsText(const QStringList& faults)
{
    return QStringLiteral("\n") + faults.join(u'\n');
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
        if (!QFile::exists(QStringLiteral(":/help/%1/sections.yaml").arg(lang)))
            faults.append(QStringLiteral("resources/help/%1: no sections.yaml").arg(lang));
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
    for (auto u = used.cbegin(); u != used.cend(); ++u) {
        if (HelpContent::topic(QStringLiteral("es"), u.key(), HelpContent::currentPlatform()).id.isEmpty())
            faults.append(u.value() + QStringLiteral(": topic \"%1\" is no page shown here").arg(u.key()));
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

QTEST_MAIN(ManualTest)
#include "tst_manual.moc"
