#pragma once

// Widget tests whose commands reach the settings run with HOME and XDG_CONFIG_HOME in a
// temporary folder, set before anything can make a QSettings (which fixes its folder at first
// use), so the user's own settings are never touched.

#include "ScratchMount.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

inline QString configHome()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

inline QString settingsFile()
{
    return configHome() + QStringLiteral("/Kelvado/Prismoda.conf");
}

enum class Mounts
{
    None,
    Private
};

template <typename Test> int runWithTemporaryHome(int argc, char *argv[], Mounts mounts)
{
    // A new mount namespace can only be entered while the process has a single thread.
    if (mounts == Mounts::Private)
        enterPrivateMountNamespace();
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));

    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
