#pragma once

// The saved configuration a test gives the real program before it starts it.

#include "model/model.h"
#include "model/paths.h"
#include "model/store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace zvtest {

// Starts quietly: no wizard, no portal shortcut, no daily snapshot.
inline zv::Document quietDocument()
{
    zv::Document doc;
    doc.settings.firstRunDone = true;
    doc.settings.peekShortcut.clear();
    doc.settings.autoSnapshots = false;
    return doc;
}

// Writes the document where the program reads its configuration.
inline bool saveConfiguration(const zv::Document& doc)
{
    QDir().mkpath(zv::paths::configDir());
    QFile config(zv::Store::defaultPath());
    return config.open(QIODevice::WriteOnly) && config.write(QJsonDocument(doc.toJson()).toJson()) > 0
        && config.flush();
}

} // namespace zvtest
