/*
 * Takes a window through a long random sequence of clicks, scroll-bar moves, opens and saves, and
 * compares it with a model after each step. A Walk picks a step, plans the answers to the dialogs
 * it must bring up, clicks the real button and then makes the same change to its Model. Its
 * differences() sets window, files on disk and stored folder against that model. The hand-made
 * files must be written and registered before the first step, since the model has to know every
 * file in the folders. At the end a tally proves that each kind of step came up often enough.
 */
#include "DialogScript.h"
#include "FileBytes.h"
#include "FilledShape.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "ScratchMount.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowMirror.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

using namespace prismoda;

namespace {

// Keeps a file that cannot be opened (nullopt) apart from one that is empty (an empty array). The
// walk needs the difference, because one of its hand-made files has no bytes at all.
std::optional<QByteArray> readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The folder stored under Path, read from the file's own text; nullopt when there is none.
std::optional<QString> storedFolder()
{
    // Reading the text avoids asking the settings code under test, or anything it may keep in
    // memory, so only what has reached the disk counts.
    const auto text = readAll(settingsFile());
    if (!text)
        return std::nullopt;
    for (const QByteArray &line : text->split('\n')) {
        // The 5 is the length of "Path=". From "Path=/tmp/a/beta" it leaves "/tmp/a/beta", and
        // trimmed() takes off a line ending in CR.
        if (line.startsWith("Path="))
            return QString::fromUtf8(line.mid(5).trimmed());
    }
    return std::nullopt;
}

// Hand-made files the reader must take whatever they hold.
QByteArray shortFile()
{
    // Two lines for a palette with many more slots, the second with a comma at its end and without
    // the tab and comment.
    return "12,34,56\t// a\r\n200,100,0,\r\n";
}

QByteArray garbageBytes()
{
    // Mostly digits and separators among stray bytes, NUL included, so some slots get values.
    static const char alphabet[] = "0123456789012345,,,\t \r\n\r\n$-+aZ\xff\x80\x01";
    // The seed is fixed, so the file holds the same bytes in each run with the same standard
    // library.
    std::mt19937 random(4711);
    // The upper bound is the index of the string's closing NUL, one past the last written
    // character. This is how NUL bytes get into the file.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    QByteArray bytes;
    for (int i = 0; i < 700; ++i)
        bytes += alphabet[pick(random)];
    return bytes;
}

QByteArray lfOnlyLines()
{
    QByteArray bytes;
    for (int line = 0; line < SlotCount; ++line)
        bytes += QByteArray::number(7 * line + 3) + ',' + QByteArray::number(250 - 9 * line) + ',' +
                 QByteArray::number(11 * line) + "\t// " + QByteArray::number(line) + '\n';
    return bytes;
}

// Four lines of odd notation come first: dollar signs, plus and minus signs, a number above 255, a
// letter after digits, a leading blank and fields without a digit. Plain lines follow, from
// 4,251,9 to 29,226,9, thirty lines in all.
QByteArray mixedNotation()
{
    QByteArray bytes = "$ff,$1A,-1\t\r\n300,+7,12a\t\r\n 5,6,7\r\n$,x,-\t\r\n";
    for (int line = 4; line < 30; ++line)
        bytes += QByteArray::number(line) + ',' + QByteArray::number(255 - line) + ",9\t\r\n";
    return bytes;
}

// The lines end in CR alone, so up to the first LF a reader that splits at LF sees one long line.
// The LF added at the end joins the last CR to make an ordinary line ending, and one ordinary line
// follows.
QByteArray crOnlyLines()
{
    QByteArray bytes;
    for (int line = 0; line < SlotCount; ++line)
        bytes += QByteArray::number(100 + line) + ",1,2\t// x\r";
    return bytes + "\n1,2,3\t\r\n";
}

// Everything the walk expects, driven by the test alone.
struct Model
{
    // The program's own Palette, changed by the same calls the window should make. The walk
    // therefore checks that the window uses it rightly and shows its state, not that its gradient
    // rules are right.
    Palette palette;
    bool putEnabled = true;
    std::array<int, 3> mixer{255, 255, 255};
    QString folder;                         // remembered; empty until a file was opened or saved
    std::map<QString, QByteArray> files;    // every file in the folders, by path
    std::map<QString, PaletteColors> loads; // what Open must load from each file
    // Files that the program has not written yet. A save over one takes it out, and from then on
    // opening it counts as opening a saved file.
    std::set<QString> handMade;
    // Initialised from palette, which works because members are initialised in the order they are
    // declared: palette has to stay above this one.
    PaletteColors unchanged = palette.colors(); // last opened or saved, or those of the start

