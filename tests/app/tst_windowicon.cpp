#include "ExposedWindow.h"
#include "ProgramIcon.h"
#include "Start.h"
#include "TemporaryHome.h"
#include "Unit1.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// With PRISMODA_PLATFORM_PLUGINS_ONLY set, Qt finds only the platform plugins: no SVG support,
// as on a system without the Qt SVG module, and no image format plugin.

namespace {

constexpr int IconSize = 32;

bool svgSupported()
{
    return !qEnvironmentVariableIsSet("PRISMODA_PLATFORM_PLUGINS_ONLY");
}

// The sizes the icon theme gives applications room for, from the panel to the launcher.
const QList<int> BuiltInSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The shared objects of Qt SVG (the library, its icon engine and its image format plugin) that
// this process has mapped.
QStringList svgObjectsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps: ") + maps.errorString()};
    QStringList found;
    const QRegularExpression svgObject(QStringLiteral("/(libQt6Svg[^/]*|libqsvg[^/]*)\\.so"));
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        if (svgObject.match(text).hasMatch() && !found.contains(text.section(u' ', -1)))
            found << text.section(u' ', -1);
    }
    return found;
}

QString renditionFile(int size)
{
    return QStringLiteral("%1/%2x%2/" PRISMODA_APP_ID ".png")
        .arg(QStringLiteral(PRISMODA_ICON_FOLDER))
        .arg(size);
}

