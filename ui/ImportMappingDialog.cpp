/*
 * Lets the user choose how a list of imported colours is placed on the slots, with a live picture
 * of the result. Each change of choice or order goes to updatePreview, which maps the colours anew
 * onto the palette as it was when the dialog opened, keeps the outcome in m_slots and draws it.
 * The pictures are pixmaps painted with the widget's font and palette, so changeEvent paints them
 * again when those change. The helpers at the top build the pictures and the sentences, including
 * the descriptions that assistive tools read instead of the pictures.
 */
#include "ImportMappingDialog.h"

#include "ColorText.h"
#include "DisplayColor.h"
#include "PaletteClipboard.h"
#include "PaletteTransfer.h"
#include "SlotName.h"
#include "SwatchStrip.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace prismoda;

namespace {

// The sizes are in device-independent pixels; newPicture scales them for the screen.
constexpr int Cell = 12;
constexpr int CellGap = 2;
constexpr int NumberGap = 4;
constexpr int ColumnGap = 14;
constexpr int LeftWidth = 400;
constexpr int ChoiceGap = 4;
// The most characters of a file name the dialog shows; a longer one loses its middle.
constexpr qsizetype MaxShownName = 40;
constexpr int StripWidth = 260;
constexpr int StripHeight = 16;
// How far the explanation of a choice is indented under it.
constexpr int ExplanationIndent = 22;

// Taken from the shared slot ranges, so the picture and the counts follow them; the translated
// sentences, however, spell out slots 3 to 18 and must be changed by hand.
constexpr int FirstSpectrumSlot = SpectrumSlots.first;
constexpr int LastSpectrumSlot = SpectrumSlots.last;
constexpr int FirstTraceSlot = OscilloscopeSlots.first;

// The slot is numbered from 1, so it must lie between 1 and SlotCount; slot 1 is index 0.
const ColorSlot &slotAt(const PaletteSlots &colorSlots, int slot)
{
    return colorSlots[std::size_t(slot - 1)];
}

// A frame that shows a swatch of the background's own colour, in light and dark schemes.
QColor frameColor(const QPalette &palette)
{
    QColor color = palette.color(QPalette::WindowText);
    // An alpha of 150 out of 255 lets the text colour show at about 59 percent, visible on light
    // and dark without looking like part of the swatch.
    color.setAlpha(150);
    return color;
}

// Takes a size in device-independent pixels: 260 by 16 at a ratio of 2 gives a pixmap of 520 by 32
// that is still drawn on in the coordinates 260 by 16. The fill is needed because a new pixmap has
// undefined content.
QPixmap newPicture(QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

// The 23 slots grouped as the window shows them: the spectrum in a column from slot 3 at the
// top, beside it the traces and below them the backgrounds. A key slot is a dot and a derived
// slot a square, as on the window's buttons; each has its number beside it.
QPixmap slotsPicture(const PaletteSlots &colorSlots, const QWidget &on)
{
    const QFontMetrics metrics(on.font());
    const QPalette &palette = on.palette();
    const int line = metrics.height();
    // A row is as high as the taller of swatch and text, plus the gap: with a font height of 15 it
    // is 15 + 2 = 17.
    const int step = std::max(Cell, line) + CellGap;
    const QString spectrum = ImportMappingDialog::tr("Spectrum");
    const QString traces = ImportMappingDialog::tr("Traces");
    const QString backgrounds = ImportMappingDialog::tr("Backgrounds");
    // Measured with 23, the highest slot number, in the digits of the user's locale, so the
    // numbers line up in a column wide enough for two digits.
    const int cellWidth = Cell + NumberGap + metrics.horizontalAdvance(QLocale().toString(23));
    const int firstWidth = std::max(metrics.horizontalAdvance(spectrum), cellWidth);
    const int secondWidth = std::max(
        {metrics.horizontalAdvance(traces), metrics.horizontalAdvance(backgrounds), cellWidth});
    const int spectrumSlots = LastSpectrumSlot - FirstSpectrumSlot + 1;
    // The height comes from the spectrum column alone: one caption line and 16 rows, so 15 + 16 *
    // 17 = 287 with a font height of 15. The second column must stay shorter than that, or its end
    // is cut off.
    const QSize size(firstWidth + ColumnGap + secondWidth, line + spectrumSlots * step);

    QPixmap picture = newPicture(size, on.devicePixelRatioF());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(on.font());
    const auto caption = [&](int x, int y, const QString &text) {
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRect(x, y, size.width() - x, line), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    };
    // Draws one slot at the top left corner x, y of its row: the swatch, then the number to its
    // right.
    const auto cell = [&](int x, int y, int slot) {
        const ColorSlot &shown = slotAt(colorSlots, slot);
        // Centres the swatch in the row without its gap: with a step of 17 it starts (17 - 2 - 12)
        // / 2 = 1 pixel down, rounded towards zero.
        const int top = y + (step - CellGap - Cell) / 2;
        // The half pixels put the one-pixel outline on whole pixels: it is centred on 0.5 and 11.5
        // and so fills exactly the 12 pixels of the cell, without a blurred edge.
        const QRectF swatch(x + 0.5, top + 0.5, Cell - 1, Cell - 1);
        painter.setPen(QPen(frameColor(palette), 1));
        painter.setBrush(displayColor(shown.color));
        if (shown.marker == KeyMarker)
            painter.drawEllipse(swatch);
        else
            painter.drawRect(swatch);
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRect(x + Cell + NumberGap, y, cellWidth, step - CellGap),
                         Qt::AlignLeft | Qt::AlignVCenter, QLocale().toString(slot));
    };

    caption(0, 0, spectrum);
    for (int slot = FirstSpectrumSlot; slot <= LastSpectrumSlot; ++slot)
        cell(0, line + (slot - FirstSpectrumSlot) * step, slot);
    const int second = firstWidth + ColumnGap;
    caption(second, 0, traces);
    for (int slot = FirstTraceSlot; slot <= SlotCount; ++slot)
        cell(second, line + (slot - FirstTraceSlot) * step, slot);
    // The backgrounds start half a row below the last trace, which sets the two groups apart.
    const int below = line + (SlotCount - FirstTraceSlot + 1) * step + step / 2;
    caption(second, below, backgrounds);
    for (int slot = BackgroundSlots.first; slot <= BackgroundSlots.last; ++slot)
        cell(second, below + line + (slot - BackgroundSlots.first) * step, slot);
    return picture;
}

// The imported colours side by side, in the order they came.
QPixmap stripPicture(const std::vector<Rgb> &colors, const QWidget &on)
{
    // The strip has a fixed size whatever the number of colours, so more colours make narrower
    // swatches and never a wider dialog.
    QPixmap picture = newPicture(QSize(StripWidth, StripHeight), on.devicePixelRatioF());
    QPainter painter(&picture);
    QList<QColor> shown;
    for (const Rgb color : colors)
        shown << displayColor(color);
    // One pixel is left free on each side for the frame, which is drawn afterwards.
    paintSwatchStrip(painter, QRectF(1, 1, StripWidth - 2, StripHeight - 2), {shown});
    painter.setPen(frameColor(on.palette()));
    painter.drawRect(QRectF(0.5, 0.5, StripWidth - 1, StripHeight - 1));
    return picture;
}

// The strip in words: the colours as text in the same order, joined as the user's language writes
// a list.
QString colorsDescription(const std::vector<Rgb> &colors)
{
    QStringList texts;
    for (const Rgb color : colors)
        texts << colorText(displayColor(color));
    return QLocale().createSeparatedList(texts);
}

// Shows its widget whole where the screen has room for it and scrolls it where it has not,
// as with large fonts at a high scale.
class FittingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Asks for the size of the content, up to what the screen can hold. If the available area is
    // 1366 by 768, the room is 1334 by 672; content 600 wide and 700 high then gets a height of
    // 672 and a width of 600 plus the scroll bar.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        const QScreen *shown = screen();
        if (!shown)
            return hint;
        // Left for the buttons below, the dialog's margins and the window frame.
        const QSize room = shown->availableGeometry().size() - QSize(32, 96);
        if (hint.height() > room.height()) {
            hint.setHeight(room.height());
            // The vertical scroll bar takes its width from the content, which would then need a
            // horizontal one too; the hint makes room for it.
            hint.rwidth() += verticalScrollBar()->sizeHint().width();
        }
        return hint.boundedTo(room);
    }
};