    QColor mixerColor() const { return QColor(mixer[0], mixer[1], mixer[2]); }
};

// Each value is an index into both the counts and KindNames, so the names below must keep this
// order and KindCount must stay last. One step can count under two kinds: an Open that discards
// changes is also an Open of some file, and a Save can add several declined replaces.
enum Kind
{
    SlotClick,
    ScrollMove,
    StoredPut,
    RefusedPut,
    Get,
    Clear,
    CancelledOpen,
    OpenOfSavedFile,
    OpenOfHandMadeFile,
    DiscardedChanges,
    KeptChanges,
    CancelledSave,
    SaveAsNewFile,
    SaveOverFile,
    DeclinedReplace,
    RefusedSave,
    KindCount
};

// A kind added above without a name here would leave a null pointer at the end of the array, since
// missing initialisers become zero.
const std::array<const char *, KindCount> KindNames{"slot click",
                                                    "scroll-bar move",
                                                    "stored Put",
                                                    "refused Put",
                                                    "Get",
                                                    "Clear",
                                                    "cancelled Open",
                                                    "Open of a saved file",
                                                    "Open of a hand-made file",
                                                    "Open that discarded changes",
                                                    "Open cancelled to keep changes",
                                                    "cancelled Save",
                                                    "Save as a new file",
                                                    "Save over a file",
                                                    "declined replace",
                                                    "Save refused by a read-only folder"};

// One seeded walk over every command of a window, with its own folders of palette files.
class Walk
{
public:
    Walk(TAnalyzer &window, const QString &root, bool withLockedFolder)
        : m_window(window), m_controls(&window), m_root(root)
    {
        for (const char *folder : {"alpha", "beta", "beta/inner", "gamma", "delta"})
            m_folders << QString::fromLatin1(folder);
        if (withLockedFolder)
            m_folders << QStringLiteral("locked");
        // Two fixed names in each folder, so ten targets, or twelve with the locked folder,
        // whether the files exist yet or not. The first save to one may create it and later ones
        // then have to ask before replacing it.
        for (const QString &folder : m_folders) {
            for (const char *name : {"prismoda.txt", "other.txt"})
                m_targets.push_back(pathOf(folder + '/' + QString::fromLatin1(name)));
        }
    }

    QString pathOf(const QString &relative) const { return m_root + '/' + relative; }
    QString lockedFolder() const { return pathOf(QStringLiteral("locked")); }
    const Model &model() const { return m_model; }
    const std::array<int, KindCount> &counts() const { return m_counts; }

    // Records a hand-made file that is already in place.
    void addHandMade(const QString &relative, const QByteArray &bytes)
    {
        const QString fileName = pathOf(relative);
        m_model.files[fileName] = bytes;
        // The expected colours come from the program's own reader, so the walk checks that Open
        // loads what the reader gives for this very file. The length is passed along because the
        // bytes may contain NUL, which would otherwise end the text early.
        m_model.loads[fileName] =
            parsePaletteText(std::string_view(bytes.data(), std::size_t(bytes.size())));
        m_model.handMade.insert(fileName);
    }

    // Takes one random step; returns what it did.
    QString Step(std::mt19937 &random)
    {
        // The generator is borrowed for this one step. The problems are cleared here, so those
        // that differences() reports afterwards belong to this step alone.
        m_random = &random;
        m_problems.clear();
        // The limits share out a hundred numbers: 30 slot clicks, 15 scroll-bar moves, 11 Puts, 7
        // Gets, 4 Clears, 16 Opens and 17 Saves. A drawn 55 is the last that means Put, and 56 the
        // first that means Get.
        const int kind = pick(0, 99);
        if (kind < 30)
            return clickSlot();
        if (kind < 45)
            return moveScrollBar();
        if (kind < 56)
            return clickPut();
        if (kind < 63) {
            clickOn(m_controls.get);
            const Rgb current = m_model.palette.CurrentColor();
            m_model.mixer = {current.red, current.green, current.blue};
            ++m_counts[Get];
            return QStringLiteral("Get");
        }
        if (kind < 67) {
            clickOn(m_controls.clear);
            m_model.palette.Clear();
            ++m_counts[Clear];
            return QStringLiteral("Clear");
        }
        if (kind < 83)
            return openStep();
        return saveAs();
    }

