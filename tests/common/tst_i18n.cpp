/*
 * Checks the language layer from its embedded files up to what a user sees: language names, the
 * default locale, translated texts, layout direction, digits in open widgets and command-line
 * messages. A function ending in _data fills a table, and the test of the same name runs once for
 * each row. Translators, default locale and layout direction belong to the whole process, so a
 * test that switches language makes its own I18n and applies what it needs before comparing. For
 * systemLocale this executable starts itself again with a probe argument, and main answers that
 * with one line of output instead of running the tests.
 */
#include "common/i18n.h"
#include "common/messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include <cstdio>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// Counts the language-change events a window receives.
class Window : public QWidget {
public:
    int languageChanges = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++languageChanges;
        // The base class still gets the event, so counting it does not take away the widget's own
        // handling.
        QWidget::changeEvent(event);
    }
};

// Looks up a text under a context of Qt's own, so the answer comes from Qt's catalogue and not the
// program's. With no translation found, translate() returns the source text, here "Cancel".
QString translatedByQt()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestI18n : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInFiles();
    void namesInEachLanguage_data();
    void namesInEachLanguage();
    void ownNamesMatchTheList();
    void systemLocale_data();
    void systemLocale();
    void apply_data();
    void apply();
    void everyApplyAnnounces();
    void openWindowsTakeTheDigits();
    void commandLineTexts_data();
    void commandLineTexts();
};

void TestI18n::builtInFiles()
{
    I18n i18n; // registers the built-in files
    const QList<LanguageInfo>& list = languages();
    QStringList codes;
    for (const LanguageInfo& info : list) {
        codes << info.code;
        // The renderer is valid only when the file loads and parses, so a missing flag and a
        // broken one both fail, with the path as message.
        QVERIFY2(QSvgRenderer(info.flag).isValid(), qPrintable(info.flag));
        const QString catalogue = QStringLiteral(":/i18n/quenmark-zlv_%1.qm").arg(info.code);
        QVERIFY2(QFile::exists(catalogue), qPrintable(catalogue));
    }
    // Pins both the codes and their order, so adding, dropping, repeating or moving a language
    // means changing this string too. The "first column" and "last column" rows of the next test
    // use its two ends, es and eo.
    QCOMPARE(codes.join(u' '), u"es ja en de fr it pt ar he ru zh ko nl hi tr eo"_s);
    // The number in the file name must be the real width and height in pixels. A file that cannot
    // be read gives a null image of size 0 x 0, which fails as well.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage logo(QStringLiteral(":/icons/logo-%1.png").arg(size));
        QCOMPARE(logo.size(), QSize(size, size));
    }
}

void TestI18n::namesInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("name");
    QTest::newRow("German in French") << "de" << "fr" << "Allemand";
    // The two fallbacks differ: an unknown reader ("xx") gets the English name, while an unknown
    // language is returned as the code that was passed in, whoever reads it.
    QTest::newRow("unknown reader reads English") << "de" << "xx" << "German";
    QTest::newRow("unknown language stays a code") << "xx" << "fr" << "xx";
    QTest::newRow("last column") << "eo" << "zh" << u"世界语"_s;
    QTest::newRow("first column, right-to-left row") << "es" << "he" << u"ספרדית"_s;
    QTest::newRow("codes are case-sensitive") << "DE" << "fr" << "DE";
}

void TestI18n::namesInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, in);
    QFETCH(QString, name);
    QCOMPARE(languageNameIn(code, in), name);
}

void TestI18n::ownNamesMatchTheList()
{
    // Each language names itself as the chooser shows it; a shifted row or
    // column shows up here.
    for (const LanguageInfo& info : languages())
        QCOMPARE(languageNameIn(info.code, info.code), info.name);
}

void TestI18n::systemLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("systemLanguage");
    QTest::addColumn<QString>("defaultLocale");
    // A row reads: started under this locale, apply this language, then expect this system
    // language and this default locale. The region survives when the applied language is the
    // system's own, so pt under pt_PT stays pt_PT. Otherwise the language brings its own region,
    // as pt under C.UTF-8 gives pt_BR.
    QTest::newRow("Brazil") << "pt_BR.UTF-8" << "pt" << "pt" << "pt_BR";
    QTest::newRow("Portugal keeps its formats") << "pt_PT.UTF-8" << "pt" << "pt" << "pt_PT";
    QTest::newRow("POSIX") << "C.UTF-8" << "pt" << "en" << "pt_BR";
    // Two rules meet here: a system language that is not in the list is reported as en, and
    // applying zh still sets zh_CN, whatever the system speaks.
    QTest::newRow("outside the list") << "sv_SE.UTF-8" << "zh" << "en" << "zh_CN";
    QTest::newRow("Austria keeps its formats") << "de_AT.UTF-8" << "de" << "de" << "de_AT";
    QTest::newRow("other language") << "fr_FR.UTF-8" << "en" << "fr" << "en_US";
}