// Says what was imported. An empty source means the clipboard, and a palette without a name gets a
// sentence without one. Each of the four cases is a whole sentence, so translators can order the
// words freely.
QString headline(const ImportedPalette &palette, const QString &source)
{
    const QString format = paletteFormatText(palette.format);
    const int count = int(palette.colors.size());
    const QString name =
        quotedStart(QString::fromUtf8(palette.name.data(), qsizetype(palette.name.size())));
    if (source.isEmpty()) {
        if (name.isEmpty())
            return ImportMappingDialog::tr("The clipboard holds a %1 of %Ln colours.", nullptr,
                                           count)
                .arg(format);
        return ImportMappingDialog::tr("The clipboard holds a %1 of %Ln colours, named \"%2\".",
                                       nullptr, count)
            .arg(format, name);
    }
    QString file = QFileInfo(source).fileName();
    // Keeps the first 20 and the last 20 characters around an ellipsis, so the suffix stays
    // visible and a long name does not stretch the dialog.
    if (file.size() > MaxShownName)
        file = file.left(MaxShownName / 2) + QChar(0x2026) + file.right(MaxShownName / 2);
    if (name.isEmpty())
        return ImportMappingDialog::tr("The %1 \"%2\" holds %Ln colours.", nullptr, count)
            .arg(format, file);
    // The texts go into one arg() call, which replaces the places in a single pass: a file name
    // that contains "%3" is shown as it is and not filled with the palette's name. The count is
    // already in place by then, put there by tr() for %Ln.
    return ImportMappingDialog::tr("The %1 \"%2\", named \"%3\", holds %Ln colours.", nullptr,
                                   count)
        .arg(format, file, name);
}