    // Every way in which the window, the files or the settings differ from the model.
    QStringList differences() const
    {
        QStringList found = m_problems;
        windowDifferences(found);
        fileDifferences(found);
        const std::optional<QString> stored = storedFolder();
        // Before the first successful Open or Save nothing may be stored. After it, a missing
        // entry counts as a difference too, since an empty optional never equals a string.
        if (m_model.folder.isEmpty() ? stored.has_value() : stored != m_model.folder)
            found << QStringLiteral("remembered folder \"%1\", expected \"%2\"")
                         .arg(stored.value_or(QStringLiteral("<none>")), m_model.folder);
        return found;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(*m_random); }

    // Cuts off the root and the slash after it, for shorter messages.
    QString relativeName(const QString &fileName) const { return fileName.mid(m_root.size() + 1); }

    QString clickSlot()
    {
        const int slot = pick(1, SlotCount);
        clickOn(m_controls.slotButtons[std::size_t(slot - 1)]);
        // SelectSlot() both makes the change in the model's palette and tells whether Put is
        // possible afterwards. Clicking the slot that is already current is among the choices.
        m_model.putEnabled = m_model.palette.SelectSlot(slot);
        ++m_counts[SlotClick];
        return QStringLiteral("click Color%1").arg(slot);
    }

    QString moveScrollBar()
    {
        const std::size_t bar = std::size_t(pick(0, 2));
        QScrollBar *scrollBar = m_controls.bars[bar];
        ++m_counts[ScrollMove];
        const int how = pick(0, 2);
        if (how == 0) {
            const int position = pick(0, 255);
            dragTo(scrollBar, position);
            m_model.mixer[bar] = position;
            return QStringLiteral("drag %1 to %2").arg(BarNames[bar]).arg(position);
        }
        if (how == 1) {
            // The changes are those the model makes. Going to an end is written as a step of 256,
            // more than the whole range, so that clamping lands on the end from any position: 100
            // + 256 becomes 255 and 100 - 256 becomes 0.
            static const std::array<std::pair<QAbstractSlider::SliderAction, int>, 4> steps{{
                {QAbstractSlider::SliderPageStepAdd, 64},
                {QAbstractSlider::SliderPageStepSub, -64},
                {QAbstractSlider::SliderToMaximum, 256},
                {QAbstractSlider::SliderToMinimum, -256},
            }};
            const auto [action, change] = steps[std::size_t(pick(0, 3))];
            scrollBar->triggerAction(action);
            m_model.mixer[bar] = std::clamp(m_model.mixer[bar] + change, 0, 255);
            return QStringLiteral("step %1 by %2").arg(BarNames[bar]).arg(change);
        }
        const bool up = pick(0, 1) == 1;
        // A real click on the arrow, at the place the style draws it. At the end of the range the
        // click must change nothing: 255 + 1 is clamped back to 255.
        QTest::mouseClick(
            scrollBar, Qt::LeftButton, {},
            arrowOf(scrollBar, up ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
        m_model.mixer[bar] = std::clamp(m_model.mixer[bar] + (up ? 1 : -1), 0, 255);
        return QStringLiteral("click %1 arrow of %2").arg(up ? "right" : "left", BarNames[bar]);
    }

    QString clickPut()
    {
        clickOn(m_controls.put);
        // The button is clicked even when the model says that it is disabled. The model then stays
        // as it is, so a Put that works all the same shows up as a difference.
        if (!m_model.putEnabled) {
            ++m_counts[RefusedPut];
            return QStringLiteral("click Put (disabled)");
        }
        m_model.palette.PutColor({std::uint8_t(m_model.mixer[0]), std::uint8_t(m_model.mixer[1]),
                                  std::uint8_t(m_model.mixer[2])});
        ++m_counts[StoredPut];
        return QStringLiteral("click Put");
    }

    QString openStep()
    {
        // Never empty, because the hand-made files are registered before the first step and the
        // walk deletes none. The pick below needs at least one entry.
        std::vector<QString> existing;
        for (const auto &file : m_model.files)
            existing.push_back(file.first);
        const QString choice =
            pick(0, 99) < 12 ? QString() : existing[std::size_t(pick(0, int(existing.size()) - 1))];
        std::vector<DialogScript::Step> plan{
            fileDialogStep(QStringLiteral("OpenDialog"), true, choice)};
        // Only colours count as changes: a slot whose marker changed while all colours stayed the
        // same must not bring up the question. The question follows the choice of a file, so its
        // step comes second in the plan.
        const bool asked = !choice.isEmpty() && m_model.palette.colors() != m_model.unchanged;
        const bool discard = asked && pick(0, 99) < 70;
        if (asked)
            plan.push_back(unsavedChangesStep(choice, discard));
        // The model is brought up to date only after this call, because the steps read it while
        // the dialogs are open: the file dialog has to start in the folder remembered before this
        // command.
        runWith(m_controls.open, plan);
        if (choice.isEmpty()) {
            ++m_counts[CancelledOpen];
            return QStringLiteral("Open, cancel");
        }
        // Keeping the changes leaves everything as it was, the remembered folder included,
        // although a file had been chosen.
        if (asked && !discard) {
            ++m_counts[KeptChanges];
            return QStringLiteral("Open %1, keep the changes").arg(relativeName(choice));
        }
        if (asked)
            ++m_counts[DiscardedChanges];
        ++m_counts[m_model.handMade.count(choice) ? OpenOfHandMadeFile : OpenOfSavedFile];
        m_model.palette.LoadAll(m_model.loads.at(choice));
        m_model.unchanged = m_model.palette.colors();
        m_model.folder = QFileInfo(choice).path();
        return QStringLiteral("Open %1%2")
            .arg(relativeName(choice), asked ? QStringLiteral(", discard the changes") : QString());
    }

    // Works out the whole conversation before the click. Each "no" to replacing a file brings the
    // save dialog back, so a plan can run: dialog, question answered no, dialog, question answered
    // yes. It ends with a cancel, a new file or a yes.
    QString saveAs()
    {
        std::vector<DialogScript::Step> plan;
        QStringList answers;
        QString target;
        int declines = 0;
        for (;;) {
            if (pick(0, 99) < 12) {
                plan.push_back(fileDialogStep(QStringLiteral("SaveDialog"), plan.empty(), {}));
                answers << QStringLiteral("cancel");
                break;
            }
            QString file;
            // One choice in five is a numbered name that has not been used before. The number goes
            // up even when the save is refused, so such a name is always new.
            if (pick(0, 99) < 20) {
                const QString folder = m_folders[pick(0, int(m_folders.size()) - 1)];
                file = pathOf(QStringLiteral("%1/walk%2.txt").arg(folder).arg(++m_freshNames));
            } else {
                file = m_targets[std::size_t(pick(0, int(m_targets.size()) - 1))];
            }
            // The plan is empty only for the first dialog, which makes that one the only one
            // checked for its starting folder.
            plan.push_back(fileDialogStep(QStringLiteral("SaveDialog"), plan.empty(), file));
            if (!m_model.files.count(file)) {
                target = file;
                answers << QStringLiteral("new %1").arg(relativeName(file));
                break;
            }
            // After two declined replaces the third question is always answered yes, which keeps
            // the plan short.
            const bool yes = declines >= 2 || pick(0, 99) < 60;
            plan.push_back(questionStep(file, yes));
            if (yes) {
                target = file;
                answers << QStringLiteral("replace %1").arg(relativeName(file));
                break;
            }
            ++declines;
            ++m_counts[DeclinedReplace];
            answers << QStringLiteral("decline %1").arg(relativeName(file));
        }
        // The refusal shows only when the file is written, so the error report comes last, after
        // the question about replacing a file that is already in the locked folder.
        const bool refused = !target.isEmpty() && QFileInfo(target).path() == lockedFolder();
        if (refused)
            plan.push_back(errorReportStep(target));
        // Has to be asked before the model takes in the target below; afterwards every save would
        // look like one over an existing file.
        const bool existed = m_model.files.count(target) > 0;

        runWith(m_controls.save, plan);

        // A cancelled or refused save only counts. Files, remembered folder and the colours taken
        // as unchanged stay as they were, and differences() then proves that the program left them
        // alone as well.
        if (target.isEmpty())
            ++m_counts[CancelledSave];
        else if (refused)
            ++m_counts[RefusedSave];
        else {
            ++m_counts[existed ? SaveOverFile : SaveAsNewFile];
            // The file must hold, byte for byte, what the program's formatter makes of the model's
            // palette, and opening it later must give back the same colours.
            m_model.files[target] = QByteArray::fromStdString(formatPaletteFile(m_model.palette));
            m_model.loads[target] = m_model.palette.colors();
            m_model.handMade.erase(target);
            m_model.unchanged = m_model.palette.colors();
            m_model.folder = QFileInfo(target).path();
            // A fresh name joins the targets once it is saved, so that later steps can save over
            // it.
            if (std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end())
                m_targets.push_back(target);
        }
        return QStringLiteral("Save: ") + answers.join(QStringLiteral(", then "));
    }

    // Clicks the command's button with its dialogs answered as planned; any other dialog is
    // noted and dismissed.
    void runWith(FlatButton *button, const std::vector<DialogScript::Step> &plan)
    {
        // The script must stand ready before the click, because modal dialogs run inside it:
        // clickOn() does not return until the last of them is closed.
        DialogScript script;
        for (const DialogScript::Step &step : plan)
            script.then(step);
        // Spare steps for dialogs that were not planned. They note the dialog and close it, so the
        // walk can report a difference instead of waiting for an answer that never comes.
        for (int extra = 0; extra < 3; ++extra)
            script.then([this](QWidget *modal) {
                m_problems << QStringLiteral("unexpected %1").arg(describe(modal));
                dismiss(modal);
            });
        clickOn(button);
        // Fewer answers than planned means that an expected dialog, such as the question before
        // replacing, did not appear.
        if (script.answered() < int(plan.size()))
            m_problems << QStringLiteral("%1 of %2 dialogs came up")
                              .arg(script.answered())
                              .arg(plan.size());
        if (QWidget *modal = QApplication::activeModalWidget())
            m_problems << QStringLiteral("still open after the command: %1").arg(describe(modal));
    }

    static void dismiss(QWidget *modal)
    {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            DialogScript::reject(dialog);
        else
            QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
    }

    // Answers a file dialog: the file to choose, or cancel when empty.
    DialogScript::Step fileDialogStep(const QString &name, bool first, const QString &choice)
    {
        // The step runs later, while the dialog is up, so name and choice are captured by value.
        // It holds this as well, so the walk has to outlive the script, as it does in runWith().
        return [this, name, first, choice](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog || dialog->objectName() != name) {
                m_problems << QStringLiteral("expected %1, got %2").arg(name, describe(modal));
                dismiss(modal);
                return;
            }
            const bool opening = name == QLatin1String("OpenDialog");
            // While a dialog shows, the button of its command must be down and the other one up:
            // for OpenDialog, Open checked and Save not.
            if (m_controls.open->isChecked() != opening || m_controls.save->isChecked() == opening)
                m_problems << QStringLiteral("while %1 shows: OpenButton down %2, SaveButton "
                                             "down %3")
                                  .arg(name)
                                  .arg(m_controls.open->isChecked())
                                  .arg(m_controls.save->isChecked());
            // Only the first dialog of a command is held to the remembered folder, and only once
            // there is one. A dialog that returns after a declined replace is not checked for it.
            if (first && !m_model.folder.isEmpty() &&
                dialog->directory().absolutePath() != m_model.folder)
                m_problems << QStringLiteral("%1 starts in \"%2\", expected \"%3\"")
                                  .arg(name, dialog->directory().absolutePath(), m_model.folder);
            if (choice.isEmpty()) {
                DialogScript::reject(dialog);
                return;
            }
            // As if typed: the dialog ignores a file selected while its name field has focus.
            if (QWidget *focus = dialog->focusWidget())
                focus->clearFocus();
            dialog->selectFile(choice);
            // Makes sure that the dialog really took the path, since otherwise a wrong file would
            // be blamed on the program. The dialog is accepted in either case, so the command can
            // finish.
            if (dialog->selectedFiles() != QStringList{choice})
                m_problems << QStringLiteral("%1 took [%2] instead of %3")
                                  .arg(name, dialog->selectedFiles().join(", "), choice);
            DialogScript::accept(dialog);
        };
    }

    DialogScript::Step questionStep(const QString &fileName, bool yes)
    {
        return [this, fileName, yes](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // The error report is a message box too, so it is ruled out by its name, and the
            // question is recognised by having both Yes and No. Answering the wrong box would hide
            // that the expected one was missing.
            if (!box || box->objectName() == QLatin1String("ErrorReport") ||
                !box->button(QMessageBox::Yes) || !box->button(QMessageBox::No)) {
                m_problems << QStringLiteral("expected the question before replacing, got %1")
                                  .arg(describe(modal));
                dismiss(modal);
                return;
            }
            if (!box->text().contains(QFileInfo(fileName).fileName()))
                m_problems
                    << QStringLiteral("the question does not name the file: %1").arg(box->text());
            DialogScript::press(box, yes ? QMessageBox::Yes : QMessageBox::No);
        };
    }

    // Answers the question before an Open replaces unsaved changes: Discard, or else Cancel.
    DialogScript::Step unsavedChangesStep(const QString &fileName, bool discard)
    {
        return [this, fileName, discard](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->objectName() != QLatin1String("UnsavedChanges")) {
                m_problems << QStringLiteral("expected the question about unsaved changes, got %1")
                                  .arg(describe(modal));
                dismiss(modal);
                return;
            }
            // This question has to name the file with its full path, while the one before
            // replacing needs only the file's name.
            if (!box->text().contains(fileName))
                m_problems
                    << QStringLiteral("the question does not name the file: %1").arg(box->text());
            DialogScript::press(box, discard ? QMessageBox::Discard : QMessageBox::Cancel);
        };
    }

