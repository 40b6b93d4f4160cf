// The start of a text quoted in a message: bounded, and never able to break the message.

#include "QuotedStart.h"

#include <QTest>

// Qt Test pairs the slot with its _data twin by name and runs it once for each row, so a new case
// needs just a new row.
class QuotedStartTest : public QObject
{
    Q_OBJECT

private slots:
    void quotedStartShouldShowTheStartOfTextSafely_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Ten digits four times make 40 characters, the longest text that still comes back whole.
        const QString forty = QString("0123456789").repeated(4);
        QTest::newRow("short") << "tealish"
                               << "tealish";
        QTest::newRow("spaces and line ends around") << " \r\n tealish\t\n"
                                                     << "tealish";
        QTest::newRow("40 characters") << forty << forty;
        // The 41st character gives way to the ellipsis U+2026, so a cut text is 41 characters
        // long, mark included.
        QTest::newRow("41 characters") << forty + "x" << forty + QChar(0x2026);
        QTest::newRow("1 MiB") << QString(1024 * 1024, QChar('x'))
                               << QString(40, QChar('x')) + QChar(0x2026);
        // A control becomes its picture at U+2400 plus its code: tab 0x09 gives U+2409, escape
        // 0x1b gives U+241B. Delete, 0x7f, has its own at U+2421.
        QTest::newRow("controls inside")
            << QString::fromUtf8("a\tb\r\nc\x1b[2Jd\x7f")
            << QString::fromUtf8("a\u2409b\u240d\u240ac\u241b[2Jd\u2421");
        // Joined from parts, as a nul inside a plain literal would end the string there.
        QTest::newRow("a nul") << QString("a") + QChar(0) + "b" << QString::fromUtf8("a\u2400b");
        QTest::newRow("direction overrides")
            << QString::fromUtf8("\u202eabc\u2066d") << QString::fromUtf8("\ufffdabc\ufffdd");
        QTest::newRow("line separator")
            << QString::fromUtf8("a\u2028b") << QString::fromUtf8("a\ufffdb");
        // A high surrogate with no low one after it, made as a QChar because valid UTF-8 cannot
        // hold it.
        QTest::newRow("a lone surrogate")
            << QString("a") + QChar(0xd800) + "b" << QString::fromUtf8("a\ufffdb");
        // One character each, and a pair is never split.
        QTest::newRow("characters outside the BMP")
            << QString::fromUtf8("\U0001F600").repeated(41)
            << QString::fromUtf8("\U0001F600").repeated(40) + QChar(0x2026);
        QTest::newRow("markup stays text") << "<b>bold</b>"
                                           << "<b>bold</b>";
        QTest::newRow("empty") << ""
                               << "";
    }

    void quotedStartShouldShowTheStartOfTextSafely()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(quotedStart(text), expected);
    }
};

QTEST_APPLESS_MAIN(QuotedStartTest)
#include "tst_quotedstart.moc"