// The limit is the 16 spectrum slots: 17 colours are thinned out to 16, while 16 or fewer all
// become key colours.
QString spreadText(int count)
{
    if (count > LastSpectrumSlot - FirstSpectrumSlot + 1)
        return ImportMappingDialog::tr("16 of the %Ln colours, chosen evenly from the first to "
                                       "the last, become slots 3 to 18; the backgrounds and "
                                       "the traces stay.",
                                       nullptr, count);
    return ImportMappingDialog::tr("Key colours spread evenly over slots 3 to 18, with "
                                   "gradients between them; the backgrounds and the traces "
                                   "stay.");
}

// Names what is left over on either side. With 23 slots, 30 colours leave out colours 24 to 30, 24
// leave out colour 24, 23 fit exactly, 22 leave slot 23 as it is, and 10 leave slots 11 to 23. The
// cases for exactly one left over avoid a range such as "24 to 24".
QString inOrderText(int count)
{
    const QLocale locale;
    if (count > SlotCount + 1)
        return ImportMappingDialog::tr("Colour 1 to slot 1, colour 2 to slot 2 and so on, as "
                                       "key slots; colours %1 to %2 are left out.")
            .arg(locale.toString(SlotCount + 1), locale.toString(count));
    if (count == SlotCount + 1)
        return ImportMappingDialog::tr("Colour 1 to slot 1, colour 2 to slot 2 and so on, as "
                                       "key slots; colour %1 is left out.")
            .arg(locale.toString(count));
    if (count < SlotCount - 1)
        return ImportMappingDialog::tr("Colour 1 to slot 1, colour 2 to slot 2 and so on, as "
                                       "key slots; slots %1 to %2 stay as they are.")
            .arg(locale.toString(count + 1), locale.toString(SlotCount));
    if (count == SlotCount - 1)
        return ImportMappingDialog::tr("Colour 1 to slot 1, colour 2 to slot 2 and so on, as "
                                       "key slots; slot %1 stays as it is.")
            .arg(locale.toString(SlotCount));
    return ImportMappingDialog::tr(
        "Colour 1 to slot 1, colour 2 to slot 2 and so on, as key slots.");
}

} // namespace

