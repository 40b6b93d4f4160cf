#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressBar;
class QProgressDialog;
class QWidget;

// Files of up to this many bytes are read at once: no palette file comes near it.
constexpr qint64 LargeReadBytes = qint64(1) << 20;

// The progress of one read of a palette file into a window, for readPaletteFileAt. A read of
// more than LargeReadBytes keeps the window answering: between chunks the events run every few
// milliseconds, at first without user input, so that no command can start in the middle of the
// read. Half a second into the read a window-modal progress dialog with a Cancel button shows,
// and from then on it blocks input to the window itself.
class LargeReadProgress
{
    Q_DECLARE_TR_FUNCTIONS(LargeReadProgress)

public:
    static constexpr int ShowAfterMs = 500;
    static constexpr int EventsEveryMs = 10;

    LargeReadProgress(QWidget *window, const QString &fileName);
    ~LargeReadProgress();
    LargeReadProgress(const LargeReadProgress &) = delete;
    LargeReadProgress &operator=(const LargeReadProgress &) = delete;

    // Whether to read on.
    bool keepGoing(qint64 done, qint64 total);
    // Ends the read at the next chunk, as Cancel does.
    void stop() { m_stopped = true; }

private:
    void makeDialog(qint64 total);
    void letEventsRun();
    bool stopped() const;

    QWidget *m_window;
    QString m_fileName;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceEvents;
    std::unique_ptr<QProgressDialog> m_dialog;
    QProgressBar *m_bar = nullptr; // the dialog's
    bool m_stopped = false;
};
