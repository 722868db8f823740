/*
 * Switches the language of the running program and names the languages on offer. I18n::apply()
 * takes out the previous translators, loads the program's and Qt's catalogues for the new code,
 * puts the command-line texts on top, then sets the default locale, refreshes open windows, sets
 * the layout direction and emits languageChanged. Qt asks the translator installed last first, so
 * the order of these steps decides whose text wins. languages() and the rows behind
 * languageNameIn() are matched by position alone and have to change together.
 */
#include "common/i18n.h"

#include "common/textdirection.h"
#include "resources/resources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace zv {

// QCommandLineParser builds its help and error texts in English through the
// translators; this one answers them with the program's Spanish texts, passed
// through the program's catalogue so they appear in the language in force.
// It never reports itself empty, so installing it always sends the
// language-change event, even when no catalogue loaded.
class CommandLineTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

namespace {

// Turns a two-letter code into the regional name used both for Qt's catalogue file and for the
// default QLocale: "pt" becomes "pt_BR" and "zh" becomes "zh_CN", while a code such as "de" comes
// back unchanged.
QString qtCatalogueName(const QString& code)
{
    static const QHash<QString, QString> kQtNames{
        {QStringLiteral("pt"), QStringLiteral("pt_BR")},
        {QStringLiteral("zh"), QStringLiteral("zh_CN")},
    };
    return kQtNames.value(code, code);
}

// Language names: one row per language the names are written in; the columns
// follow the order of languages().
const QHash<QString, QStringList>& languageNames()
{
    // Each row holds sixteen names, in the order es, ja, en, de, fr, it, pt, ar, he, ru, zh, ko,
    // nl, hi, tr, eo. A language inserted in the middle of languages() needs its name at the same
    // place in every row here, or the names after it shift to the wrong code.
    static const QHash<QString, QStringList> kNames{
        {QStringLiteral("es"),
         {u"Español"_s, u"Japonés"_s, u"Inglés"_s, u"Alemán"_s, u"Francés"_s, u"Italiano"_s,
          u"Portugués"_s, u"Árabe"_s, u"Hebreo"_s, u"Ruso"_s, u"Chino"_s, u"Coreano"_s,
          u"Holandés"_s, u"Hindi"_s, u"Turco"_s, u"Esperanto"_s}},
        {QStringLiteral("ja"),
         {u"スペイン語"_s, u"日本語"_s, u"英語"_s, u"ドイツ語"_s, u"フランス語"_s, u"イタリア語"_s,
          u"ポルトガル語"_s, u"アラビア語"_s, u"ヘブライ語"_s, u"ロシア語"_s, u"中国語"_s,
          u"韓国語"_s, u"オランダ語"_s, u"ヒンディー語"_s, u"トルコ語"_s, u"エスペラント語"_s}},
        {QStringLiteral("en"),
         {u"Spanish"_s, u"Japanese"_s, u"English"_s, u"German"_s, u"French"_s, u"Italian"_s,
          u"Portuguese"_s, u"Arabic"_s, u"Hebrew"_s, u"Russian"_s, u"Chinese"_s, u"Korean"_s,
          u"Dutch"_s, u"Hindi"_s, u"Turkish"_s, u"Esperanto"_s}},
        {QStringLiteral("de"),
         {u"Spanisch"_s, u"Japanisch"_s, u"Englisch"_s, u"Deutsch"_s, u"Französisch"_s,
          u"Italienisch"_s, u"Portugiesisch"_s, u"Arabisch"_s, u"Hebräisch"_s, u"Russisch"_s,
          u"Chinesisch"_s, u"Koreanisch"_s, u"Niederländisch"_s, u"Hindi"_s, u"Türkisch"_s,
          u"Esperanto"_s}},
        {QStringLiteral("fr"),
         {u"Espagnol"_s, u"Japonais"_s, u"Anglais"_s, u"Allemand"_s, u"Français"_s, u"Italien"_s,
          u"Portugais"_s, u"Arabe"_s, u"Hébreu"_s, u"Russe"_s, u"Chinois"_s, u"Coréen"_s,
          u"Néerlandais"_s, u"Hindi"_s, u"Turc"_s, u"Espéranto"_s}},
        {QStringLiteral("it"),
         {u"Spagnolo"_s, u"Giapponese"_s, u"Inglese"_s, u"Tedesco"_s, u"Francese"_s,
          u"Italiano"_s, u"Portoghese"_s, u"Arabo"_s, u"Ebraico"_s, u"Russo"_s, u"Cinese"_s,
          u"Coreano"_s, u"Olandese"_s, u"Hindi"_s, u"Turco"_s, u"Esperanto"_s}},
        {QStringLiteral("pt"),
         {u"Espanhol"_s, u"Japonês"_s, u"Inglês"_s, u"Alemão"_s, u"Francês"_s, u"Italiano"_s,
          u"Português"_s, u"Árabe"_s, u"Hebraico"_s, u"Russo"_s, u"Chinês"_s, u"Coreano"_s,
          u"Holandês"_s, u"Hindi"_s, u"Turco"_s, u"Esperanto"_s}},
        {QStringLiteral("ar"),
         {u"الإسبانية"_s, u"اليابانية"_s, u"الإنجليزية"_s, u"الألمانية"_s, u"الفرنسية"_s,
          u"الإيطالية"_s, u"البرتغالية"_s, u"العربية"_s, u"العبرية"_s, u"الروسية"_s,
          u"الصينية"_s, u"الكورية"_s, u"الهولندية"_s, u"الهندية"_s, u"التركية"_s,
          u"الإسبرانتو"_s}},
        {QStringLiteral("he"),
         {u"ספרדית"_s, u"יפנית"_s, u"אנגלית"_s, u"גרמנית"_s, u"צרפתית"_s, u"איטלקית"_s,
          u"פורטוגזית"_s, u"ערבית"_s, u"עברית"_s, u"רוסית"_s, u"סינית"_s, u"קוריאנית"_s,
          u"הולנדית"_s, u"הינדי"_s, u"טורקית"_s, u"אספרנטו"_s}},
        {QStringLiteral("ru"),
         {u"Испанский"_s, u"Японский"_s, u"Английский"_s, u"Немецкий"_s, u"Французский"_s,
          u"Итальянский"_s, u"Португальский"_s, u"Арабский"_s, u"Иврит"_s, u"Русский"_s,
          u"Китайский"_s, u"Корейский"_s, u"Нидерландский"_s, u"Хинди"_s, u"Турецкий"_s,
          u"Эсперанто"_s}},
        {QStringLiteral("zh"),
         {u"西班牙语"_s, u"日语"_s, u"英语"_s, u"德语"_s, u"法语"_s, u"意大利语"_s, u"葡萄牙语"_s,
          u"阿拉伯语"_s, u"希伯来语"_s, u"俄语"_s, u"中文"_s, u"韩语"_s, u"荷兰语"_s,
          u"印地语"_s, u"土耳其语"_s, u"世界语"_s}},
        {QStringLiteral("ko"),
         {u"스페인어"_s, u"일본어"_s, u"영어"_s, u"독일어"_s, u"프랑스어"_s, u"이탈리아어"_s,
          u"포르투갈어"_s, u"아랍어"_s, u"히브리어"_s, u"러시아어"_s, u"중국어"_s, u"한국어"_s,
          u"네덜란드어"_s, u"힌디어"_s, u"터키어"_s, u"에스페란토"_s}},
        {QStringLiteral("nl"),
         {u"Spaans"_s, u"Japans"_s, u"Engels"_s, u"Duits"_s, u"Frans"_s, u"Italiaans"_s,
          u"Portugees"_s, u"Arabisch"_s, u"Hebreeuws"_s, u"Russisch"_s, u"Chinees"_s,
          u"Koreaans"_s, u"Nederlands"_s, u"Hindi"_s, u"Turks"_s, u"Esperanto"_s}},
        {QStringLiteral("hi"),
         {u"स्पेनिश"_s, u"जापानी"_s, u"अंग्रेज़ी"_s, u"जर्मन"_s, u"फ्रांसीसी"_s, u"इतालवी"_s,
          u"पुर्तगाली"_s, u"अरबी"_s, u"हिब्रू"_s, u"रूसी"_s, u"चीनी"_s, u"कोरियाई"_s, u"डच"_s,
          u"हिन्दी"_s, u"तुर्की"_s, u"एस्पेरांतो"_s}},
        {QStringLiteral("tr"),
         {u"İspanyolca"_s, u"Japonca"_s, u"İngilizce"_s, u"Almanca"_s, u"Fransızca"_s,
          u"İtalyanca"_s, u"Portekizce"_s, u"Arapça"_s, u"İbranice"_s, u"Rusça"_s, u"Çince"_s,
          u"Korece"_s, u"Hollandaca"_s, u"Hintçe"_s, u"Türkçe"_s, u"Esperanto"_s}},
        {QStringLiteral("eo"),
         {u"Hispana"_s, u"Japana"_s, u"Angla"_s, u"Germana"_s, u"Franca"_s, u"Itala"_s,
          u"Portugala"_s, u"Araba"_s, u"Hebrea"_s, u"Rusa"_s, u"Ĉina"_s, u"Korea"_s,
          u"Nederlanda"_s, u"Hindia"_s, u"Turka"_s, u"Esperanto"_s}},
    };
    return kNames;
}

} // namespace

