#pragma once

// The result list of the search window and its rows.

#include "search/searchengine.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace zv {

// The list of hits: rows drag out as file URLs, nothing drops in, and the
// size column's tooltip gives the size on disk now, in decimal units.
class ResultsTree : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

    enum Column { NameColumn, FolderColumn, SizeColumn, ModifiedColumn };

protected:
    bool viewportEvent(QEvent* event) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
};

// One hit as a row. Column 0 keeps the hit's path under Qt::UserRole; the size
// and time columns sort by their values, not by the text they show ("9 KiB"
// would otherwise follow "10 KiB").
class ResultItem : public QTreeWidgetItem
{
public:
    static constexpr int kSortRole = Qt::UserRole + 1;
    static constexpr int kOddPathRole = Qt::UserRole + 2;

    explicit ResultItem(const Search::Hit& hit);

    static QString pathOf(const QTreeWidgetItem* item);
    // The bytes of the row's path when its text does not reach the file;
    // empty otherwise.
    static QByteArray oddPathOf(const QTreeWidgetItem* item);
    void setPath(const QString& path);
    // The size and the time in the digits and formats of the language in force.
    void writeNumbers();

    bool operator<(const QTreeWidgetItem& other) const override;
};

} // namespace zv
