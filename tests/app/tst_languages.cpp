// Each interface language as a user meets it: the command-line help of a
// program started with that locale, and the desktop menu and settings window
// of a program set to that language, say what the language's catalogue says,
// from right to left in Arabic and Hebrew, while the icons' labels keep the
// direction of their own names. Pictures of the right-to-left languages and
// of the longest ones are saved for a person to look at.

#include "support/app_launch.h"
#include "support/common_catalogue.h"
#include "support/view_menutext.h"
#include "settings/settingsfixture.h"

#include "common/i18n.h"
#include "farseek/wormholeservice.h"
#include "fence/fencebody.h"
#include "fence/fencewidget.h"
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
    void iconLabels_data();
    void iconLabels();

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

void LanguagesTest::iconLabels_data()
{
    // The language at start, then each one switched to.
    QTest::addColumn<QStringList>("codes");
    for (const QString& code : {u"es"_s, u"ar"_s, u"he"_s})
        QTest::newRow(qPrintable(code)) << QStringList{code};
    QTest::newRow("es, switched to ar and back") << QStringList{u"es"_s, u"ar"_s, u"es"_s};
}

// Names that mix directions, wrapped in their cells, loose on the desktop and
// in a fence, a portal's icons and rows and a Farseek fence: a label reads in
// the direction of its name's first letter, whatever the interface's, so the
// labels look the same in every language and after a switch.
void LanguagesTest::iconLabels()
{
    QFETCH(QStringList, codes);
    const QStringList names{u"notes ملاحظات.txt"_s, u"דוח report.md"_s, u"Docs مستندات 2.0"_s};
    const QStringList inFence{u"ملاحظات notes.txt"_s, u"report דוח.md"_s};
    QVERIFY(f.run.start(names + inFence, [&](Document& doc) { doc.settings.language = codes.first(); }));
    f.run.i18n->apply(codes.first());
    const QString folder = u"Documentos/etiquetas"_s;
    QVERIFY(QDir::home().mkpath(folder));
    for (const QString& name : names) {
        QFile file(QDir::home().filePath(folder + u'/' + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    DesktopSurface* surface = f.run.surface();
    const auto addFence = [&](const QString& title, const QRect& rect, const std::function<void(Fence&)>& edit) {
        const QString id = f.run.doc().addFence(title)->id;
        edit(*f.run.doc().fence(id));
        f.ctl()->setFenceGeometry(id, surface->screenName(), rect);
        return id;
    };
    const QStringList fences{
        addFence(u"Cerco"_s, QRect(230, 10, 270, 190),
                 [&](Fence& fence) {
                     for (const QString& name : inFence)
                         fence.entries.append({FenceEntry::File, name});
                 }),
        addFence(u"Portal"_s, QRect(520, 10, 330, 190),
                 [&](Fence& fence) { fence.portalPath = QDir::home().filePath(folder); }),
        addFence(u"Filas"_s, QRect(230, 220, 270, 150),
                 [&](Fence& fence) {
                     fence.portalPath = QDir::home().filePath(folder);
                     fence.listView = true;
                 }),
        addFence(u"Farseek"_s, QRect(520, 220, 330, 190), [](Fence& fence) {
            fence.wormhole.valid = true;
            fence.wormhole.byExtension = true;
            fence.wormhole.extensions = {u"txt"_s, u"md"_s};
            fence.wormhole.roots = {u"Documentos"_s};
        }),
    };
    f.ctl()->refreshWormholes();
    const auto body = [&](int fence) {
        FenceWidget* widget = surface->fenceWidgets().value(fences.at(fence));
        return widget ? widget->bodyWidget() : nullptr;
    };
    const QList<qsizetype> counts{inFence.size(), names.size(), names.size(), 2};
    for (int i = 0; i < fences.size(); ++i) {
        QVERIFY2(QTest::qWaitFor([&] { return body(i) && body(i)->visibleItems().size() == counts.at(i); },
                                 60000),
                 qPrintable(fences.at(i)));
    }

    // Each label as drawn, by view and name; the cell's place may change with
    // the direction of the interface, what is drawn in it may not.
    const auto labels = [&] {
        QCoreApplication::processEvents();
        const QImage picture = surface->grab().toImage();
        QMap<QString, QImage> shown;
        QList<ItemView*> views{surface};
        for (int i = 0; i < fences.size(); ++i)
            views.append(body(i));
        for (qsizetype v = 0; v < views.size(); ++v) {
            const ItemView* view = views.at(v);
            for (const QString& name : view->visibleItems()) {
                const QRect cell = view->itemRect(name);
                const QRect label = view->viewMetrics().labelRect(cell).adjusted(-1, -1, 2, 2);
                shown.insert(QString::number(v) + u'/' + name,
                             picture.copy(label.translated(view->mapTo(surface, QPoint(0, 0)))));
            }
        }
        return shown;
    };
    QVERIFY(savePicture(surface, codes.first() + u"-labels"_s));
    const QMap<QString, QImage> first = labels();
    QCOMPARE(first.size(), names.size() * 3 + inFence.size() + 2);
    for (qsizetype i = 1; i < codes.size(); ++i) {
        f.ctl()->setLanguage(codes.at(i));
        QTRY_COMPARE(surface->layoutDirection(), rightToLeft(codes.at(i)) ? Qt::RightToLeft : Qt::LeftToRight);
        QVERIFY(savePicture(surface, codes.at(i) + u"-labels-after-switch-from-"_s + codes.at(i - 1)));
        const QMap<QString, QImage> now = labels();
        QCOMPARE(now.keys(), first.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