void TestI18n::systemLocale()
{
    // The system locale is read once per process, so each case runs in a
    // child started with its own locale environment.
    QFETCH(QString, locale);
    QFETCH(QString, apply);
    QFETCH(QString, systemLanguage);
    QFETCH(QString, defaultLocale);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other LC_ variables that the child inherits from this process, so the
    // row's locale wins over the settings of the machine running the test.
    env.insert(u"LC_ALL"_s, locale);
    env.insert(u"LANG"_s, locale);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"--probe-locale"_s, apply});
    // False when the child could not start or is still running after 30 seconds, so a hang fails
    // the row instead of blocking the run.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // For the "outside the list" row the child prints "en|zh_CN" and a newline; trimming drops the
    // newline and the split leaves the two values to compare.
    const QStringList answer = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u'|');
    QCOMPARE(answer, QStringList({systemLanguage, defaultLocale}));
}

void TestI18n::apply_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");   // the program's catalogue
    QTest::addColumn<QString>("qtCancel"); // Qt's own catalogue
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("locale");
    QTest::newRow("es") << "es" << "Cancelar" << "Cancelar" << Qt::LeftToRight << "es_ES";
    QTest::newRow("en") << "en" << "Cancel" << "Cancel" << Qt::LeftToRight << "en_US";
    QTest::newRow("fr") << "fr" << "Annuler" << "Annuler" << Qt::LeftToRight << "fr_FR";
    QTest::newRow("pt") << "pt" << "Cancelar" << "Cancelar" << Qt::LeftToRight << "pt_BR";
    QTest::newRow("zh") << "zh" << u"取消"_s << u"取消"_s << Qt::LeftToRight << "zh_CN";
    // Here the program's word and Qt's differ, so this row shows which catalogue answered. In rows
    // such as es both words are the same and could not tell them apart.
    QTest::newRow("ar") << "ar" << u"إلغاء"_s << u"ألغِ"_s << Qt::RightToLeft << "ar_EG";
    QTest::newRow("he") << "he" << u"ביטול"_s << u"ביטול"_s << Qt::RightToLeft << "he_IL";
    // Without a catalogue each side falls back to its source text: the program's is Spanish, Qt's
    // is English. The locale becomes C and the direction left to right.
    QTest::newRow("no catalogue") << "xx" << "Cancelar" << "Cancel" << Qt::LeftToRight << "C";
}

void TestI18n::apply()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, qtCancel);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, locale);
    I18n i18n;
    // Never shown: being a top-level widget is enough for Qt to pass the language change on to it.
    Window window;
    // Start from another language each time: its catalogues and direction
    // must not survive the switch.
    i18n.apply(u"de"_s);
    i18n.apply(u"he"_s);
    i18n.apply(u"de"_s);
    // Confirms that German is really in force before the switch under test, so the comparisons
    // below start from a known state.
    QCOMPARE(Messages::cancelText(), u"Abbrechen"_s);
    window.languageChanges = 0;

    i18n.apply(code);
    QCOMPARE(i18n.code(), code);
    QCOMPARE(Messages::cancelText(), cancel);
    QCOMPARE(translatedByQt(), qtCancel);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    // A QLocale made without arguments is the default locale, which is what apply is expected to
    // have set.
    QCOMPARE(QLocale().name(), locale);
    // Qt posts this event to the windows instead of delivering it on the spot, so the check runs
    // the event loop until it arrives or the time runs out.
    QTRY_VERIFY(window.languageChanges > 0);
}

void TestI18n::everyApplyAnnounces()
{
    I18n i18n;
    QSignalSpy spy(&i18n, &I18n::languageChanged);
    i18n.apply(u"ko"_s);
    i18n.apply(u"ko"_s);
    // Applying the language already in use is not skipped: the second call emits the signal again,
    // with the code as its argument.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), u"ko"_s);
    QCOMPARE(Messages::okText(), u"확인"_s);
    QCOMPARE(Messages::closeText(), u"닫기"_s);
    // Gone with their owner: nothing of Korean stays installed.
    i18n.apply(u"es"_s);
    QCOMPARE(Messages::closeText(), u"Cerrar"_s);
}