// Describes all slots in words, from slot 1 on. It lies outside the unnamed namespace so that
// other files can call it.
QString slotsDescription(const PaletteSlots &colorSlots)
{
    QStringList texts;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const ColorSlot &shown = slotAt(colorSlots, slot);
        const QString color = colorText(displayColor(shown.color));
        // Uses the translation context of SlotButtonView, so the wording is looked up among that
        // class's translations. The two texts are filled in by one arg() call, so neither can be
        // taken for a placeholder of the other.
        texts << (shown.marker == KeyMarker
                      ? QCoreApplication::translate("SlotButtonView", "%1, key colour %2")
                      : QCoreApplication::translate("SlotButtonView", "%1, derived colour %2"))
                     .arg(slotName(slot), color);
    }
    // Joined by semicolons because each entry has a comma of its own.
    return texts.join(QLatin1String("; "));
}

// Builds the controls, then the layouts, then the connections, and draws the pictures last, when
// the widgets they read from and write to all exist. The current slots are the base for each
// mapping, and the fill kind decides how gradients between key colours are made.
ImportMappingDialog::ImportMappingDialog(const ImportedPalette &palette, const QString &source,
                                         const PaletteSlots &current, FillKind fill,
                                         QWidget *parent)
    : QDialog(parent), m_colors(palette.colors), m_current(current), m_fill(fill)
{
    const int count = int(m_colors.size());
    setObjectName(QStringLiteral("ImportMappingDialog"));
    setWindowTitle(tr("Import palette"));
    setAccessibleName(tr("Import palette"));
    setAccessibleDescription(tr("Choose how the imported colours become the 23 slots. Nothing "
                                "changes until you import; Undo brings the palette back."));

    auto *what = new QLabel(headline(palette, source), this);
    what->setObjectName(QStringLiteral("ImportedWhat"));
    // The headline quotes a file name and a palette name from outside, which must not be read as
    // markup.
    what->setTextFormat(Qt::PlainText);
    what->setWordWrap(true);

    auto *stripLabel = new QLabel(tr("Imported colours:"), this);
    m_sourceStrip = new QLabel(this);
    m_sourceStrip->setObjectName(QStringLiteral("ImportedColors"));
    m_sourceStrip->setAccessibleName(tr("Imported colours"));
    // A pixmap says nothing to a screen reader, so the colours are also given as text.
    m_sourceStrip->setAccessibleDescription(colorsDescription(m_colors));
    m_sourceStrip->setToolTip(
        tr("The %Ln imported colours in the order they came.", nullptr, count));

    auto *choiceBox = new QGroupBox(tr("Place the colours"), this);
    choiceBox->setObjectName(QStringLiteral("MapChoices"));
    choiceBox->setFlat(true);
    auto *choiceLayout = new QVBoxLayout(choiceBox);
    // Only the top margin stays, which makes room for the title of the group box.
    choiceLayout->setContentsMargins(0, choiceLayout->contentsMargins().top(), 0, 0);
    choiceLayout->setSpacing(2);
    m_choices = new QButtonGroup(this);
    // Adds a radio button with its explanation below it. The button's id is the MapChoice value,
    // which choice() casts back, so the ids must stay equal to the enum. The explanation is also
    // set on the button itself, because a reader that focuses the button does not come past the
    // label.
    const auto addChoice = [&](MapChoice choice, const char *name, const QString &text,
                               const QString &explanation) {
        auto *button = new QRadioButton(text, choiceBox);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleDescription(explanation);
        auto *label = new QLabel(explanation, choiceBox);
        label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Explanation"));
        label->setWordWrap(true);
        label->setContentsMargins(ExplanationIndent, 0, 0, 0);
        m_choices->addButton(button, int(choice));
        choiceLayout->addWidget(button);
        choiceLayout->addWidget(label);
        choiceLayout->addSpacing(ChoiceGap);
    };
    addChoice(MapChoice::Spread, "SpreadChoice", tr("&Spread along the spectrum"),
              spreadText(count));
    addChoice(MapChoice::BackgroundAndSpread, "BackgroundChoice",
              tr("First colour as &background, the rest along the spectrum"),
              tr("Colour 1 becomes background 1 (slot 1), the others are spread over slots 3 "
                 "to 18; background 2 and the traces stay."));
    addChoice(MapChoice::InOrder, "InOrderChoice", tr("In &order from slot 1"), inOrderText(count));
    // Checked before the signals are connected, so this draws nothing yet. The group is exclusive,
    // as a QButtonGroup is by default, so from here on one choice is always checked.
    m_choices->button(int(MapChoice::Spread))->setChecked(true);

    m_reverse = new QCheckBox(tr("&Reverse the order"), this);
    m_reverse->setObjectName(QStringLiteral("ReverseOrder"));
    m_reverse->setAccessibleDescription(tr("Takes the colours from the last to the first."));

    auto *previewLabel = new QLabel(tr("The slots after the import:"), this);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("SlotPreview"));
    m_preview->setAccessibleName(tr("The slots after the import"));
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setToolTip(tr("A dot is a key slot, a square a slot filled by the gradients."));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("ImportButton"));
    import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *strip = new QHBoxLayout;
    strip->addWidget(stripLabel);
    strip->addWidget(m_sourceStrip);
    strip->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(what);
    left->addLayout(strip);
    left->addWidget(choiceBox);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(previewLabel);
    right->addWidget(m_preview);
    right->addStretch();
    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left, 1);
    columns->addSpacing(ColumnGap);
    columns->addLayout(right);
    m_content = new FittingScrollArea(this);
    m_content->setObjectName(QStringLiteral("ImportMappingContent"));
    m_content->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the area; without it the columns would keep their first size when
    // the dialog is enlarged.
    m_content->setWidgetResizable(true);
    m_content->setWidget(content);
    auto *bottom = new QHBoxLayout;
    // The check box and the buttons are outside the scroll area, so they stay in reach when the
    // content has to scroll.
    bottom->addWidget(m_reverse);
    bottom->addWidget(buttons, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_content);
    layout->addLayout(bottom);

    // The wrapped labels could otherwise be squeezed into a narrow, tall column, and the size hint
    // would follow.
    what->setMinimumWidth(LeftWidth);
    choiceBox->setMinimumWidth(LeftWidth);

    // A change of choice signals twice, for the button that goes off and for the one that goes on;
    // reacting to the second alone maps the colours once.
    connect(m_choices, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updatePreview();
    });
    connect(m_reverse, &QCheckBox::toggled, this, [this] { updatePreview(); });
    drawSourceStrip();
    updatePreview();
    // The keyboard starts on the choices, so the arrow keys change the placement at once.
    m_choices->checkedButton()->setFocus();
}

