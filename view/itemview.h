#pragma once

// The icon behaviour shared by every place where icons appear: selection,
// hover, keyboard, rubber band, painting, rename in place, drag and drop and
// the item menu. Subclasses say which items they show and where.

#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QMenu;
class QMimeData;
class QPixmap;
class QPainter;

namespace zv {

class Controller;
class DesktopFolder;
struct Appearance;
struct CellMetrics;
struct DropTarget;

class ItemView : public QWidget
{
    Q_OBJECT

public:
    ItemView(Controller* controller, QWidget* parent);
    ~ItemView() override;

    void setSelection(const QSet<QString>& names);
    void clearSelection();
    QSet<QString> selection() const { return m_selection; }
    QStringList selectedOrdered() const;
    QString itemAt(const QPoint& pos) const;

    // Called by a subclass's paint handler after its background.
    void paintItems(QPainter& painter, const QRect& clip);
    // A preview for the file at that path arrived: its item, when this view
    // shows it, is drawn again.
    void updatePreview(const QString& path);

    void startRename(const QString& name);
    void finishRename(bool commit);
    bool isRenaming() const { return m_renameEditor != nullptr; }

    void startDrag();
    // What a drag of these names carries, from the last press; null without names.
    QMimeData* dragMimeData(const QStringList& names) const;
    // The picture under the pointer: up to three of the names, the pressed one on top.
    QPixmap dragPicture(const QStringList& names) const;
    QString folderTargetAt(const QPoint& pos, const QMimeData* data) const;

    bool navigate(QKeyEvent* event);
    QString neighbour(const QString& from, int key) const;
    void openOrEnter(const QStringList& names);

    // The item menu for a right click on name: built, then run at globalPos.
    void buildItemMenu(QMenu* menu, const QString& name);
    void showItemMenu(const QString& name, const QPoint& globalPos);

    // What a subclass decides.
    virtual QStringList visibleItems() const = 0;
    virtual DesktopFolder* source() const;
    virtual CellMetrics viewMetrics() const;
    virtual Appearance viewLook() const;
    virtual QRect itemRect(const QString& name) const = 0;
    virtual void dropInternal(const QStringList& names, const QString& hot,
                              const QPoint& hotOffset, const QPoint& pos) = 0;
    virtual DropTarget dropTargetAt(const QPoint& pos) const = 0;
    virtual void fillEmptyMenu(QMenu* menu, const QPoint& pos) = 0;
    virtual void emptyDoubleClicked(const QPoint& pos);
    virtual bool openInPlace(const QString& name);
    virtual void ensureItemVisible(const QString& name);
    virtual void dragHover(const QPoint& pos, bool on);
    virtual void fillItemMenu(QMenu* menu, const QStringList& names);
    virtual double itemOpacity(const QString& name) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    bool isShown(const QString& name) const { return itemOpacity(name) > 0.01; }
    // The empty-space entries every view has: a new folder and pasting, both
    // where the menu was opened.
    void addFolderEntries(QMenu* menu, const QPoint& pos);
    // Where an item draws, its longest label included, and asking for that
    // part of the view to be drawn again.
    QRect itemPaintRect(const QString& name) const;
    void updateItems(const QSet<QString>& names);
    // The rectangle with these two corners, both inside it, whichever way it was dragged.
    static QRect spannedRect(const QPoint& a, const QPoint& b);

    Controller* const m_controller;

private:
    QStringList shownItems() const;
    // Sets the selection without announcing it.
    void replaceSelection(const QSet<QString>& names);

    QSet<QString> m_selection;
    QString m_hovered;
    QString m_current;
    bool m_focusRing = false;
    QString m_anchor;
    QString m_pressed;
    QPoint m_pressPos;
    bool m_pressedFlag = false;
    bool m_rubberBand = false;
    QRect m_band;
    QSet<QString> m_bandBase;
    QLineEdit* m_renameEditor = nullptr;
    QString m_renaming;
    QString m_dropHover;
};

} // namespace zv
