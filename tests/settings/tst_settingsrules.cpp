// The Rules page: its table follows the document's rules, every edit hands the
// whole list to the controller, a change of a row's condition rebuilds the rows
// after the combo's signal, and sorting the desktop reports what it moved.

#include "settingsfixture.h"

#include "support/common_modalanswerer.h"

#include "common/textdirection.h"
#include "settings/elidedcombobox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWheelEvent>

using namespace zv;
using namespace zvtest;

class SettingsRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void noFenceNoAdding();
    void targetsAreOrdinaryFences();
    void kindChangesRebuildRows();
    void typedValueDroppedWithKind();
    void valuesAreTrimmed();
    void addRemoveAndMove();
    void switchSendsUnchangedList();
    void missingTargetKeptUntilPicked();
    void sortNowReportsCount();
    void sortNowCountsInTheLanguage_data();
    void sortNowCountsInTheLanguage();
    void longChoicesEndInAnEllipsis();

private:
    bool startWith(const QList<Rule>& rules, bool enabled = true, const QStringList& files = {});
    QTableWidget* table() const { return f.page(Rules)->findChild<QTableWidget*>(); }
    template <typename T>
    T* cell(int row, int column) const
    {
        QWidget* w = table()->cellWidget(row, column);
        return w ? (qobject_cast<T*>(w) ? qobject_cast<T*>(w) : w->findChild<T*>()) : nullptr;
    }
    // One notch of the mouse wheel away from the user, over the combo, which
    // moves it to the item above without taking the keyboard focus.
    static void wheelUp(QComboBox* combo)
    {
        const QPointF at = combo->rect().center();
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }
    QPushButton* button(const QString& text) const
    {
        return withText<QPushButton>(f.page(Rules), text);
    }

    SettingsFixture f;
    QString m_docs;
    QString m_pics;
};

bool SettingsRulesTest::startWith(const QList<Rule>& rules, bool enabled, const QStringList& files)
{
    return f.start(files, [&](Document& doc) {
        m_docs = doc.addFence(QStringLiteral("Documentos"))->id;
        m_pics = doc.addFence(QString())->id;
        doc.addFence(QStringLiteral("Portal"))->portalPath = QDir::homePath();
        QList<Rule> list = rules;
        for (Rule& rule : list) {
            if (rule.fence == u"docs")
                rule.fence = m_docs;
            else if (rule.fence == u"pics")
                rule.fence = m_pics;
        }
        doc.rules = list;
        doc.rulesEnabled = enabled;
    });
}

void SettingsRulesTest::cleanup()
{
    f.stop();
}

void SettingsRulesTest::noFenceNoAdding()
{
    QVERIFY(f.start());
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(!button(QStringLiteral("Agregar"))->isEnabled());
    QVERIFY(withText<QLabel>(f.page(Rules),
                             QStringLiteral("Primero cree un cerco: las reglas mandan archivos a cercos.")));
    for (const char* text : {"Quitar", "Subir", "Bajar"})
        button(QString::fromLatin1(text))->click();
    QVERIFY(f.run.doc().rules.isEmpty());
}

void SettingsRulesTest::targetsAreOrdinaryFences()
{
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("docs"), true}}));
    auto* fence = cell<QComboBox>(0, 3);
    QCOMPARE(fence->count(), 2);
    // Fence names are isolated, so that each keeps its order in a right-to-left list.
    QCOMPARE(fence->itemText(0), isolatedName(QStringLiteral("Documentos")));
    QCOMPARE(fence->itemText(1), isolatedName(QStringLiteral("(sin título)")));
    QCOMPARE(cell<QComboBox>(0, 1)->currentText(), QStringLiteral("Tiene la extensión"));
    QCOMPARE(cell<QLineEdit>(0, 2)->text(), QStringLiteral("pdf"));
    QCOMPARE(cell<QLineEdit>(0, 2)->placeholderText(), QStringLiteral("pdf; odt; docx"));
    QVERIFY(cell<QCheckBox>(0, 0)->isChecked());
    QVERIFY(withText<QCheckBox>(f.page(Rules),
                                QStringLiteral("Aplicar las reglas a los archivos nuevos"))->isChecked());
}