// A committed PNG file, premultiplied, read as PNG outright so that no image format plugin is
// loaded for it.
QImage committedRendition(int size)
{
    QImageReader reader(renditionFile(size), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icon name that desktops look up for the program.
QString desktopEntryIconName()
{
    return QSettings(QStringLiteral(PRISMODA_DESKTOP_ENTRY), QSettings::IniFormat)
        .value(QStringLiteral("Desktop Entry/Icon"))
        .toString();
}

QImage rendered(const QIcon &icon)
{
    return icon.pixmap(QSize(IconSize, IconSize)).toImage().convertToFormat(QImage::Format_ARGB32);
}

int pixelsWhere(const QImage &image, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

bool isOpaque(QRgb pixel)
{
    return qAlpha(pixel) == 255;
}

bool isPureRed(QRgb pixel)
{
    return pixel == qRgb(255, 0, 0);
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(contents), contents.size());
}

void writeRedPng(const QString &path)
{
    QImage red(IconSize, IconSize, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(red.save(path));
}

void writeRedSvg(const QString &path)
{
    writeFile(path, QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" )"
                                      R"(height="16" viewBox="0 0 16 16"><rect width="16" )"
                                      R"(height="16" fill="#ff0000"/></svg>)"));
}

// Watches the main window for its first paint and for the application icon changing. Event
// filters run newest first, so it sees the first paint before the program's own filter does.
class FirstFrameWatch : public QObject
{
public:
    bool painted = false;
    bool iconChanged = false;
    bool iconChangedBeforePaint = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        if (event->type() == QEvent::ApplicationWindowIconChange) {
            iconChanged = true;
            iconChangedBeforePaint = iconChangedBeforePaint || !painted;
        }
        return false;
    }
};

} // namespace

class WindowIconTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_theme;
    std::unique_ptr<TAnalyzer> m_window;
    FirstFrameWatch m_watch;

    QString iconFolder() const { return m_theme->filePath(QStringLiteral("icons")); }

    // Starts the main window as the program does and waits for the icon, which must come after
    // the first frame.
    void startWindow()
    {
        m_window = std::make_unique<TAnalyzer>();
        setWindowIconAfterFirstPaint(*m_window);
        m_window->installEventFilter(&m_watch);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(m_watch.iconChanged);
        QVERIFY(m_watch.painted);
        QVERIFY2(!m_watch.iconChangedBeforePaint, "the icon came before the first frame");
    }

private slots:
    void initTestCase()
    {
        // A desktop's theme that restyles icons; the offscreen platform names none.
        QIcon::setThemeName(QStringLiteral("restyled"));
        QVERIFY(!desktopEntryIconName().isEmpty());
    }

    // Each test gets empty themes of its own: "restyled", which inherits "base" and hicolor,
    // where programs install their icons. A new search path also drops Qt's cached look-ups.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QGuiApplication::setWindowIcon(QIcon());
        m_watch.painted = m_watch.iconChanged = m_watch.iconChangedBeforePaint = false;
        m_theme = std::make_unique<QTemporaryDir>();
        QVERIFY(m_theme->isValid());
        const QByteArray folders = QByteArrayLiteral(R"(Directories=32x32/apps,scalable/apps

[32x32/apps]
Size=32
Context=Applications
Type=Threshold

[scalable/apps]
MinSize=1
Size=128
MaxSize=512
Context=Applications
Type=Scalable
)");
        writeFile(iconFolder() + QStringLiteral("/hicolor/index.theme"),
                  "[Icon Theme]\nName=Hicolor\n" + folders);
        writeFile(iconFolder() + QStringLiteral("/base/index.theme"),
                  "[Icon Theme]\nName=Base\nInherits=hicolor\n" + folders);
        writeFile(iconFolder() + QStringLiteral("/restyled/index.theme"),
                  "[Icon Theme]\nName=Restyled\nInherits=base,hicolor\n" + folders);
        QIcon::setThemeSearchPaths({iconFolder()});
        QIcon::setFallbackSearchPaths({m_theme->filePath(QStringLiteral("pixmaps"))});
    }

    void cleanup()
    {
        m_window.reset();
        m_theme.reset();
    }

    void builtInIconLoadsNoSvgSupport_data()
    {
        QTest::addColumn<bool>("inHicolor");

        QTest::newRow("no theme has the icon") << false;
        // As the package installs it; the built-in icon is the same picture.
        QTest::newRow("hicolor has the icon, PNG and SVG") << true;
    }

    // Runs first, before any test function could have loaded SVG support for an SVG icon.
    void builtInIconLoadsNoSvgSupport()
    {
        QFETCH(bool, inHicolor);
        if (const QStringList loaded = svgObjectsLoaded(); !loaded.isEmpty())
            QSKIP(qPrintable(QStringLiteral("already loaded by an earlier test: ") +
                             loaded.join(u' ')));
        if (inHicolor) {
            // Another picture than the built-in one at that size, copied, as writing an image
            // loads every image format plugin.
            const QString png =
                iconFolder() +
                QStringLiteral("/hicolor/32x32/apps/%1.png").arg(desktopEntryIconName());
            QVERIFY(QDir().mkpath(QFileInfo(png).path()));
            QVERIFY(QFile::copy(renditionFile(16), png));
            writeRedSvg(
                iconFolder() +
                QStringLiteral("/hicolor/scalable/apps/%1.svg").arg(desktopEntryIconName()));
        }

        startWindow();
        // What the X11 platform does with a window icon: it draws it at every size it has.
        const QIcon icon = m_window->windowIcon();
        for (const QSize &size : icon.availableSizes())
            QVERIFY(!icon.pixmap(size).isNull());
        QDialog dialog;
        QVERIFY(showExposed(dialog));
        QCOMPARE(svgObjectsLoaded(), QStringList());
        QCOMPARE(rendered(icon).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 committedRendition(IconSize));
    }

    void unreadableThemeIndex_data()
    {
        QTest::addColumn<QString>("index");

        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("over 1 MiB") << QStringLiteral("large");
    }

    // The restyled theme's index is not read, so its icon is not found: the built-in icon shows,
    // and the program does not wait for the FIFO.
    void unreadableThemeIndex()
    {
        QFETCH(QString, index);
        const QString path = iconFolder() + QStringLiteral("/restyled/index.theme");
        QVERIFY(QFile::remove(path));
        if (index == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            writeFile(path, "[Icon Theme]\nName=Restyled\nDirectories=32x32/apps\n\n[32x32/apps]\n"
                            "Size=32\nType=Threshold\n" +
                                QByteArray(1 << 20, '\n'));
        }
        writeRedPng(iconFolder() +
                    QStringLiteral("/restyled/32x32/apps/%1.png").arg(desktopEntryIconName()));

        startWindow();
        QCOMPARE(
            rendered(m_window->windowIcon()).convertToFormat(QImage::Format_ARGB32_Premultiplied),
            committedRendition(IconSize));
    }

    void builtInIconWithoutThemeIcon()
    {
        startWindow();
        const QIcon icon = m_window->windowIcon();
        QList<int> sizes;
        for (const QSize &size : icon.availableSizes()) {
            QCOMPARE(size.width(), size.height());
            sizes << size.width();
        }
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, BuiltInSizes);

        // Each size is drawn from its own rendition, not scaled from another one.
        for (const int size : BuiltInSizes) {
            const QImage expected = committedRendition(size);
            QCOMPARE(expected.size(), QSize(size, size));
            // Compared premultiplied, as a pixmap holds it.
            const QImage shown = icon.pixmap(QSize(size, size))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown, expected);
        }
        QVERIFY(pixelsWhere(rendered(icon), isOpaque) > IconSize * IconSize / 2);
        // Application-wide: any other window, a dialog say, shows it as well.
        QDialog dialog;
        QCOMPARE(rendered(dialog.windowIcon()), rendered(icon));
    }

    void builtInIconAtOtherSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");

        QTest::newRow("20x20, from 22") << QSize(20, 20) << QIcon::Normal;
        QTest::newRow("40x40, from 48") << QSize(40, 40) << QIcon::Normal;
        QTest::newRow("300x300, the largest, not enlarged") << QSize(300, 300) << QIcon::Normal;
        QTest::newRow("32x16, from 24") << QSize(32, 16) << QIcon::Normal;
        QTest::newRow("1000x10, from 128") << QSize(1000, 10) << QIcon::Normal;
        QTest::newRow("disabled, 32x32") << QSize(32, 32) << QIcon::Disabled;
        QTest::newRow("disabled, 40x40") << QSize(40, 40) << QIcon::Disabled;
        QTest::newRow("selected, 48x48") << QSize(48, 48) << QIcon::Selected;
        QTest::newRow("active, 20x20") << QSize(20, 20) << QIcon::Active;
    }

    // The built-in icon reads its renditions only when asked; it draws every size and mode as
    // an icon holding all the renditions does.
    void builtInIconAtOtherSizes()
    {
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);

        QIcon holdingAll;
        for (const int rendition : BuiltInSizes)
            holdingAll.addPixmap(QPixmap::fromImage(committedRendition(rendition)));
        const QIcon icon = programIcon();
        QCOMPARE(icon.actualSize(size, mode), holdingAll.actualSize(size, mode));
        const QImage expected = holdingAll.pixmap(size, mode)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!expected.isNull());
        QCOMPARE(
            icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            expected);
    }

    void themeIconOverBuiltIn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("isSvg");

        QTest::newRow("PNG, 32x32") << QStringLiteral("restyled/32x32/apps/%1.png") << false;
        QTest::newRow("SVG, scalable") << QStringLiteral("restyled/scalable/apps/%1.svg") << true;
        QTest::newRow("inherited theme, PNG") << QStringLiteral("base/32x32/apps/%1.png") << false;
    }

    void themeIconOverBuiltIn()
    {
        QFETCH(QString, file);
        QFETCH(bool, isSvg);
        if (isSvg && !svgSupported())
            QSKIP("An SVG icon needs SVG support");

        const QString path = iconFolder() + u'/' + file.arg(desktopEntryIconName());
        if (isSvg)
            writeRedSvg(path);
        else
            writeRedPng(path);

        startWindow();
        const QImage shown = rendered(m_window->windowIcon());
        QCOMPARE(shown.size(), QSize(IconSize, IconSize));
        QCOMPARE(pixelsWhere(shown, isPureRed), IconSize * IconSize);
    }
};

int main(int argc, char *argv[])
{
    // Neither the user's nor the system's icon folders take part.
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.filePath(QStringLiteral("system"))));

    QTemporaryDir plugins;
    if (!svgSupported()) {
        const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
        if (!plugins.isValid() ||
            !QFile::link(platforms, plugins.filePath(QStringLiteral("platforms"))))
            return 1;
        QCoreApplication::setLibraryPaths({plugins.path()});
    }
    return runWithTemporaryHome<WindowIconTest>(argc, argv, Mounts::None);
}

#include "tst_windowicon.moc"
