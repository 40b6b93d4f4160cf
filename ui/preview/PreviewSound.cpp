/*
 * Switches the preview between the test signal, an audio file and the system sound, and owns the
 * one source that runs. A choice from the menu, the file dialog or a caller goes through play(),
 * which drops the old source, checks the matching action and starts a new source if the preview
 * runs. A source's reports come back queued with the generation they were connected under; start()
 * and stop() both raise that number, so late reports are dropped. A failure falls back to the test
 * signal and leaves the preferences alone.
 */
#include "PreviewSound.h"

#include "Preferences.h"
#include "SoundSource.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

using prismoda::SoundChoice;

namespace {

const QStringList &audioSuffixes()
{
    static const QStringList suffixes{
        QStringLiteral("wav"), QStringLiteral("wave"), QStringLiteral("flac"),
        QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("opus"),
        QStringLiteral("mp3"), QStringLiteral("aif"),  QStringLiteral("aiff"),
        QStringLiteral("aifc"), QStringLiteral("au"),  QStringLiteral("caf"),
        QStringLiteral("w64"), QStringLiteral("rf64")};
    return suffixes;
}

} // namespace

bool isAudioFileName(const QString &fileName)
{
    // suffix() is the part after the last dot: "take.2.WAV" gives "WAV" and matches whatever its
    // case, while a name without a dot gives an empty suffix and does not match.
    return audioSuffixes().contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

std::unique_ptr<SoundSource> makeChosenSource(const SoundChoice &choice)
{
    switch (choice.kind) {
    case SoundChoice::Kind::File:
        return makeFileSource(choice.fileName);
    case SoundChoice::Kind::System:
        return makeSystemSoundSource();
    case SoundChoice::Kind::TestSignal:
        break;
    }
    return makeTestSignalSource();
}

PreviewSound::PreviewSound(QWidget &window, prismoda::Preferences *preferences)
    : QObject(&window), m_window(window), m_preferences(preferences),
      m_menu(new QMenu(tr("&Sound"), &window)), m_group(new QActionGroup(this)),
      m_testSignal(new QAction(tr("Test &signal"), this)),
      m_file(new QAction(tr("Play audio &file…"), this)),
      m_system(new QAction(tr("S&ystem sound"), this)), m_maker(makeChosenSource)
{
    m_menu->setObjectName(QStringLiteral("SoundMenu"));
    m_testSignal->setObjectName(QStringLiteral("TestSignalAction"));
    m_file->setObjectName(QStringLiteral("PlayFileAction"));
    m_system->setObjectName(QStringLiteral("SystemSoundAction"));
    m_file->setToolTip(tr("Plays an audio file and shows it in the preview."));
    m_system->setToolTip(tr("Shows what the desktop plays."));
    for (QAction *action : {m_testSignal, m_file, m_system}) {
        action->setCheckable(true);
        m_group->addAction(action);
        m_menu->addAction(action);
    }
    m_group->setExclusive(true);
    // These connect to triggered, not toggled: showChoice() checks the actions by program, which
    // emits toggled alone and so cannot start another choice.
    connect(m_testSignal, &QAction::triggered, this, [this] { choose({}); });
    connect(m_system, &QAction::triggered, this,
            [this] { choose({SoundChoice::Kind::System, {}}); });
    connect(m_file, &QAction::triggered, this, &PreviewSound::chooseFile);
    // Only the choice is taken over here. A source is made once setRunning() starts the preview,
    // and no signal goes out, so the owner reads title() itself after construction.
    if (m_preferences)
        m_playing = m_preferences->previewSound();
    showChoice();
}

PreviewSound::~PreviewSound() = default;

void PreviewSound::choose(const SoundChoice &choice)
{
    play(choice);
    if (m_preferences)
        m_preferences->setPreviewSound(choice);
}

void PreviewSound::play(const SoundChoice &choice)
{
    // The old source goes first, and with it the right of its queued reports to be heard.
    // playingChanged() is emitted before start(), so its receivers find isLive() false even when a
    // file was chosen.
    stop();
    m_playing = choice;
    setNotice({});
    showChoice();
    emit playingChanged();
    if (m_running)
        start();
}

void PreviewSound::chooseFile()
{
    QString folder;
    if (m_playing.kind == SoundChoice::Kind::File)
        folder = QFileInfo(m_playing.fileName).absolutePath();
    QFileDialog dialog(&m_window, tr("Play audio file"), folder);
    dialog.setObjectName(QStringLiteral("PlayFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList patterns;
    for (const QString &suffix : audioSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    dialog.setNameFilters({tr("Audio files (%1)").arg(patterns.join(QLatin1Char(' '))),
                           tr("All files (*)")});
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The click has already checked the file action, so after a cancelled dialog the check must go
    // back to what still plays.
    if (chosen)
        choose({SoundChoice::Kind::File, dialog.selectedFiles().constFirst()});
    else
        showChoice();
}

void PreviewSound::setRunning(bool running, bool paused)
{
    // Stored before start() can run, because start() hands m_paused to the new source. Stopping
    // destroys the source, while pausing keeps it.
    m_paused = paused;
    if (running != m_running) {
        m_running = running;
        if (running)
            start();
        else
            stop();
    }
    if (m_source)
        m_source->setPaused(paused);
}

bool PreviewSound::isLive() const
{
    // Only real sound gets a source.
    return m_source != nullptr;
}

SoundFrame PreviewSound::frame(qint64 number)
{
    return m_source ? m_source->frame(number) : SoundFrame{};
}

QString PreviewSound::title() const
{
    switch (m_playing.kind) {
    case SoundChoice::Kind::File:
        return QFileInfo(m_playing.fileName).fileName();
    case SoundChoice::Kind::System:
        return tr("System sound");
    case SoundChoice::Kind::TestSignal:
        break;
    }
    return {};
}

void PreviewSound::start()
{
    if (m_playing.kind == SoundChoice::Kind::TestSignal)
        return;
    m_source = m_maker(m_playing);
    if (!m_source)
        return;
    // From 0, the first start() gives its source 1; the next choice runs stop() and start(),
    // giving 2 and then 3, so a late report carrying 1 no longer matches.
    const quint64 generation = ++m_generation;
    // Queued: a source may fail while it is being made, or from a thread of its own; what a
    // source said after it was replaced no longer counts.
    connect(m_source.get(), &SoundSource::failed, this,
            [this, generation](const QString &message) { fail(generation, message); },
            Qt::QueuedConnection);
    connect(m_source.get(), &SoundSource::notice, this,
            [this, generation](const QString &message) {
                if (generation == m_generation && m_source)
                    setNotice(message);
            },
            Qt::QueuedConnection);
    m_source->setPaused(m_paused);
}

void PreviewSound::stop()
{
    ++m_generation;
    m_source.reset();
}

void PreviewSound::fail(quint64 generation, const QString &message)
{
    if (generation != m_generation || !m_source)
        return;
    // stop() raises the generation, so a second failure queued by the same source is ignored.
    // m_running stays as it is, and the next choice starts at once.
    stop();
    m_playing = {};
    showChoice();
    setNotice(tr("%1 The preview shows the test signal instead.").arg(message));
    emit playingChanged();
}

void PreviewSound::showChoice()
{
    switch (m_playing.kind) {
    case SoundChoice::Kind::TestSignal:
        m_testSignal->setChecked(true);
        break;
    case SoundChoice::Kind::File:
        m_file->setChecked(true);
        break;
    case SoundChoice::Kind::System:
        m_system->setChecked(true);
        break;
    }
}

void PreviewSound::setNotice(const QString &notice)
{
    // An equal notice emits nothing, so clearing an empty one in play() is silent.
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged(notice);
}
