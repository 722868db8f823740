#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTranslator;

namespace zv {

// One interface language.
struct LanguageInfo {
    QString code; // two lower-case letters
    QString name; // the language's own name for itself
    QString flag; // resource path of its flag image
};

// The 16 interface languages, Spanish (the source language) first; also the
// order of the language chooser's buttons.
const QList<LanguageInfo>& languages();

// The system locale's language when it is one of languages(), else "en".
QString systemLanguage();

// The name of language `code` written in language `in` (English when `in` is
// unknown); `code` itself when it is not an interface language.
QString languageNameIn(const QString& code, const QString& in);

// The direction in which language `code` is written.
inline Qt::LayoutDirection languageDirection(const QString& code)
{
    return code == u"ar" || code == u"he" ? Qt::RightToLeft : Qt::LeftToRight;
}

class CommandLineTexts;

// Switches the whole process to one interface language: the program's
// catalogue, Qt's own catalogue, the command-line parser's texts, the default
// locale (and with it the digits of the open windows) and the layout and text
// direction.
class I18n : public QObject {
    Q_OBJECT
public:
    explicit I18n(QObject* parent = nullptr);
    ~I18n() override;

    void apply(const QString& code);
    QString code() const { return m_code; }

Q_SIGNALS:
    void languageChanged(const QString& code);

private:
    void dropTranslators();
    void installProgramCatalogue(const QString& code);
    void installQtCatalogue(const QString& code);
    static void applyLocale(const QString& code);
    static void refreshWidgetLocales();
    static void applyLayoutDirection(const QString& code);

    QString m_code;
    QTranslator* m_appTranslator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    CommandLineTexts* m_cliTexts = nullptr;
};

} // namespace zv
