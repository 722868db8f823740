#pragma once

// Picks the colour of any pixel on the screen through the desktop portal's
// screenshot interface. One object per pick is the usual use; a second pick on
// the same object forgets the first.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zv {

class ColorPicker : public QObject
{
    Q_OBJECT

public:
    explicit ColorPicker(QObject* parent = nullptr);

    // Whether the portal can pick colours; waits at most 2000 ms.
    static bool available();
    // Returns at once; picked() or cancelled() follows the portal's answer.
    void pick();

Q_SIGNALS:
    void picked(const QColor& colour);
    void cancelled();

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);

private:
    QString m_requestPath;
};

} // namespace zv