    DialogScript::Step errorReportStep(const QString &fileName)
    {
        return [this, fileName](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->objectName() != QLatin1String("ErrorReport")) {
                m_problems
                    << QStringLiteral("expected the error report, got %1").arg(describe(modal));
                dismiss(modal);
                return;
            }
            if (!box->text().contains(fileName))
                m_problems << QStringLiteral("the error report does not name the file: %1")
                                  .arg(box->text());
            DialogScript::accept(box);
        };
    }

    void windowDifferences(QStringList &found) const
    {
        const Palette &expected = m_model.palette;
        if (!(paletteOf(m_window) == expected))
            found << QStringLiteral("palette is %1, expected %2")
                         .arg(describe(paletteOf(m_window)), describe(expected));
        // Stays 0 when no slot is down, becomes the slot's number for exactly one and -1 for more.
        // With 3 and 10 down it goes from 0 to 3 to -1, so the one comparison below catches none,
        // several and the wrong one.
        int pressed = 0;
        for (int slot = 1; slot <= SlotCount; ++slot) {
            const FlatButton *button = m_controls.slotButtons[std::size_t(slot - 1)];
            const QString marker(QChar(expected.MarkerOf(slot)));
            const Rgb rgb = expected.SlotColor(slot);
            const QColor color(rgb.red, rgb.green, rgb.blue);
            if (button->text() != marker)
                found << QStringLiteral("Color%1 caption \"%2\", expected \"%3\"")
                             .arg(slot)
                             .arg(button->text(), marker);
            if (button->captionColor() != color)
                found << QStringLiteral("Color%1 colour %2, expected %3")
                             .arg(slot)
                             .arg(describe(button->captionColor()), describe(color));
            if (button->isChecked())
                pressed = pressed == 0 ? slot : -1;
        }
        if (pressed != expected.CurrentSlot())
            found << QStringLiteral("pressed slot %1 (-1: several), expected %2")
                         .arg(pressed)
                         .arg(expected.CurrentSlot());
        if (m_controls.put->isEnabled() != m_model.putEnabled)
            found << QStringLiteral("PutButton enabled %1").arg(m_controls.put->isEnabled());
        if (m_controls.open->isChecked())
            found << QStringLiteral("OpenButton left down");
        if (m_controls.save->isChecked())
            found << QStringLiteral("SaveButton left down");
        // Scroll bar, number and preview are each compared with the model and not with one
        // another, so the message tells which of them was not updated.
        for (std::size_t bar = 0; bar < 3; ++bar) {
            if (m_controls.bars[bar]->value() != m_model.mixer[bar])
                found << QStringLiteral("%1 at %2, expected %3")
                             .arg(BarNames[bar])
                             .arg(m_controls.bars[bar]->value())
                             .arg(m_model.mixer[bar]);
            if (m_controls.values[bar]->text() != QString::number(m_model.mixer[bar]))
                found << QStringLiteral("%1 shows \"%2\", expected %3")
                             .arg(ValueNames[bar], m_controls.values[bar]->text())
                             .arg(m_model.mixer[bar]);
        }
        if (m_controls.preview->fillColor() != m_model.mixerColor())
            found << QStringLiteral("preview %1, expected %2")
                         .arg(describe(m_controls.preview->fillColor()),
                              describe(m_model.mixerColor()));
    }

