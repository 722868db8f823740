// Each interface language as a user meets it: the command-line help of a
// program started with that locale, and the desktop menu and settings window
// of a program set to that language, say what the language's catalogue says,
// from right to left in Arabic and Hebrew. Pictures of the right-to-left
// languages and of the longest ones are saved for a person to look at.

#include "support/app_launch.h"
#include "support/common_catalogue.h"
#include "support/view_menutext.h"
#include "settings/settingsfixture.h"

#include "common/i18n.h"
#include "settings/firstrunwizard.h"
#include "settings/languagebar.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// The settings window's pages, in the order of its list.
const QStringList kPageTitles{
    u"General"_s, u"Cercos"_s,         u"Apariencia"_s, u"Ocultado"_s,  u"Reglas"_s,
    u"Distribuciones"_s, u"Despliegue"_s, u"Íconos"_s,  u"Acerca de"_s,
};

bool rightToLeft(const QString& code)
{
    return code == "ar"_L1 || code == "he"_L1;
}

// Right to left, the longest words and the smallest letters are where a text
// is cut, overlaps or cannot be read; Spanish is the source all are held to.
bool picturesWanted(const QString& code)
{
    return rightToLeft(code) || code == "de"_L1 || code == "ru"_L1 || code == "hi"_L1
        || code == "es"_L1;
}

// One row per interface language, named by its code.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const LanguageInfo& info : languages())
        QTest::newRow(qPrintable(info.code)) << info.code;
}

QString picturesFolder()
{
    return QStringLiteral(ZV_BINARY_DIR "/screenshots/i18n");
}

bool savePicture(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().save(picturesFolder() + u'/' + name + u".png"_s);
}

// Where the widget's text or picture begins on the side lines start from:
// the first column of it from the left, or from the right, in the window's
// picture (-1 when nothing is drawn).
int leadingInk(const QImage& window, const QWidget* windowWidget, const QWidget* widget,
               Qt::LayoutDirection direction)
{
    const QRect area(widget->mapTo(windowWidget, QPoint(0, 0)), widget->size());
    const QColor back = window.pixelColor(area.topLeft());
    const auto inked = [&](int x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = window.pixelColor(x, y);
            if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green())
                    + std::abs(c.blue() - back.blue())
                > 90)
                return true;
        }
        return false;
    };
    const bool fromRight = direction == Qt::RightToLeft;
    for (int i = 0; i < area.width(); ++i) {
        const int x = fromRight ? area.right() - i : area.left() + i;
        if (inked(x))
            return x;
    }
    return -1;
}

// The language chooser begins with Spanish on the side lines start from.
bool chooserFollows(const LanguageBar* bar, Qt::LayoutDirection direction)
{
    const QList<LanguageButton*>& buttons = bar->buttons();
    const bool firstLeftOfSecond = buttons.at(0)->x() < buttons.at(1)->x();
    return buttons.at(0)->code() == "es"_L1 && firstLeftOfSecond == (direction == Qt::LeftToRight);
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void commandLineHelp_data();
    void commandLineHelp();
    void desktopAndSettings_data();
    void desktopAndSettings();
    void settingsFollowASwitch_data();
    void settingsFollowASwitch();
    void titlesAndChooserLead_data();
    void titlesAndChooserLead();

private:
    // The text the catalogue of code gives; the Spanish itself for "es", and
    // empty when the catalogue lacks it (the catalogue test names those).
    QString expect(const QString& code, const QString& context, const QString& spanish);
    void savePictures(const QString& code);

    zvtest::SettingsFixture f;
};

void LanguagesTest::initTestCase()
{
    zvtest::useIconTheme();
    QVERIFY(QDir().mkpath(picturesFolder()));
}

void LanguagesTest::cleanup()
{
    f.stop();
}

QString LanguagesTest::expect(const QString& code, const QString& context, const QString& spanish)
{
    if (code == "es"_L1)
        return spanish;
    zvtest::Catalogue catalogue;
    QString error;
    if (!zvtest::readCatalogue(zvtest::cataloguePath(code), &catalogue, &error))
        qWarning("%s", qPrintable(error));
    return catalogue.translation(context, spanish);
}

void LanguagesTest::commandLineHelp_data()
{
    addLanguageRows();
}

