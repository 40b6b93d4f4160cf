#include "LargeReadProgress.h"

#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>

#include <algorithm>

namespace {

constexpr int Steps = 1000;

} // namespace

LargeReadProgress::LargeReadProgress(QWidget *window, const QString &fileName)
    : m_window(window), m_fileName(fileName)
{
    m_sinceStart.start();
}

LargeReadProgress::~LargeReadProgress() = default;

bool LargeReadProgress::keepGoing(qint64 done, qint64 total)
{
    if (m_stopped)
        return false;
    if (std::max(done, total) <= LargeReadBytes)
        return true;
    if (!m_dialog) {
        makeDialog(total);
        // At once: at start the window may not have painted yet.
        letEventsRun();
        return !stopped();
    }
    if (m_sinceEvents.elapsed() < EventsEveryMs)
        return true;
    if (total > 0)
        m_bar->setValue(int(std::min(done, total) * Steps / total));
    letEventsRun();
    return !stopped();
}

void LargeReadProgress::makeDialog(qint64 total)
{
    const QString shownName = QDir::toNativeSeparators(m_fileName);
    const QString size = QLocale().formattedDataSize(total);
    m_dialog = std::make_unique<QProgressDialog>(m_window);
    m_dialog->setObjectName(QStringLiteral("ReadProgress"));
    m_dialog->setWindowTitle(tr("Open"));
    m_dialog->setWindowModality(Qt::WindowModal);
    const QString elided = m_dialog->fontMetrics().elidedText(
        shownName, Qt::ElideMiddle, 60 * m_dialog->fontMetrics().averageCharWidth());
    m_dialog->setLabelText(tr("Reading %1 (%2)…").arg(elided, size));
    m_dialog->setAccessibleName(tr("Reading a palette file"));
    m_dialog->setAccessibleDescription(tr("Reading %1 (%2)…").arg(shownName, size));
    // Set directly: the dialog's setValue() would run the events itself, and show the dialog
    // before its time when it guesses that the read will take long.
    m_bar = new QProgressBar;
    m_dialog->setBar(m_bar);
    m_dialog->setRange(0, total > 0 ? Steps : 0);
    // Closed with the read, not when the bar is full: the file may have grown meanwhile.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(ShowAfterMs);
}

void LargeReadProgress::letEventsRun()
{
    if (!m_dialog->isVisible() && !m_dialog->wasCanceled() && m_sinceStart.elapsed() >= ShowAfterMs)
        m_dialog->show();
    m_sinceEvents.start();
    // Before the dialog shows, a click or a key could start a command in the middle of the read.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
}

bool LargeReadProgress::stopped() const
{
    return m_stopped || m_dialog->wasCanceled();
}