    void fileDifferences(QStringList &found) const
    {
        // Maps each folder to the names it should contain, beginning with the root. Folders are
        // entries of their parents as well: "beta/inner" adds inner to what beta holds.
        std::map<QString, QStringList> expectedEntries{{m_root, {}}};
        for (const QString &folder : m_folders) {
            const QFileInfo info(pathOf(folder));
            expectedEntries[info.path()] << info.fileName();
            // Looking the folder up is enough to create its empty list. Without this, a folder
            // that holds nothing yet would not be checked for stray files.
            expectedEntries[info.filePath()];
        }
        for (const auto &file : m_model.files) {
            const QFileInfo info(file.first);
            expectedEntries[info.path()] << info.fileName();
        }
        for (auto &[folder, names] : expectedEntries) {
            // Sorted to match the listing below, which comes by name. That listing includes hidden
            // and system entries, so a temporary file left behind by a save is noticed.
            names.sort();
            const QStringList present = QDir(folder).entryList(
                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
            if (present != names)
                found << QStringLiteral("%1 holds [%2], expected [%3]")
                             .arg(folder, present.join(", "), names.join(", "));
        }
        for (const auto &[fileName, bytes] : m_model.files) {
            const std::optional<QByteArray> present = readAll(fileName);
            // A file that cannot be read has no value and so differs from any expected bytes, even
            // from none; the message then gives its size as -1.
            if (present != bytes)
                found << QStringLiteral("%1 holds %2 bytes that differ from the %3 expected")
                             .arg(relativeName(fileName))
                             .arg(present ? present->size() : -1)
                             .arg(bytes.size());
        }
    }

    TAnalyzer &m_window;
    const Controls m_controls;
    const QString m_root;
    QStringList m_folders;
    std::vector<QString> m_targets;
    Model m_model;
    std::array<int, KindCount> m_counts{};
    // Filled by the dialog steps during a command, when no check can return from the test
    // function, and passed on by differences().
    QStringList m_problems;
    // Null until the first step. pick() uses it unchecked and so may be called only from within
    // Step().
    std::mt19937 *m_random = nullptr;
    int m_freshNames = 0;
};

} // namespace

