#include "ProgramIcon.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>

namespace {

// Far more than the index of any icon theme; a larger file is not read.
constexpr qint64 MaxIndexBytes = 1 << 20;
// Bounds a chain of inherited themes.
constexpr int MaxThemes = 32;

// The PNG renditions built in, one per size. Each is read as PNG outright: QIcon::addFile and a
// reader left to detect the format would first load every image format plugin, Qt SVG's too.
QIcon builtInIcon()
{
    QIcon icon;
    for (const int size : {PRISMODA_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/prismoda/%1x%1/" PRISMODA_APP_ID ".png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

struct ThemeIndex
{
    bool found = false;
    QStringList directories;
    QStringList parents;
};

QStringList listValue(const QByteArray &value)
{
    QStringList items;
    for (const QByteArray &item : value.split(',')) {
        if (const QByteArray trimmed = item.trimmed(); !trimmed.isEmpty())
            items << QString::fromUtf8(trimmed);
    }
    return items;
}

// The folders and the inherited themes that an index.theme file lists in its [Icon Theme] group.
ThemeIndex readThemeIndex(const QString &path)
{
    ThemeIndex index;
    // Neither a FIFO nor a device is opened, which could block the program.
    if (!QFileInfo(path).isFile())
        return index;
    QFile file(path);
    if (file.size() > MaxIndexBytes || !file.open(QIODevice::ReadOnly))
        return index;
    index.found = true;
    bool inThemeGroup = false;
    for (const QByteArray &rawLine : file.read(MaxIndexBytes).split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inThemeGroup = line == "[Icon Theme]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inThemeGroup || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        if (key == "Directories" || key == "ScaledDirectories")
            index.directories += listValue(line.mid(equals + 1));
        else if (key == "Inherits")
            index.parents += listValue(line.mid(equals + 1));
    }
    return index;
}

// Whether the icon theme in use or one it inherits, hicolor aside, has an icon called `name`,
// looked up as Qt does: the theme's index in the first search folder that has one, its folders
// in every search folder.
bool themeHasOwnIcon(const QString &name)
{
    const QStringList searchFolders = QIcon::themeSearchPaths();
    QStringList pending{QIcon::themeName()};
    QStringList visited;
    while (!pending.isEmpty() && visited.size() < MaxThemes) {
        const QString theme = pending.takeFirst();
        if (theme.isEmpty() || theme == QLatin1String("hicolor") || visited.contains(theme))
            continue;
        visited << theme;
        ThemeIndex index;
        for (const QString &folder : searchFolders) {
            index = readThemeIndex(folder + u'/' + theme + QStringLiteral("/index.theme"));
            if (index.found)
                break;
        }
        for (const QString &folder : searchFolders) {
            for (const QString &directory : index.directories) {
                const QString base = folder + u'/' + theme + u'/' + directory + u'/' + name;
                for (const QLatin1String suffix :
                     {QLatin1String(".png"), QLatin1String(".svg"), QLatin1String(".xpm")}) {
                    if (QFile::exists(base + suffix))
                        return true;
                }
            }
        }
        pending += index.parents;
    }
    return false;
}

} // namespace

QIcon programIcon()
{
    const QString name = QStringLiteral(PRISMODA_APP_ID);
    return themeHasOwnIcon(name) ? QIcon::fromTheme(name) : builtInIcon();
}