const QList<LanguageInfo>& languages()
{
    // Built once, on the first call, and kept until the process ends, so callers may hold on to
    // the reference.
    static const QList<LanguageInfo> kLanguages = [] {
        const std::pair<const char*, QString> entries[] = {
            {"es", u"Español"_s},  {"ja", u"日本語"_s},    {"en", u"English"_s},
            {"de", u"Deutsch"_s},  {"fr", u"Français"_s},  {"it", u"Italiano"_s},
            {"pt", u"Português"_s}, {"ar", u"العربية"_s},  {"he", u"עברית"_s},
            {"ru", u"Русский"_s},  {"zh", u"中文"_s},      {"ko", u"한국어"_s},
            {"nl", u"Nederlands"_s}, {"hi", u"हिन्दी"_s},   {"tr", u"Türkçe"_s},
            {"eo", u"Esperanto"_s},
        };
        QList<LanguageInfo> list;
        for (const auto& [code, name] : entries) {
            const QString c = QLatin1StringView(code);
            // The code also picks the flag: "de" gives ":/flags/flag_de.svg".
            list.append({c, name, QStringLiteral(":/flags/flag_%1.svg").arg(c)});
        }
        return list;
    }();
    return kLanguages;
}

QString systemLanguage()
{
    // Only the part before the underscore counts, so "pt_PT" and "pt_BR" both give "pt". A system
    // language that is not in the list, or the plain "C" locale, ends in English below.
    const QString lang = QLocale::system().name().section(u'_', 0, 0);
    for (const LanguageInfo& info : languages()) {
        if (info.code == lang)
            return lang;
    }
    return QStringLiteral("en");
}