class CommandWalkTest : public QObject
{
    Q_OBJECT

private slots:
    // Every file dialog on the offscreen platform notes this limitation of the platform.
    void initTestCase() { s_previousHandler = qInstallMessageHandler(dropSizeHintNotes); }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void everyCommandShouldKeepWindowFilesAndSettingsInStep_data()
    {
        // Fixed seeds make a failing walk repeatable. Every draw shifts the ones after it, so
        // adding, dropping or reordering a pick() gives a wholly different walk for the same seed.
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");

        QTest::newRow("seed 5") << 5u << 1000;
        QTest::newRow("seed 90210") << 90210u << 1000;
    }

    void everyCommandShouldKeepWindowFilesAndSettingsInStep()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, steps);

        // The settings left by the previous row would give the window a remembered folder, while
        // the model starts without one.
        QVERIFY(QDir(configHome()).removeRecursively());
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Declared after root so that it is destroyed first: the scratch file system has to be
        // gone before the temporary folder around it is removed.
        std::unique_ptr<ScratchFileSystem> locked;
        if (privateMountsAvailable()) {
            locked = std::make_unique<ScratchFileSystem>(root.filePath("locked"), 64);
            QVERIFY(locked->isMounted());
        } else {
            // The walk still runs without the locked folder. The refused saves are then left out
            // of the tally's demands at the end.
            qInfo("no read-only folder: %s", qPrintable(privateMountsRefusal()));
        }
        for (const char *folder : {"alpha", "beta/inner", "gamma", "delta"})
            QVERIFY(QDir().mkpath(root.filePath(folder)));

        TAnalyzer window;
        QVERIFY(showExposed(window));
        Walk walk(window, root.path(), locked != nullptr);

        const std::vector<std::pair<QString, QByteArray>> handMade{
            {"alpha/prismoda.txt", shortFile()},   {"alpha/other.txt", mixedNotation()},
            {"beta/prismoda.txt", garbageBytes()}, {"beta/inner/other.txt", lfOnlyLines()},
            {"gamma/other.txt", QByteArray()},
        };
        for (const auto &[relative, bytes] : handMade) {
            QVERIFY(writeFileBytes(walk.pathOf(relative), bytes));
            walk.addHandMade(relative, bytes);
        }
        // The file has to be written before the folder becomes read-only. It gives the walk
        // something to open there, and something it can ask to replace and then fail to.
        if (locked) {
            QVERIFY(writeFileBytes(walk.pathOf("locked/prismoda.txt"), crOnlyLines()));
            walk.addHandMade("locked/prismoda.txt", crOnlyLines());
            QVERIFY(locked->makeReadOnly());
        }
        // Each odd file loads differently, so loading the wrong one shows.
        std::vector<PaletteColors> loads;
        for (const auto &load : walk.model().loads) {
            QVERIFY2(std::find(loads.begin(), loads.end(), load.second) == loads.end(),
                     qPrintable(load.first));
            loads.push_back(load.second);
        }

        // Window and model must agree before the walk begins; otherwise the first step would be
        // blamed for a difference that was there from the start.
        const QStringList atStart = walk.differences();
        QVERIFY2(atStart.isEmpty(), qPrintable("at start: " + atStart.join("; ")));

        std::mt19937 random(seed);
        for (int step = 1; step <= steps; ++step) {
            const QString done = walk.Step(random);
            // Compared after every single step, so the message names the very step that broke the
            // agreement, not a later one that merely suffers from it.
            const QStringList found = walk.differences();
            QVERIFY2(
                found.isEmpty(),
                qPrintable(
                    QStringLiteral("after step %1, %2: %3").arg(step).arg(done, found.join("; "))));
        }

        QStringList tally;
        for (int kind = 0; kind < KindCount; ++kind)
            tally << QStringLiteral("%1 %2")
                         .arg(KindNames[std::size_t(kind)])
                         .arg(walk.counts()[std::size_t(kind)]);
        qInfo("%s", qPrintable(tally.join(", ")));
        // Guards the walk itself: if a change in the shares or seeds made one kind of step rare,
        // the walk would pass without testing it. Cancelled Opens, for example, should come up
        // about 19 times in 1000 steps, 12 in 100 of some 160 Opens.
        for (int kind = 0; kind < KindCount; ++kind) {
            if (kind == RefusedSave && !locked)
                continue;
            QVERIFY2(walk.counts()[std::size_t(kind)] >= 5, KindNames[std::size_t(kind)]);
        }
    }

private:
    // Drops a warning only when its text is exactly this one and hands everything else to the
    // handler installed before, so other warnings still reach the test's output.
    static void dropSizeHintNotes(QtMsgType type, const QMessageLogContext &context,
                                  const QString &message)
    {
        if (type == QtWarningMsg &&
            message == QLatin1String("This plugin does not support propagateSizeHints()"))
            return;
        s_previousHandler(type, context, message);
    }

    // Static because a message handler is a plain function without an object. It is set by
    // initTestCase() and put back by cleanupTestCase().
    static inline QtMessageHandler s_previousHandler = nullptr;
};

int main(int argc, char *argv[])
{
    // Asks for private mounts, which the read-only folder needs. Where they are refused, the test
    // goes on without that folder.
    return runWithTemporaryHome<CommandWalkTest>(argc, argv, Mounts::Private);
}

#include "tst_commandwalk.moc"
