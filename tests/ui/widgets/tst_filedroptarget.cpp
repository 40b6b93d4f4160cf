/*
 * Checks which dropped data counts as one local file, both through the function that reads the
 * path from it and through an object that watches a widget and signals the path. The files are
 * made once in a temporary folder that all tests share. No real drag takes place: the events are
 * built by hand and sent to the watched widget, and their accepted flag and the signal count are
 * the result.
 */
#include "FileDropTarget.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

class FileDropTargetTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QFile file(m_files.filePath("prismoda.txt"));
        // Opening for writing creates the file; left empty, it is still a regular file.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QDir(m_files.path()).mkdir("folder"));
        // This and the device link have names like any text file, so the name cannot be what
        // refuses them. Reading a FIFO can block for want of a writer, and /dev/zero has no end.
        QCOMPARE(::mkfifo(QFile::encodeName(m_files.filePath("fifo.txt")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", m_files.filePath("zero.txt")));
    }

    void shouldTakeOnlyOneLocalFile_data()
    {
        QTest::addColumn<QStringList>("urls"); // relative names are made local to the folder
        QTest::addColumn<bool>("taken");

        QTest::newRow("one file") << QStringList{"prismoda.txt"} << true;
        // The same good file twice, so only the number of addresses can be the reason to refuse.
        QTest::newRow("two files") << QStringList{"prismoda.txt", "prismoda.txt"} << false;
        QTest::newRow("a folder") << QStringList{"folder"} << false;
        QTest::newRow("a missing file") << QStringList{"gone.txt"} << false;
        QTest::newRow("a FIFO") << QStringList{"fifo.txt"} << false;
        QTest::newRow("a link to a device") << QStringList{"zero.txt"} << false;
        QTest::newRow("a web address")
            << QStringList{"https://example.invalid/prismoda.txt"} << false;
        QTest::newRow("no address") << QStringList{} << false;
    }

    void shouldTakeOnlyOneLocalFile()
    {
        QFETCH(QStringList, urls);
        QFETCH(bool, taken);

        QList<QUrl> list;
        for (const QString &url : urls) {
            // Anything with "://" is taken as a full address; other names become files in the
            // shared folder, whether they exist or not.
            list << (url.contains("://") ? QUrl(url) : QUrl::fromLocalFile(m_files.filePath(url)));
        }
        QMimeData mime;
        mime.setUrls(list);
        QCOMPARE(droppedFile(&mime), taken ? m_files.filePath("prismoda.txt") : QString());

        QWidget target;
        auto *drop = new FileDropTarget(&target);
        // Attaching the object must by itself make the widget accept drops.
        QVERIFY(target.acceptDrops());
        QSignalSpy dropped(drop, &FileDropTarget::fileDropped);
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &event);
        QCOMPARE(event.isAccepted(), taken);
        // A refused drop must also stay silent.
        QCOMPARE(dropped.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(dropped.constFirst().constFirst().toString(),
                     m_files.filePath("prismoda.txt"));
    }

    void shouldTakeNothingWithoutData() { QCOMPARE(droppedFile(nullptr), QString()); }

    void shouldTakeNothingWhileNotAccepting()
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_files.filePath("prismoda.txt"))});
        QWidget target;
        auto *drop = new FileDropTarget(&target);
        QSignalSpy dropped(drop, &FileDropTarget::fileDropped);
        // Off comes first and the spy spans both rounds, so a count of 1 at the end shows that the
        // refused round sent nothing and that switching back on works.
        for (const bool accepting : {false, true}) {
            drop->setAccepting(accepting);
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(&target, &enter);
            QCOMPARE(enter.isAccepted(), accepting);
            QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(&target, &move);
            QCOMPARE(move.isAccepted(), accepting);
            QDropEvent event(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(&target, &event);
            QCOMPARE(event.isAccepted(), accepting);
            QCOMPARE(dropped.count(), accepting ? 1 : 0);
        }
    }
};

QTEST_MAIN(FileDropTargetTest)
#include "tst_filedroptarget.moc"