// Each change of condition replaces the row's widgets, the combo that reported
// it among them. The combo is turned as a user turns it, by the wheel and the
// keys, after whose signal it still works on itself; several turns come before
// the rows are made anew (the test runs under the address sanitizer).
void SettingsRulesTest::kindChangesRebuildRows()
{
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("docs"), true},
                       {RuleKind::Everything, QString(), QStringLiteral("pics"), true}}));
    const auto rule = [this] { return f.run.doc().rules[0]; };
    for (int round = 0; round < 3; ++round) {
        // One turn of the wheel up: "Tiene la extensión" to "Es del tipo".
        wheelUp(cell<QComboBox>(0, 1));
        QTRY_VERIFY(cell<QComboBox>(0, 2));
        QCOMPARE(cell<QComboBox>(0, 2)->currentText(), QStringLiteral("Documentos"));
        QCOMPARE(rule().kind, RuleKind::Category);
        QCOMPARE(rule().value, QStringLiteral("document"));

        QTest::keyClick(cell<QComboBox>(0, 2), Qt::Key_Down);
        QCOMPARE(rule().value, QStringLiteral("image"));

        QTest::keyClick(cell<QComboBox>(0, 1), Qt::Key_End);
        QTRY_VERIFY(cell<QLabel>(0, 2));
        QCOMPARE(cell<QLabel>(0, 2)->text(), QStringLiteral("(cualquier archivo)"));
        QCOMPARE(rule().kind, RuleKind::Everything);
        QCOMPARE(rule().value, QString());

        // Six steps up to "El nombre coincide con", all before the rebuild.
        QComboBox* kind = cell<QComboBox>(0, 1);
        for (int step = 0; step < 6; ++step)
            QTest::keyClick(kind, Qt::Key_Up);
        // The rule changed at once; its row is made anew on a later turn.
        QCOMPARE(rule().kind, RuleKind::Wildcard);
        QCOMPARE(table()->cellWidget(0, 1), static_cast<QWidget*>(kind));
        QTRY_VERIFY(cell<QLineEdit>(0, 2));
        QCOMPARE(cell<QComboBox>(0, 1)->currentText(), QStringLiteral("El nombre coincide con"));
        QCOMPARE(cell<QLineEdit>(0, 2)->placeholderText(), QStringLiteral("factura*; *.tmp"));
        QTest::keyClicks(cell<QLineEdit>(0, 2), QStringLiteral("factura*"));
        QTest::keyClick(cell<QLineEdit>(0, 2), Qt::Key_Return);
        QCOMPARE(rule().kind, RuleKind::Wildcard);
        QCOMPARE(rule().value, QStringLiteral("factura*"));

        QTest::keyClick(cell<QComboBox>(0, 1), Qt::Key_Up);
        QTRY_COMPARE(cell<QComboBox>(0, 1)->currentText(), QStringLiteral("Tiene la extensión"));
    }
    QCOMPARE(f.run.doc().rules.size(), 2);
    QCOMPARE(f.run.doc().rules[1].kind, RuleKind::Everything);
}