void ImportMappingDialog::showEvent(QShowEvent *event)
{
    // Not the two thirds of the screen that a window is given by default: the content scrolls
    // only where the screen is too small for it. Measured once polished, with its pictures.
    if (!m_sized) {
        m_sized = true;
        // Drops the size hint that the layout has cached, and activate() works the layout out
        // again, so that sizeHint() below counts the final fonts and pictures. m_sized limits this
        // to the first showing, and a size the user has chosen since is kept.
        m_content->updateGeometry();
        layout()->activate();
        resize(sizeHint());
    }
    QDialog::showEvent(event);
}

MapChoice ImportMappingDialog::choice() const
{
    // Valid because the ids are the enum's values and a button is always checked; with none
    // checked, checkedId() would be -1, which is no MapChoice.
    return MapChoice(m_choices->checkedId());
}

bool ImportMappingDialog::isReversed() const
{
    return m_reverse->isChecked();
}

// Always starts from m_current, not from the last result, so going through the choices leaves no
// trace of the earlier ones. The picture and its description are set together and must stay in
// step.
void ImportMappingDialog::updatePreview()
{
    m_slots = mapColorsOntoSlots(m_colors, choice(), isReversed(), m_current, m_fill);
    m_preview->setPixmap(slotsPicture(m_slots, *this));
    m_preview->setAccessibleDescription(slotsDescription(m_slots));
}

// Depends neither on the choice nor on the reversal: the strip shows the colours as they came.
void ImportMappingDialog::drawSourceStrip()
{
    m_sourceStrip->setPixmap(stripPicture(m_colors, *this));
}

// The pixmaps hold the old text colour and font until they are painted again. The mapping does not
// depend on either, so m_slots is drawn again without being worked out anew.
void ImportMappingDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange) {
        drawSourceStrip();
        m_preview->setPixmap(slotsPicture(m_slots, *this));
    }
}
