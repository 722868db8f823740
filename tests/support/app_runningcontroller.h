#pragma once

// A controller running on the test window backend over a real store in a
// temporary folder and the harness's desktop folder, for tests of the views
// that live on its surfaces.

#include "app/controller.h"
#include "app/shellbackend.h"
#include "common/i18n.h"
#include "desktop/nativedesktop.h"
#include "model/store.h"
#include "support/files_oddnames.h"
#include "view/desktopsurface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

struct RunningController
{
    std::unique_ptr<QTemporaryDir> configDir;
    std::unique_ptr<zv::Store> store;
    std::unique_ptr<zv::I18n> i18n;
    std::unique_ptr<zv::Controller> controller;

    static QString desktopDir() { return zv::DesktopFolder::defaultDir(); }
    static QString desktopPath(const QString& name) { return desktopDir() + u'/' + name; }

    static void clearDesktop()
    {
        zv::test::removeTree(desktopDir());
        QDir().mkpath(desktopDir());
    }

    static void touch(const QString& name)
    {
        QFile file(desktopDir() + u'/' + name);
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }

    // Starts the controller with the given desktop files present; true once
    // the primary screen's surface has a usable size. prepare edits the stored
    // document first; a null desktop is the detected one, a null backend the
    // test window.
    bool start(const QStringList& files,
               const std::function<void(zv::Document&)>& prepare = {},
               std::unique_ptr<zv::NativeDesktop> nativeDesktop = nullptr,
               std::unique_ptr<zv::ShellBackend> backend = nullptr)
    {
        clearDesktop();
        for (const QString& name : files)
            touch(name);
        return launch(prepare, std::move(nativeDesktop), std::move(backend));
    }

    // start() on the desktop folder as it is.
    bool launch(const std::function<void(zv::Document&)>& prepare = {},
                std::unique_ptr<zv::NativeDesktop> nativeDesktop = nullptr,
                std::unique_ptr<zv::ShellBackend> backend = nullptr)
    {
        configDir = std::make_unique<QTemporaryDir>();
        store = std::make_unique<zv::Store>(configDir->filePath(QStringLiteral("config.json")));
        i18n = std::make_unique<zv::I18n>();
        zv::Settings& settings = store->document().settings;
        settings.firstRunDone = true;
        settings.peekShortcut.clear();
        settings.autoSnapshots = false;
        if (prepare)
            prepare(store->document());
        if (!backend)
            backend = std::make_unique<zv::WindowBackend>();
        controller = std::make_unique<zv::Controller>(store.get(), std::move(backend), i18n.get(),
                                                      std::move(nativeDesktop));
        controller->start();
        if (!QTest::qWaitFor([this] {
                zv::DesktopSurface* s = surface();
                return s && s->hasValidSize();
            }, 5000))
            return false;
        controller->commit(true);
        return true;
    }

    void stop()
    {
        controller.reset();
        i18n.reset();
        store.reset();
        configDir.reset();
        clearDesktop();
    }

    zv::DesktopSurface* surface() const
    {
        return controller ? controller->surfaceFor(controller->primaryScreenName()) : nullptr;
    }
    zv::Document& doc() const { return store->document(); }

    // A plain fence at that place, through the document and a geometry command.
    QString addFence(const QString& screen, const QRect& rect)
    {
        const QString id = doc().addFence(QStringLiteral("F"))->id;
        controller->setFenceGeometry(id, screen, rect);
        return id;
    }
};
