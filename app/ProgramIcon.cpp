#include "ProgramIcon.h"

#include "FileRead.h"
#include "ThemeIndex.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Far more than the index of any icon theme; a larger file is not read.
constexpr qint64 MaxIndexBytes = 1 << 20;

constexpr int RenditionSizes[] = {PRISMODA_ICON_SIZES};

// The PNG renditions built in, one per size, each read only when a size is asked for and not
// kept: the window system keeps its own copy of every size, and all of them decoded would hold
// 364 KiB for as long as the program runs. It picks, scales and styles a rendition as Qt's own
// icon of pixmaps does, but never puts a pixmap into the pixmap cache.
class BuiltInIconEngine : public QIconEngine
{
public:
    QIconEngine *clone() const override { return new BuiltInIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : RenditionSizes)
                sizes << QSize(size, size);
        }
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return fitted(renditionFor(size), size);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int rendition = renditionFor(size);
        QPixmap pixmap = readRendition(rendition);
        if (pixmap.isNull())
            return pixmap;
        if (const QSize actual = fitted(rendition, size); actual != pixmap.size())
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            if (QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !styled.isNull())
                pixmap = styled;
        }
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio =
            painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    bool isNull() override { return false; }

private:
    // The smallest rendition of at least the area asked for, else the largest.
    static int renditionFor(const QSize &size)
    {
        const qint64 area = qint64(size.width()) * size.height();
        int best = RenditionSizes[0];
        for (const int rendition : RenditionSizes) {
            const int smaller = std::min(best, rendition);
            best = qint64(smaller) * smaller >= area ? smaller : std::max(best, rendition);
        }
        return best;
    }

    // The rendition's size, shrunk to fit into `size` where it is larger.
    static QSize fitted(int rendition, const QSize &size)
    {
        QSize actual(rendition, rendition);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    // Read as PNG outright: QIcon::addFile and a reader left to detect the format would first
    // load every image format plugin, Qt SVG's too.
    static QPixmap readRendition(int size)
    {
        QImageReader reader(QStringLiteral(":/prismoda/%1x%1/" PRISMODA_APP_ID ".png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }
};

struct ThemeIndex
{
    bool found = false;
    QStringList directories;
    QStringList parents;
};

QStringList fromUtf8(const std::vector<std::string> &items)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string &item : items)
        texts << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    // Bytes that are not UTF-8 can give the same text as other bytes.
    texts.removeDuplicates();
    return texts;
}

// The folders and the inherited themes that an index.theme file lists in its [Icon Theme] group.
ThemeIndex readThemeIndex(const QString &path)
{
    ThemeIndex index;
    std::optional<ReadableFile> file = ReadableFile::open(path, MaxIndexBytes);
    if (!file)
        return index;
    index.found = true;
    // A failed read leaves the index found but empty.
    const std::string bytes = file->readAll().value_or(std::string());
    const prismoda::ThemeIndexLists lists = prismoda::parseThemeIndex(bytes);
    index.directories = fromUtf8(lists.directories);
    index.parents = fromUtf8(lists.parents);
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
    while (!pending.isEmpty() && std::size_t(visited.size()) < prismoda::MaxThemes) {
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
    return themeHasOwnIcon(name) ? QIcon::fromTheme(name) : QIcon(new BuiltInIconEngine);
}
