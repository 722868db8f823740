#pragma once

// The window in which the user creates a Farseek fence, or changes what an
// existing one shows: by category or by format, with live counts of the home
// folder's files of each kind; everywhere or in chosen folders; with or
// without hidden entries and other disks; which folder names to skip; and the
// most files to list. Non-modal; deletes itself when closed; changes the
// model only through the controller's Farseek commands.

#include "farseek/wormholecommands.h"
#include "model/model.h"

#include <QDialog>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace zv {

class WormholeDialog : public QDialog
{
    Q_OBJECT

public:
    // A dialog for a new Farseek fence on that screen and in that rectangle.
    static WormholeDialog* create(WormholeCommands* controller, const QString& screenName, const QRect& rect,
                                  QWidget* parent);
    // A dialog for the Farseek fence with that id; none when there is no such
    // Farseek fence.
    static WormholeDialog* edit(WormholeCommands* controller, const QString& fenceId, QWidget* parent);

    // An empty fence id creates a new fence.
    WormholeDialog(WormholeCommands* controller, const QString& fenceId, QWidget* parent);

    void load(const WormholeSpec& spec);
    WormholeSpec spec() const;
    // The title a new fence gets unless the user names it.
    QString suggestedTitle() const;

    void accept() override;

private:
    void build();
    void placeWindow();
    void updateState();
    void addRoot();
    void removeRoots();
    void formatChecked(QListWidgetItem* item);
    void filterFormats();
    void fillFormats(const QMap<QString, int>& counts);
    void showCounts(const QMap<QString, int>& formats, const QMap<QString, int>& categories);

    WormholeCommands* m_controller = nullptr;
    QString m_fenceId;
    QString m_screenName;
    QRect m_rect;
    bool m_nameEdited = false;
    // Extensions in the order the user checked them.
    QStringList m_chosenFormats;

    QScrollArea* m_scroll = nullptr;
    QLineEdit* m_name = nullptr;
    QRadioButton* m_byCategory = nullptr;
    QListWidget* m_categories = nullptr;
    QRadioButton* m_byFormat = nullptr;
    QLineEdit* m_formatSearch = nullptr;
    QListWidget* m_formats = nullptr;
    QLabel* m_countLabel = nullptr;
    QRadioButton* m_everywhere = nullptr;
    QRadioButton* m_onlyIn = nullptr;
    QListWidget* m_roots = nullptr;
    QPushButton* m_removeRoot = nullptr;
    QCheckBox* m_hidden = nullptr;
    QCheckBox* m_mounts = nullptr;
    QLineEdit* m_excludes = nullptr;
    QSpinBox* m_limit = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace zv