// Finds the position of the code in languages() and reads the same position in the row of the
// language to write in: "de" is at index 3, so in "fr" it is "Allemand". An unknown code comes
// back as it was given.
QString languageNameIn(const QString& code, const QString& in)
{
    const auto& names = languageNames();
    auto row = names.constFind(in);
    // A language without a row reads the English one. The iterator is used without another check,
    // so the "en" row must stay in the table.
    if (row == names.constEnd())
        row = names.constFind(QStringLiteral("en"));
    const QList<LanguageInfo>& list = languages();
    // Bounds the index for a row shorter than the list; a language beyond its end is then shown by
    // its code.
    const qsizetype count = std::min(list.size(), row->size());
    for (qsizetype i = 0; i < count; ++i) {
        if (list.at(i).code == code)
            return row->at(i);
    }
    return code;
}

QString CommandLineTexts::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const
{
    // A null string tells Qt to ask the next translator. This test also ends the recursion: the
    // lookup in "main" further down passes through this translator again and is turned away here.
    if (qstrcmp(context, "QCommandLineParser") != 0)
        return {};
    // The parser's own texts and the program's Spanish texts for them. The
    // Spanish texts are marked for the catalogue in the context "main".
    static const QHash<QByteArray, const char*> kTexts{
        {"Usage: %1", QT_TRANSLATE_NOOP("main", "Uso: %1")},
        {"[options]", QT_TRANSLATE_NOOP("main", "[opciones]")},
        {"Options:", QT_TRANSLATE_NOOP("main", "Opciones:")},
        {"Arguments:", QT_TRANSLATE_NOOP("main", "Argumentos:")},
        {"Displays help on commandline options.",
         QT_TRANSLATE_NOOP("main", "Mostrar esta ayuda de las opciones.")},
        {"Displays help, including generic Qt options.",
         QT_TRANSLATE_NOOP("main", "Mostrar la ayuda, con las opciones generales de Qt.")},
        {"Displays version information.", QT_TRANSLATE_NOOP("main", "Mostrar la versión.")},
        {"Unknown option '%1'.", QT_TRANSLATE_NOOP("main", "Opción desconocida: «%1».")},
        {"Unknown options: %1.", QT_TRANSLATE_NOOP("main", "Opciones desconocidas: %1.")},
        {"Missing value after '%1'.", QT_TRANSLATE_NOOP("main", "Falta un valor después de «%1».")},
        {"Unexpected value after '%1'.", QT_TRANSLATE_NOOP("main", "«%1» no lleva valor.")},
    };
    // The English text must match a key byte for byte. A parser text worded differently finds
    // nothing and is left to Qt's own catalogue.
    const char* spanish = kTexts.value(QByteArray(sourceText), nullptr);
    if (!spanish)
        return {};
    // "Options:" first becomes "Opciones:" and is then looked up in the program's catalogue;
    // without a translation there, the Spanish text itself comes back. A %1 stays in place for the
    // parser to fill.
    return QCoreApplication::translate("main", spanish);
}