void LanguagesTest::commandLineHelp()
{
    // The console path takes the language of the locale when none is stored.
    QFETCH(QString, code);
    QStringList wanted;
    for (const QString& spanish : {u"Opciones:"_s, u"Abrir la configuración."_s, u"Mostrar la versión."_s,
                                   u"Mostrar esta ayuda de las opciones."_s}) {
        wanted.append(expect(code, u"main"_s, spanish));
        QVERIFY2(!wanted.constLast().isEmpty(), qPrintable(spanish));
    }
    QProcessEnvironment environment = zvtest::consoleEnvironment();
    environment.remove(u"LANGUAGE"_s);
    const QString locale = QLocale(code).name() + u".UTF-8"_s;
    environment.insert(u"LANG"_s, locale);
    environment.insert(u"LC_ALL"_s, locale);
    const zvtest::Finished run =
        zvtest::runProgram(QStringLiteral(ZV_EXECUTABLE), {u"--help"_s}, environment);
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 0);
    const QString help = QString::fromUtf8(run.out);
    for (const QString& text : std::as_const(wanted))
        QVERIFY2(help.contains(text), qPrintable(text + u"\n---\n"_s + help));
}

void LanguagesTest::desktopAndSettings_data()
{
    addLanguageRows();
}

void LanguagesTest::desktopAndSettings()
{
    QFETCH(QString, code);
    const QString createHere = expect(code, u"zv::DesktopSurface"_s, u"Crear cerco aquí"_s);
    const QString quit = expect(code, u"zv::DesktopSurface"_s, u"Salir de Quenmark Zelvane"_s);
    const QString settingsTitle = expect(code, u"zv::SettingsDialog"_s, u"Configuración"_s);
    QStringList pageTitles;
    for (const QString& spanish : kPageTitles)
        pageTitles.append(expect(code, u"zv::SettingsDialog"_s, spanish));
    QVERIFY(!createHere.isEmpty() && !quit.isEmpty() && !settingsTitle.isEmpty());
    QVERIFY(!pageTitles.contains(QString()));

    // As start-up does: the stored language is applied before anything shows.
    QVERIFY(f.run.start({u"informe.pdf"_s, u"foto.png"_s, u"notas.txt"_s},
                        [&code](Document& doc) { doc.settings.language = code; }));
    f.run.i18n->apply(f.run.doc().settings.language);
    const Qt::LayoutDirection direction = rightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight;

    DesktopSurface* surface = f.run.surface();
    QCOMPARE(surface->layoutDirection(), direction);
    QMenu menu;
    surface->fillEmptyMenu(&menu, QPoint(40, 40));
    QVERIFY2(zvtest::menuAction(&menu, createHere), qPrintable(zvtest::menuLines(&menu).join(u'\n')));
    QVERIFY2(zvtest::menuAction(&menu, quit), qPrintable(zvtest::menuLines(&menu).join(u'\n')));

    QVERIFY(f.open());
    QCOMPARE(f.dialog->windowTitle(), settingsTitle);
    QCOMPARE(f.dialog->layoutDirection(), direction);
    QStringList shown;
    for (int row = 0; row < f.list()->count(); ++row)
        shown.append(f.list()->item(row)->text());
    QCOMPARE(shown, pageTitles);

    // Every page fits the window's width: a long label widens the window
    // rather than being cut at the edge of a page that scrolls sideways.
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    for (int row = 0; row < f.list()->count(); ++row) {
        auto* area = qobject_cast<QScrollArea*>(f.show(row));
        QVERIFY(area);
        QCoreApplication::processEvents();
        QVERIFY2(area->widget()->width() <= area->viewport()->width(), qPrintable(shown.at(row)));
        if (picturesWanted(code))
            QVERIFY(savePicture(f.dialog, QStringLiteral("%1-settings-%2").arg(code).arg(row)));
    }

    if (picturesWanted(code))
        savePictures(code);
}

void LanguagesTest::savePictures(const QString& code)
{
    // The desktop with the suggested fences, their titles in the language.
    DesktopSurface* surface = f.run.surface();
    f.ctl()->setupSuggestedFences();
    QTRY_VERIFY(f.run.doc().fences.size() == 4);
    QVERIFY(savePicture(surface, code + u"-fences"_s));

    bool saved = false;
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        saved = zvtest::saveMenuScreenshot(surface, shown, u"i18n/"_s + code + u"-desktop-menu"_s);
    });
    // An empty spot at the side away from the fences.
    const QPoint empty(surface->width() / 4, surface->height() / 3);
    QVERIFY(surface->itemAt(empty).isEmpty());
    QTest::mouseClick(surface, Qt::RightButton, {}, empty);
    QVERIFY(saved);


    FirstRunWizard wizard(f.ctl());
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    for (int page = 0; page < wizard.pageCount(); ++page) {
        QCOMPARE(wizard.currentPage(), page);
        QVERIFY(savePicture(&wizard, QStringLiteral("%1-wizard-%2").arg(code).arg(page)));
        if (page + 1 < wizard.pageCount()) {
            QPushButton* next = nullptr;
            for (QPushButton* button : wizard.findChildren<QPushButton*>()) {
                if (button->isDefault())
                    next = button;
            }
            QVERIFY(next);
            next->click();
        }
    }
}

