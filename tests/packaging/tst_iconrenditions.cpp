// The PNG renditions of the icon in packaging/icons: one per size the build installs, each of the
// size its folder names, drawn with transparent corners, and rendered from the SVG as it is now.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString IconFolder = QStringLiteral(PRISMODA_ICON_FOLDER);
const QString IconName = QStringLiteral(PRISMODA_APP_ID ".png");

QList<int> installedSizes()
{
    QList<int> sizes;
    for (const QString &size : QStringLiteral(PRISMODA_ICON_SIZES).split(u','))
        sizes << size.toInt();
    return sizes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class IconRenditionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every size the build installs has its file, and no file lies there that is not installed.
    void foldersMatchInstalledSizes()
    {
        QList<int> found;
        const QRegularExpression sizeFolder(QStringLiteral("^(\\d+)x\\1$"));
        for (const QString &folder :
             QDir(IconFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QRegularExpressionMatch match = sizeFolder.match(folder);
            QVERIFY2(match.hasMatch(), qPrintable(folder + QStringLiteral(" is not named NxN")));
            QVERIFY2(QFile::exists(IconFolder + u'/' + folder + u'/' + IconName),
                     qPrintable(folder));
            found << match.captured(1).toInt();
        }
        std::sort(found.begin(), found.end());
        QCOMPARE(found, installedSizes());
        QVERIFY(found.front() <= 16 && found.back() >= 256);
    }

    void rendition_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : installedSizes())
            QTest::addRow("%dx%d", size, size) << size;
    }

    void rendition()
    {
        QFETCH(int, size);
        const QString path = QStringLiteral("%1/%2x%2/%3").arg(IconFolder).arg(size).arg(IconName);
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        image.convertTo(QImage::Format_ARGB32);

        // The case has rounded corners on a transparent ground and covers most of the square.
        const int last = size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
        }
        QVERIFY2(opaque > size * size / 2, qPrintable(QString::number(opaque)));
        QCOMPARE_NE(image.pixel(size / 2, size / 2), image.pixel(size / 4, size / 4));
    }

    // scripts/render-icons.sh notes the checksum of the SVG it rendered from.
    void renderedFromCurrentSvg()
    {
        const QByteArray svg = fileBytes(QStringLiteral(PRISMODA_ICON_SVG));
        QVERIFY(!svg.isEmpty());
        const QByteArray noted = fileBytes(IconFolder + QStringLiteral("/source.sha256"));
        QVERIFY2(
            noted.startsWith(QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex()),
            "the SVG changed since the PNG files were rendered: run scripts/render-icons.sh");
    }
};

QTEST_GUILESS_MAIN(IconRenditionsTest)

#include "tst_iconrenditions.moc"
