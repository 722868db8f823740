#pragma once

#include "model/model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace zv {

// What the display orders look at for one file; made by the caller from the
// item and the document's use count, so that sorting needs neither.
struct SortKey
{
    QString name; // the key in its folder; what sortFiles hands back
    QString displayName;
    QString mimeComment;
    QDateTime modified;
    qint64 size = 0;
    int uses = 0;
    bool isDir = false;
};

// The names of keys in the display order of mode: Manual keeps the input
// order; the others put folders first (except Used) and break ties by display
// name, compared case-insensitively with digit runs as numbers in the default
// locale. The sort is stable, so keys equal all the way keep the input order.
QStringList sortFiles(QList<SortKey> keys, SortMode mode);

} // namespace zv
