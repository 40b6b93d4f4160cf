#include "ErrorReport.h"
#include "FlatButton.h"
#include "PreviewScene.h"
#include "Unit1.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>

namespace {

// Sets a few key colours through the window's own controls, as a user would.
void mixDemoPalette(TAnalyzer &window)
{
    struct Key
    {
        int slot;
        QColor color;
    };
    const Key keys[] = {{1, {10, 12, 30}},   {2, {45, 50, 80}},   {3, {255, 40, 0}},
                        {10, {255, 220, 0}}, {18, {40, 230, 60}}, {19, {120, 255, 180}},
                        {23, {0, 60, 30}}};
    for (const Key &key : keys) {
        FlatButton *button = window.slotButton(key.slot);
        button->click();
        if (button->text() != QLatin1String("l"))
            button->click();
        window.findChild<QScrollBar *>(QStringLiteral("Red"))->setValue(key.color.red());
        window.findChild<QScrollBar *>(QStringLiteral("Green"))->setValue(key.color.green());
        window.findChild<QScrollBar *>(QStringLiteral("Blue"))->setValue(key.color.blue());
        window.findChild<FlatButton *>(QStringLiteral("PutButton"))->click();
    }
    window.slotButton(10)->click(); // back to a derived square, as after tuning
    window.slotButton(14)->click();
}

bool save(const QImage &image, const char *fileName)
{
    if (image.save(QString::fromLocal8Bit(fileName), "PNG"))
        return true;
    std::fprintf(stderr, "prismoda_screenshot: cannot write %s\n", fileName);
    return false;
}

} // namespace

// Saves the main window as it looks at start, and optionally the window with a demo palette
// beside a frame of the live preview.
int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: prismoda_screenshot WINDOW.png [PREVIEW.png]\n", stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationTitle());

    TAnalyzer window;
    window.show();
    QApplication::processEvents();
    if (!save(window.grab().toImage(), argv[1]))
        return EXIT_FAILURE;
    if (argc == 2)
        return EXIT_SUCCESS;

    mixDemoPalette(window);
    QApplication::processEvents();
    const QImage main = window.grab().toImage();
    PreviewScene scene;
    scene.setColors(window.editedPalette().colors());
    const QImage preview = scene.renderImage(QSize(460, main.height()), 40);

    const int gap = 12;
    QImage both(main.width() + gap + preview.width(), main.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, main);
    painter.drawImage(main.width() + gap, 0, preview);
    painter.end();
    return save(both, argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
