// The keys of names that are not valid text: each keeps its bytes, so that no
// two names share a key and a name that is valid text keeps its text as key;
// a key survives the configuration's JSON and shows as the name decodes.
#include "common/oddnames.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace zv;

class TestOddNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysKeepTheBytes();
};

void TestOddNames::keysKeepTheBytes()
{
    const QList<QByteArray> valid{"notas.txt", "caf\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80.png",
                                  "odd-\xef\xbf\xbd.txt", "caf\xef\xbf\xbd"};
    const QList<QByteArray> odd{
        "odd-\xff.txt", "odd-\xfe.txt", "caf\xe9", "caf\xe8",
        "\xc3",             // a sequence cut short
        "\xc3\xa9\xa9",     // a continuation byte alone
        "\xc0\xaf",         // an overlong "/"
        "\xed\xa0\x80",     // an encoded surrogate
        "\xf4\x90\x80\x80", // past U+10FFFF
        "\xe2\x82" "a",     // a sequence cut by a character
    };
    QSet<QString> keys;
    for (const QByteArray& name : valid + odd) {
        const QString key = nameKey(name);
        const QString decoded = QFile::decodeName(name);
        QVERIFY2(!keys.contains(key), name.toHex().constData());
        keys.insert(key);
        QCOMPARE(key == decoded, valid.contains(name));
        QCOMPARE(nameOfKey(key), name);
        QCOMPARE(shownName(key), decoded);
        // Stored as a JSON string, read back the same.
        const QJsonObject stored{{key, key}};
        const QJsonObject read = QJsonDocument::fromJson(QJsonDocument(stored).toJson()).object();
        QCOMPARE(read.keys(), QStringList{key});
        QCOMPARE(read.value(key).toString(), key);
    }
}

QTEST_GUILESS_MAIN(TestOddNames)
#include "tst_oddnames.moc"
