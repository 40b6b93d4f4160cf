/*
 * Checks how RememberedFolder::FolderPart cuts the folder out of a file name, with one table of
 * cases for both path styles. The first test passes the style along, so the Windows and POSIX
 * rules are both exercised on any platform. The second leaves the style out and takes only the
 * rows of NativePathStyle, which ties the default to the platform's own rules. Names and results
 * are compared as text, and no file is created.
 */
#include "RememberedFolder.h"

#include <QTest>

using namespace prismoda;

Q_DECLARE_METATYPE(prismoda::PathStyle)

namespace {

// One row of the table: the input name and the folder expected from it under the given style. The
// pointers refer to string literals, so the rows own nothing.
struct FolderPartCase
{
    const char *name;
    PathStyle style;
    const char16_t *fileName;
    const char16_t *folder;
};

// The folder ends before the last separator, but that separator stays where it forms a root, as in
// C:\, or follows another one, as in /home//. On Windows a colon ends the folder too and is kept,
// while a slash does not count, so C:/Palettes/prismoda.txt gives C:. A name without a delimiter
// gives an empty folder.
const FolderPartCase Cases[] = {
    {"windows: folder", PathStyle::Windows, uR"(C:\Palettes\Blue\prismoda.txt)",
     uR"(C:\Palettes\Blue)"},
    {"windows: drive root", PathStyle::Windows, uR"(C:\prismoda.txt)", uR"(C:\)"},
    {"windows: share", PathStyle::Windows, uR"(\\server\share\prismoda.txt)", uR"(\\server\share)"},
    {"windows: bare name", PathStyle::Windows, u"prismoda.txt", u""},
    {"windows: drive without separator", PathStyle::Windows, u"C:prismoda.txt", u"C:"},
    {"windows: separator first", PathStyle::Windows, uR"(\prismoda.txt)", uR"(\)"},
    {"windows: two separators first", PathStyle::Windows, uR"(\\prismoda.txt)", uR"(\\)"},
    {"windows: doubled separator kept", PathStyle::Windows, uR"(C:\Palettes\\prismoda.txt)",
     uR"(C:\Palettes\\)"},
    {"windows: name ends in separator", PathStyle::Windows, uR"(C:\Palettes\Blue\)",
     uR"(C:\Palettes\Blue)"},
    {"windows: slash is no delimiter", PathStyle::Windows, u"C:/Palettes/prismoda.txt", u"C:"},
    {"windows: relative", PathStyle::Windows, uR"(Blue\prismoda.txt)", u"Blue"},
    {"windows: letters beyond ascii", PathStyle::Windows, u"C:\\Paletten\\Grün\\prismoda.txt",
     u"C:\\Paletten\\Grün"},
    {"posix: folder", PathStyle::Posix, u"/home/u/p/prismoda.txt", u"/home/u/p"},
    {"posix: root", PathStyle::Posix, u"/prismoda.txt", u"/"},
    {"posix: bare name", PathStyle::Posix, u"prismoda.txt", u""},
    {"posix: leading double separator", PathStyle::Posix, u"//x/prismoda.txt", u"//x"},
    {"posix: double separator first", PathStyle::Posix, u"//prismoda.txt", u"//"},
    {"posix: doubled separator kept", PathStyle::Posix, u"/home//prismoda.txt", u"/home//"},
    {"posix: name ends in separator", PathStyle::Posix, u"/home/u/p/", u"/home/u/p"},
    {"posix: relative", PathStyle::Posix, u"Blue/prismoda.txt", u"Blue"},
    {"posix: colon is no delimiter", PathStyle::Posix, u"/home/u/a:b/prismoda.txt", u"/home/u/a:b"},
    {"posix: backslash is no delimiter", PathStyle::Posix, uR"(C:\Palettes\prismoda.txt)", u""},
    {"posix: backslash inside a name", PathStyle::Posix, uR"(/home/a\b/prismoda.txt)",
     uR"(/home/a\b)"},
};

// The names must match those in QFETCH, and the order and types must match what the rows stream
// in. The native test never fetches the style, but its rows still have to fill that column.
void addColumns()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
}

} // namespace

class FolderPartTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldTakeTheFolderPartInEitherStyle_data()
    {
        addColumns();
        for (const FolderPartCase &row : Cases)
            QTest::newRow(row.name)
                << row.style << QString::fromUtf16(row.fileName) << QString::fromUtf16(row.folder);
    }

    void shouldTakeTheFolderPartInEitherStyle()
    {
        QFETCH(PathStyle, style);
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QCOMPARE(RememberedFolder::FolderPart(fileName, style), folder);
    }

    void shouldTakeTheFolderPartOfNativeNames_data()
    {
        addColumns();
        // Of the table this leaves the 12 Windows rows or the 11 POSIX rows.
        for (const FolderPartCase &row : Cases) {
            if (row.style != NativePathStyle)
                continue;
            QTest::newRow(row.name)
                << row.style << QString::fromUtf16(row.fileName) << QString::fromUtf16(row.folder);
        }
    }

    void shouldTakeTheFolderPartOfNativeNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        // Without a style argument the result must be the one the table gives for the native
        // style.
        QCOMPARE(RememberedFolder::FolderPart(fileName), folder);
    }
};

// Creates a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(FolderPartTest)
#include "tst_settings_folderpart.moc"