void LanguagesTest::settingsFollowASwitch_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const QString& code : {u"es"_s, u"he"_s, u"ru"_s, u"hi"_s})
        QTest::newRow(qPrintable(code)) << u"ar"_s << code;
    QTest::newRow("ar") << u"es"_s << u"ar"_s;
}

void LanguagesTest::settingsFollowASwitch()
{
    // The settings window stays open while the language is switched from the
    // chooser: its texts, its direction and its numbers follow, the numbers
    // in the spin boxes and those written into a text alike.
    QFETCH(QString, from);
    QFETCH(QString, to);
    QVERIFY(f.run.start({}, [&from](Document& doc) { doc.settings.language = from; }));
    f.run.i18n->apply(from);
    QVERIFY(f.open());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    f.show(1);
    f.ctl()->setLanguage(to);
    const QString title = expect(to, u"zv::SettingsDialog"_s, u"Configuración"_s);
    QTRY_COMPARE(f.dialog->windowTitle(), title);
    QTRY_COMPARE(f.list()->item(0)->text(), expect(to, u"zv::SettingsDialog"_s, u"General"_s));
    QCOMPARE(f.dialog->layoutDirection(), rightToLeft(to) ? Qt::RightToLeft : Qt::LeftToRight);

    const QLocale locale;
    QVERIFY(locale.name().startsWith(to));
    const QList<QSpinBox*> spins = f.dialog->findChildren<QSpinBox*>();
    QVERIFY(!spins.isEmpty());
    for (const QSpinBox* spin : spins) {
        // A word in place of the lowest value ("Nunca") holds no digits.
        if (spin->value() == spin->minimum() && !spin->specialValueText().isEmpty())
            continue;
        QVERIFY2(spin->text().contains(locale.toString(spin->value())),
                 qPrintable(spin->text() + u" / "_s + locale.toString(spin->value())));
    }
    const QString kept = locale.toString(14);
    bool keptShown = false;
    for (const QCheckBox* box : f.dialog->findChildren<QCheckBox*>())
        keptShown = keptShown || box->text().contains(kept);
    QVERIFY2(keptShown, qPrintable(kept));

    f.show(1);
    QVERIFY(savePicture(f.dialog, QStringLiteral("%1-settings-after-switch-from-%2").arg(to, from)));
    f.show(5);
    QVERIFY(savePicture(f.dialog, QStringLiteral("%1-settings-layouts-after-switch-from-%2").arg(to, from)));
}

void LanguagesTest::titlesAndChooserLead_data()
{
    addLanguageRows();
}

// A title written in Latin letters alone (the product's name and version)
// stands where the line under it stands, and the language
// chooser runs the interface's way, in the settings window and the wizard.
void LanguagesTest::titlesAndChooserLead()
{
    QFETCH(QString, code);
    QVERIFY(f.run.start({}, [&code](Document& doc) { doc.settings.language = code; }));
    f.run.i18n->apply(code);
    const Qt::LayoutDirection direction = rightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight;
    QVERIFY(f.open());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));

    f.show(zvtest::About);
    QCoreApplication::processEvents();
    const QImage about = f.dialog->grab().toImage();
    const QLabel* heading = zvtest::withText<QLabel>(f.page(zvtest::About), u"Quenmark Zelvane 3.2.3"_s);
    QVERIFY(heading);
    const QLabel* line = zvtest::withText<QLabel>(
        f.page(zvtest::About),
        expect(code, u"zv::SettingsDialog"_s,
               u"Organizador de íconos del escritorio para Linux. Ecosistema Quenmark."_s));
    QVERIFY(line);
    const int headingEdge = leadingInk(about, f.dialog, heading, direction);
    const int lineEdge = leadingInk(about, f.dialog, line, direction);
    QVERIFY2(headingEdge >= 0 && std::abs(headingEdge - lineEdge) <= 6,
             qPrintable(QStringLiteral("title at %1, the line under it at %2")
                            .arg(headingEdge)
                            .arg(lineEdge)));

    f.show(zvtest::General);
    QCoreApplication::processEvents();
    const auto* settingsChooser = f.page(zvtest::General)->findChild<LanguageBar*>();
    QVERIFY(settingsChooser && chooserFollows(settingsChooser, direction));

    FirstRunWizard wizard(f.ctl());
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCoreApplication::processEvents();
    const auto* wizardChooser = wizard.findChild<LanguageBar*>();
    QVERIFY(wizardChooser && chooserFollows(wizardChooser, direction));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