void TestI18n::openWindowsTakeTheDigits()
{
    I18n i18n;
    i18n.apply(u"es"_s);
    QWidget window;
    auto* spin = new QSpinBox(&window);
    spin->setValue(14);
    auto* ownLocale = new QSpinBox(&window);
    // A locale set on the widget itself is not replaced by the one its window passes down, so this
    // box must keep its Western digits through the switch to Arabic.
    ownLocale->setLocale(QLocale(u"fr_FR"_s));
    ownLocale->setValue(14);
    window.show();
    QCOMPARE(spin->text(), u"14"_s);

    // Arabic-Indic digits, and back, while the window stays open; a widget
    // made after the switch takes the window's new digits too.
    i18n.apply(u"ar"_s);
    QCOMPARE(spin->text(), u"١٤"_s);
    auto* later = new QSpinBox(&window);
    later->setValue(14);
    QCOMPARE(later->text(), u"١٤"_s);
    QCOMPARE(ownLocale->text(), u"14"_s);
    i18n.apply(u"es"_s);
    QCOMPARE(spin->text(), u"14"_s);
    QCOMPARE(later->text(), u"14"_s);
}

void TestI18n::commandLineTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("help");
    QTest::addColumn<QString>("error");
    QTest::newRow("es unknown")
        << "es" << QStringList{u"--bogus"_s}
        << QStringList{u"Uso: "_s, u"[opciones]"_s, u"Opciones:"_s, u"Argumentos:"_s,
                       u"Mostrar esta ayuda de las opciones."_s, u"Mostrar la versión."_s}
        << u"Opción desconocida: «bogus»."_s;
    // An empty help list means that the loop over the help parts checks nothing; the row is there
    // for the error text.
    QTest::newRow("es missing value") << "es" << QStringList{u"--file"_s} << QStringList{}
                                      << u"Falta un valor después de «--file»."_s;
    QTest::newRow("es unexpected value") << "es" << QStringList{u"--version=3"_s} << QStringList{}
                                         << u"«--version» no lleva valor."_s;
    QTest::newRow("en unknown")
        << "en" << QStringList{u"--bogus"_s}
        << QStringList{u"Usage: "_s, u"[options]"_s, u"Options:"_s,
                       u"Show this help on the options."_s, u"Show the version."_s}
        << u"Unknown option \"bogus\"."_s;
    // Two unknown options at once call for the plural message, which lists both names. With no
    // catalogue the texts are the Spanish source.
    QTest::newRow("no catalogue shows Spanish") << "xx" << QStringList{u"-a"_s, u"-b"_s}
                                                << QStringList{u"Opciones:"_s}
                                                << u"Opciones desconocidas: a, b."_s;
}

void TestI18n::commandLineTexts()
{
    QFETCH(QString, code);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, help);
    QFETCH(QString, error);
    I18n i18n;
    // The language must be applied before the parser is filled, because Qt translates the
    // descriptions of the help and version options at the moment they are added.
    i18n.apply(code);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    // The third argument names a value, which makes --file require one; the "missing value" row
    // depends on it.
    parser.addOption(QCommandLineOption(u"file"_s, u"x"_s, u"name"_s));
    parser.addPositionalArgument(u"path"_s, u"y"_s);
    const QString helpText = parser.helpText();
    for (const QString& part : help)
        QVERIFY2(helpText.contains(part), qPrintable(helpText));
    // parse() takes the first entry for the program's name and skips it, so one is put in front.
    // Each row holds a faulty command line, so parsing must fail before errorText() has anything
    // to say.
    QVERIFY(!parser.parse(QStringList{u"prog"_s} + arguments));
    QCOMPARE(parser.errorText(), error);
    // Only the parser's own context is answered.
    QCOMPARE(QCoreApplication::translate("Other", "Options:"), u"Options:"_s);
}

int main(int argc, char** argv)
{
    // The child started by systemLocale ends up here and returns before QTest runs, so its output
    // holds nothing but the answer. It needs no window, hence the plain QCoreApplication.
    if (argc == 3 && qstrcmp(argv[1], "--probe-locale") == 0) {
        QCoreApplication app(argc, argv);
        // Asked before apply changes the default locale, so the answer reflects the environment
        // the child was started with.
        const QString language = systemLanguage();
        I18n i18n;
        i18n.apply(QString::fromLatin1(argv[2]));
        std::printf("%s|%s\n", qPrintable(language), qPrintable(QLocale().name()));
        return 0;
    }
    QApplication app(argc, argv);
    TestI18n test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_i18n.moc"