// What is being typed in a row's value when its condition changes belongs to
// the old condition: it goes with its field and does not land in the new one.
void SettingsRulesTest::typedValueDroppedWithKind()
{
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("docs"), true},
                       {RuleKind::Extension, QStringLiteral("odt"), QStringLiteral("docs"), true}}));
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    f.show(Rules);
    // Typing in the second row while the first one changes: that text is kept.
    QLineEdit* second = cell<QLineEdit>(1, 2);
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    QTest::keyClicks(second, QStringLiteral(" ods"));
    wheelUp(cell<QComboBox>(0, 1));
    QTRY_VERIFY(cell<QComboBox>(0, 2));
    QCOMPARE(f.run.doc().rules[1].value, QStringLiteral("odt ods"));

    // Typing in the row whose condition changes: that text is dropped.
    QLineEdit* same = cell<QLineEdit>(1, 2);
    same->setFocus();
    QTRY_VERIFY(same->hasFocus());
    QTest::keyClicks(same, QStringLiteral("x"));
    wheelUp(cell<QComboBox>(1, 1));
    QTRY_VERIFY(cell<QComboBox>(1, 2));
    QCOMPARE(f.run.doc().rules[1].kind, RuleKind::Category);
    QCOMPARE(f.run.doc().rules[1].value, QStringLiteral("document"));
    QCOMPARE(cell<QComboBox>(1, 2)->currentText(), QStringLiteral("Documentos"));
}

void SettingsRulesTest::valuesAreTrimmed()
{
    QVERIFY(startWith({{RuleKind::SizeAboveKiB, QStringLiteral("10"), QStringLiteral("docs"), true}}));
    QLineEdit* value = cell<QLineEdit>(0, 2);
    value->setText(QStringLiteral("  2048  "));
    Q_EMIT value->editingFinished();
    QCOMPARE(f.run.doc().rules[0].value, QStringLiteral("2048"));
    // Numbers are stored as typed; the rules read them.
    value->setText(QStringLiteral("mucho"));
    Q_EMIT value->editingFinished();
    QCOMPARE(f.run.doc().rules[0].value, QStringLiteral("mucho"));
}

void SettingsRulesTest::addRemoveAndMove()
{
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("a"), QStringLiteral("docs"), true},
                       {RuleKind::Extension, QStringLiteral("b"), QStringLiteral("docs"), true}}));
    button(QStringLiteral("Agregar"))->click();
    QCOMPARE(table()->rowCount(), 3);
    const Rule added = f.run.doc().rules[2];
    QCOMPARE(added.kind, RuleKind::Category);
    QCOMPARE(added.value, QStringLiteral("document"));
    QCOMPARE(added.fence, m_docs);
    QVERIFY(added.enabled);

    const auto values = [this] {
        QStringList v;
        for (const Rule& rule : f.run.doc().rules)
            v.append(rule.value);
        return v;
    };
    table()->selectRow(0);
    button(QStringLiteral("Subir"))->click();
    QCOMPARE(values(), QStringList({"a", "b", "document"}));
    button(QStringLiteral("Bajar"))->click();
    QCOMPARE(values(), QStringList({"b", "a", "document"}));
    QCOMPARE(table()->currentRow(), 1);
    table()->selectRow(2);
    button(QStringLiteral("Bajar"))->click();
    QCOMPARE(values(), QStringList({"b", "a", "document"}));
    button(QStringLiteral("Subir"))->click();
    QCOMPARE(values(), QStringList({"b", "document", "a"}));
    QCOMPARE(table()->currentRow(), 1);

    cell<QCheckBox>(1, 0)->click();
    QVERIFY(!f.run.doc().rules[1].enabled);
    button(QStringLiteral("Quitar"))->click();
    QCOMPARE(values(), QStringList({"b", "a"}));
    QCOMPARE(table()->rowCount(), 2);
    QVERIFY(table()->selectionModel()->selectedRows().isEmpty());
}

void SettingsRulesTest::switchSendsUnchangedList()
{
    const QList<Rule> rules{{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("docs"), true}};
    QVERIFY(startWith(rules));
    const QList<Rule> before = f.run.doc().rules;
    withText<QCheckBox>(f.page(Rules), QStringLiteral("Aplicar las reglas a los archivos nuevos"))->click();
    QVERIFY(!f.run.doc().rulesEnabled);
    QCOMPARE(f.run.doc().rules, before);
}