// The command-line translator is made once and belongs to this object; apply() takes it out and
// installs it again at each change of language.
I18n::I18n(QObject* parent)
    : QObject(parent)
    , m_cliTexts(new CommandLineTexts(this))
{
    initResources();
}

I18n::~I18n() = default;

// A code without catalogues is not refused: it is stored and announced like the others, and the
// program's texts then stay in the Spanish of the source.
void I18n::apply(const QString& code)
{
    dropTranslators();
    m_code = code;
    // Spanish is the source language, but its catalogue holds the singular of
    // the counts whose source is written in the plural.
    installProgramCatalogue(code);
    installQtCatalogue(code);
    // Last in, first asked: the parser's texts win over Qt's own catalogue.
    QCoreApplication::installTranslator(m_cliTexts);
    applyLocale(code);
    // Has to follow applyLocale(), because a window that drops its locale takes the default in
    // force at that moment.
    refreshWidgetLocales();
    applyLayoutDirection(code);
    // Sent last, so that receivers already find the new texts, default locale and layout direction
    // in place.
    Q_EMIT languageChanged(code);
}

void I18n::dropTranslators()
{
    for (QTranslator** slot : {&m_appTranslator, &m_qtTranslator}) {
        // A slot is null before the first change and after a catalogue failed to load. Clearing it
        // after the delete keeps a later call from freeing the same translator twice.
        if (*slot) {
            QCoreApplication::removeTranslator(*slot);
            delete *slot;
            *slot = nullptr;
        }
    }
    // Taken out but not deleted, since apply() installs the same object again. On the first call
    // it is not installed yet and the removal does nothing.
    QCoreApplication::removeTranslator(m_cliTexts);
}

void I18n::installProgramCatalogue(const QString& code)
{
    auto* translator = new QTranslator(this);
    // The slot is filled only on success. It must be empty on entry, which dropTranslators() sees
    // to, or the earlier translator would stay installed with nothing pointing to it.
    if (translator->load(QStringLiteral(":/i18n/quenmark-zlv_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(translator);
        m_appTranslator = translator;
    } else {
        delete translator;
    }
}

// Installed after the program's catalogue and therefore asked before it. Qt's file comes from the
// translations folder of the Qt installation, not from the program's resources, so it can be
// absent while the program's own texts load.
void I18n::installQtCatalogue(const QString& code)
{
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_") + qtCatalogueName(code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        m_qtTranslator = translator;
    } else {
        delete translator;
    }
}

// With a system set to es_MX, choosing "es" keeps the Mexican formats, while choosing "pt" sets
// pt_BR. The system locale is read afresh, so an earlier choice has no influence here.
void I18n::applyLocale(const QString& code)
{
    const QLocale system = QLocale::system();
    // Keep the user's regional formats when they already speak this language.
    if (system.name().section(u'_', 0, 0) == code)
        QLocale::setDefault(system);
    else
        QLocale::setDefault(QLocale(qtCatalogueName(code)));
}

// A widget takes the default locale when it is made and keeps it: the spin
// boxes and other numbers of a window that stays open would go on in the old
// language's digits. Widgets given a locale of their own keep it.
void I18n::refreshWidgetLocales()
{
    // A run without widgets may have just a core or GUI application, and then there are no windows
    // to refresh.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Refreshing the windows is enough: a window passes its locale down to child widgets that have
    // none of their own, and a child that is itself a window is in this list too.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
    }
}

void I18n::applyLayoutDirection(const QString& code)
{
    // Layout direction belongs to the GUI application; a command-line run with only a
    // QCoreApplication leaves here.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setLayoutDirection(languageDirection(code));
    followInterfaceDirection();
}

} // namespace zv
