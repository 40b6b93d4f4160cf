/*
 * Runs parseThemeIndex on small index texts held in memory and compares the two lists it returns,
 * folders and parent themes, with the expected ones. Each row of the data function gives one text
 * and both lists; Qt Test then calls the test function once per row, which fetches the columns by
 * name. Order counts in every comparison, so the rows also fix which of several items comes first
 * and which are cut at a limit.
 */
#include "ThemeIndex.h"

#include <QStringList>
#include <QTest>

using namespace prismoda;

namespace {

QStringList texts(const std::vector<std::string> &items)
{
    QStringList list;
    for (const std::string &item : items)
        list << QString::fromStdString(item);
    return list;
}

// "<prefix>0,<prefix>1,..." with `count` items.
QByteArray numbered(const char *prefix, int count)
{
    QByteArrayList items;
    for (int i = 0; i < count; ++i)
        items << prefix + QByteArray::number(i);
    return items.join(',');
}

// The expected counterpart of numbered(): for "p" and 3 it gives p0, p1, p2 as separate items, in
// the order the joined text has them.
QStringList numberedList(const char *prefix, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::fromLatin1(prefix) + QString::number(i);
    return items;
}

} // namespace

class ThemeIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldListTheFoldersAndParentsOfTheThemeGroup_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QStringList>("directories");
        QTest::addColumn<QStringList>("parents");

        QTest::newRow("empty") << QByteArray() << QStringList() << QStringList();
        // Scaled folders join the same list as the plain ones, and the keys of the [16x16/apps]
        // group add nothing.
        QTest::newRow("a usual index")
            << QByteArray("[Icon Theme]\nName=Usual\nComment=A theme\nInherits=base,hicolor\n"
                          "Directories=16x16/apps,32x32/apps\nScaledDirectories=32x32@2/apps\n\n"
                          "[16x16/apps]\nSize=16\nType=Fixed\n")
            << QStringList{"16x16/apps", "32x32/apps", "32x32@2/apps"}
            << QStringList{"base", "hicolor"};
        // A header must match whole and in case: "[Icon Theme Extra]" and "[icon theme]" both
        // count as other groups, so only a is left.
        QTest::newRow("other groups ignored")
            << QByteArray("[Icon Theme]\nDirectories=a\n[a]\nDirectories=b\nInherits=x\n"
                          "[Icon Theme Extra]\nDirectories=c\n[icon theme]\nInherits=y\n")
            << QStringList{"a"} << QStringList();
        QTest::newRow("the group entered again")
            << QByteArray("[Icon Theme]\nDirectories=a\n[a]\nSize=16\n[Icon Theme]\nDirectories=b")
            << QStringList{"a", "b"} << QStringList();
        QTest::newRow("no theme group")
            << QByteArray("Directories=a\nInherits=b\n[Other]\nDirectories=c\nInherits=d\n")
            << QStringList() << QStringList();
        QTest::newRow("keys before the group")
            << QByteArray("Directories=a\n[Icon Theme]\nInherits=b\n") << QStringList()
            << QStringList{"b"};
        QTest::newRow("spaces around the key, the equals sign and the header")
            << QByteArray("  [Icon Theme]\t\n  Directories  =  a , b \n\tInherits\t=\tp\t\n")
            << QStringList{"a", "b"} << QStringList{"p"};
        // A localised key such as "Directories[de]" is a different key, and a key without an
        // equals sign gives no items.
        QTest::newRow("other keys and other spellings ignored")
            << QByteArray("[Icon Theme]\ndirectories=a\nDirectories[de]=b\nDirectory=c\n"
                          "Inherits2=d\nDirectories\nInherits\n")
            << QStringList() << QStringList();
        // The line splits at its first equals sign only, so "Inherits==p" leaves "=p" as the
        // value.
        QTest::newRow("an equals sign in the value")
            << QByteArray("[Icon Theme]\nDirectories=a=b\nInherits==p") << QStringList{"a=b"}
            << QStringList{"=p"};
        QTest::newRow("empty items left out")
            << QByteArray("[Icon Theme]\nDirectories=,a,, ,\tb,\nInherits=\nInherits= , ,")
            << QStringList{"a", "b"} << QStringList();
        QTest::newRow("spaces inside an item kept")
            << QByteArray("[Icon Theme]\nDirectories= my icons/apps ,b\n")
            << QStringList{"my icons/apps", "b"} << QStringList();
        // A CR left in place would keep the header from matching and turn the last items into
        // "b\r" and "p\r".
        QTest::newRow("CR LF lines")
            << QByteArray("[Icon Theme]\r\nDirectories=a,b\r\nInherits=p\r\n[a]\r\nInherits=q\r\n")
            << QStringList{"a", "b"} << QStringList{"p"};
        // Duplicates are dropped across lines and across both folder keys: b and a of
        // ScaledDirectories are already listed, so only c is added.
        QTest::newRow("duplicates after their first place removed")
            << QByteArray("[Icon Theme]\nDirectories=a,b,a\nScaledDirectories=c,b,a\n"
                          "Inherits=p,q,p\nInherits=r,q\n")
            << QStringList{"a", "b", "c"} << QStringList{"p", "q", "r"};
        QTest::newRow("folders in the order of the file")
            << QByteArray("[Icon Theme]\nScaledDirectories=s\nDirectories=d\nScaledDirectories=t")
            << QStringList{"s", "d", "t"} << QStringList();
        QTest::newRow("Inherits across lines")
            << QByteArray("[Icon Theme]\nInherits=a,b\nName=x\nInherits=c\nInherits=d,e")
            << QStringList() << QStringList{"a", "b", "c", "d", "e"};
        // Of d0 to d1099 the first 1024 stay, up to d1023; the surplus is dropped without
        // rejecting the file.
        QTest::newRow("folders bounded") << "[Icon Theme]\nDirectories=" + numbered("d", 1100)
                                         << numberedList("d", 1024) << QStringList();
        // The repeated 500 must not use up room: 1024 - 500 leaves 524 places for s0 to s523.
        // Counted with the repeats, only 24 would fit.
        QTest::newRow("folders bounded after the duplicates are removed")
            << "[Icon Theme]\nDirectories=" + numbered("d", 500) + ',' + numbered("d", 500) +
                   "\nScaledDirectories=" + numbered("s", 600)
            << numberedList("d", 500) + numberedList("s", 524) << QStringList();
        // The limit of 32 spans both lines: the first gives p0 to p19, the second repeats those
        // and adds p20 to p31 before the list is full.
        QTest::newRow("parents bounded")
            << "[Icon Theme]\nInherits=" + numbered("p", 20) + "\nInherits=" + numbered("p", 40)
            << QStringList() << numberedList("p", 32);
    }

    void shouldListTheFoldersAndParentsOfTheThemeGroup()
    {
        QFETCH(QByteArray, index);
        QFETCH(QStringList, directories);
        QFETCH(QStringList, parents);

        // The view carries its own length and points into index, which must therefore outlive the
        // call.
        const ThemeIndexLists lists =
            parseThemeIndex(std::string_view(index.constData(), std::size_t(index.size())));
        // QCOMPARE leaves the function on a mismatch, so parents are compared only once the
        // folders agree.
        QCOMPARE(texts(lists.directories), directories);
        QCOMPARE(texts(lists.parents), parents);
    }
};

QTEST_APPLESS_MAIN(ThemeIndexTest)
#include "tst_themeindex.moc"