void SettingsRulesTest::missingTargetKeptUntilPicked()
{
    // The second fence goes after the page took its choices.
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("pics"), true},
                       {RuleKind::Extension, QStringLiteral("odt"), QStringLiteral("docs"), true}}));
    QList<Rule> rules = f.run.doc().rules;
    rules[0].fence = QStringLiteral("gone");
    f.ctl()->setRules(rules, true);
    f.dialog->buildUi();
    QCOMPARE(cell<QComboBox>(0, 3)->currentText(), isolatedName(QStringLiteral("Documentos")));
    cell<QLineEdit>(1, 2)->setText(QStringLiteral("ods"));
    Q_EMIT cell<QLineEdit>(1, 2)->editingFinished();
    QCOMPARE(f.run.doc().rules[0].fence, QStringLiteral("gone"));
    pick(cell<QComboBox>(0, 3), isolatedName(QStringLiteral("(sin título)")));
    QCOMPARE(f.run.doc().rules[0].fence, m_pics);
}

void SettingsRulesTest::sortNowReportsCount()
{
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("docs"), true}}, true,
                      {QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.txt")}));
    Answerer answers;
    button(QStringLiteral("Ordenar el escritorio ahora"))->click();
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, QStringLiteral("Reglas"));
    QCOMPARE(answers.seen[0].text, QStringLiteral("Se ordenaron 2 íconos."));
    button(QStringLiteral("Ordenar el escritorio ahora"))->click();
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text, QStringLiteral("Se ordenaron 0 íconos."));
}

// The count takes the plural form of the interface's language.
void SettingsRulesTest::sortNowCountsInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::newRow("es one") << "es" << QStringList{QStringLiteral("a.pdf")} << QStringLiteral("Se ordenó 1 ícono.");
    QTest::newRow("fr one") << "fr" << QStringList{QStringLiteral("a.pdf")} << QStringLiteral("1 icône rangée.");
    QTest::newRow("ru two") << "ru" << QStringList{QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}
                            << QStringLiteral("Упорядочено 2 значка.");
}

void SettingsRulesTest::sortNowCountsInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QVERIFY(startWith({{RuleKind::Extension, QStringLiteral("pdf"), QStringLiteral("docs"), true}}, true, files));
    f.ctl()->setLanguage(code);
    const QString tidy = QCoreApplication::translate("zv::SettingsDialog", "Ordenar el escritorio ahora");
    QVERIFY(code == u"es" || tidy != QStringLiteral("Ordenar el escritorio ahora"));
    QTRY_VERIFY(button(tidy));
    Answerer answers;
    button(tidy)->click();
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, text);
}

void SettingsRulesTest::longChoicesEndInAnEllipsis()
{
    // The Russian name of a suggested fence is wider than its column in the
    // window as it opens: it ends in an ellipsis, and its tooltip holds it whole.
    const QString pictures = QStringLiteral("Изображения и мультимедиа");
    QVERIFY(f.start({}, [&](Document& doc) {
        doc.settings.language = QStringLiteral("ru");
        const QString id = doc.addFence(pictures)->id;
        doc.addFence(QStringLiteral("Документы"));
        doc.rules = {{RuleKind::Category, QStringLiteral("image"), id, true}};
    }));
    f.run.i18n->apply(QStringLiteral("ru"));
    QVERIFY(f.open());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    f.show(Rules);
    QCoreApplication::processEvents();
    auto* fence = dynamic_cast<ElidedComboBox*>(table()->cellWidget(0, 3));
    QVERIFY(fence);
    QCOMPARE(fence->currentText(), isolatedName(pictures));
    const QString shown = withoutIsolates(fence->shownText());
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(pictures.startsWith(shown.chopped(1)));
    QTRY_COMPARE(fence->toolTip(), isolatedName(pictures));
    // A choice that fits is shown whole, without a tooltip.
    fence->setCurrentIndex(1);
    QCOMPARE(fence->shownText(), isolatedName(QStringLiteral("Документы")));
    QTRY_VERIFY(fence->toolTip().isEmpty());
}

QTEST_MAIN(SettingsRulesTest)
#include "tst_settingsrules.moc"
