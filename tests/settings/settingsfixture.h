#pragma once

// The settings window of a running controller, and ways to reach the controls
// of its pages by the texts the user reads.

#include "support/app_runningcontroller.h"

#include "model/jsonfile.h"
#include "settings/settingsdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

#include <functional>

namespace zvtest {

enum PageRow { General, Fences, AppearancePage, Hiding, Rules, Layouts, Deploy, Icons, About };

struct SettingsFixture
{
    RunningController run;
    QPointer<zv::SettingsDialog> dialog;

    bool start(const QStringList& files = {}, const std::function<void(zv::Document&)>& prepare = {},
               std::unique_ptr<zv::NativeDesktop> nativeDesktop = nullptr)
    {
        if (!run.start(files, prepare, std::move(nativeDesktop)))
            return false;
        return open();
    }

    // Opens (or raises) the window the way the program does.
    bool open()
    {
        run.controller->showSettings();
        dialog = run.controller->findChild<zv::SettingsDialog*>();
        if (!dialog) {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* w : windows) {
                if (auto* d = qobject_cast<zv::SettingsDialog*>(w))
                    dialog = d;
            }
        }
        return dialog;
    }

    // Closes every window the test left open (the settings window, and the
    // dialogs opened from it or from the desktop), then the controller.
    void stop()
    {
        // A window that is a child of another goes with it.
        QList<QPointer<QWidget>> windows;
        const auto topLevels = QApplication::topLevelWidgets();
        for (QWidget* w : topLevels) {
            if (qobject_cast<QDialog*>(w))
                windows.append(w);
        }
        for (const QPointer<QWidget>& w : std::as_const(windows))
            delete w.data();
        run.stop();
    }

    zv::Controller* ctl() const { return run.controller.get(); }
    const zv::Settings& settings() const { return run.doc().settings; }

    QListWidget* list() const { return dialog->findChild<QListWidget*>(); }
    QStackedWidget* stack() const { return dialog->findChild<QStackedWidget*>(); }
    QWidget* page(int row) const { return stack()->widget(row); }
    QWidget* show(int row) const
    {
        list()->setCurrentRow(row);
        return page(row);
    }

    // The settings as written to the configuration file, once the delayed
    // save has written what pred waits for.
    bool savedSettings(const std::function<bool(const zv::Settings&)>& pred) const
    {
        const QString path = run.configDir->filePath(QStringLiteral("config.json"));
        return QTest::qWaitFor(
            [&] {
                const auto json = zv::readJsonFile(path, nullptr);
                return json && pred(zv::Document::fromJson(*json, nullptr).settings);
            },
            5000);
    }
};

template <typename T = QAbstractButton>
T* withText(const QWidget* root, const QString& text)
{
    const auto widgets = root->findChildren<T*>();
    for (T* w : widgets) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

// The field of the form row labelled text.
template <typename T>
T* field(const QWidget* root, const QString& label)
{
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* l : labels) {
        if (l->text() == label && l->buddy())
            return qobject_cast<T*>(l->buddy());
    }
    return nullptr;
}

// The combo box that offers an item of that text.
inline QComboBox* comboWith(const QWidget* root, const QString& item)
{
    const auto combos = root->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (combo->findText(item) >= 0)
            return combo;
    }
    return nullptr;
}

inline void pick(QComboBox* combo, const QString& item)
{
    QVERIFY(combo);
    const int index = combo->findText(item);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
}

} // namespace zvtest
