/*
 * Moves colours and palettes between the program and the system clipboard. The conversions are
 * done by other functions; this code fetches or hands over the data and turns a failed paste into
 * a notice.
 */
#include "ClipboardCommands.h"

#include "DisplayColor.h"
#include "ErrorReport.h"
#include "PaletteClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

std::optional<QColor> pastedColor(QWidget *parent)
{
    bool tooLong = false;
    QString refusal;
    const std::optional<QColor> color =
        colorFromMimeData(QGuiApplication::clipboard()->mimeData(), &tooLong, &refusal);
    const QString command = QCoreApplication::translate("TAnalyzer", "Paste colour");
    // Tested before the missing colour, so that over-long text gets its own message and just one
    // notice appears.
    if (tooLong) {
        showNotice(parent, QStringLiteral("PasteTooLarge"), command,
                   QCoreApplication::translate(
                       "TAnalyzer", "The clipboard text is too long for a colour (over 1 MiB)."));
        return std::nullopt;
    }
    if (!color)
        showNotice(parent, QStringLiteral("PasteRefused"), command, refusal);
    return color;
}

void copySlotColor(const prismoda::Palette &palette, int slot)
{
    // The clipboard takes ownership of the data, so the smart pointer has to let go of it;
    // otherwise it would be deleted twice.
    QGuiApplication::clipboard()->setMimeData(
        colorMimeData(displayColor(palette.SlotColor(slot))).release());
}

void copyPalette(const prismoda::Palette &palette)
{
    QGuiApplication::clipboard()->setMimeData(paletteMimeData(palette).release());
}
