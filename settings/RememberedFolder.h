#pragma once

#include "SettingsStore.h"

#include <QString>

namespace prismoda {

enum class PathStyle
{
    Windows, // "\" separates folders, ":" ends a drive
    Posix,   // "/" separates folders
};

// The program runs on POSIX systems only.
constexpr PathStyle NativePathStyle = PathStyle::Posix;

// The folder of the palette file last opened or saved, kept in a settings store.
class RememberedFolder
{
public:
    explicit RememberedFolder(SettingsStore &store) : m_store(store) {}

    // The stored folder when it can be entered; otherwise the stored text cut back to its
    // last native separator, which may leave it empty. Leaves the working directory alone.
    // Throws SettingsError.
    QString ResolveInitialFolder();
    // Stores FolderPart(fileName). Throws SettingsError.
    void StoreFolderOf(const QString &fileName);

    // Whether the folder could be made the working directory: it exists and this user may
    // search it. Relative folders count from the working directory; an empty text fails.
    static bool TryEnterFolder(const QString &folder);

    // The text up to and including the last separator (or, in Windows style, ":"). That last
    // separator is dropped unless it is the first character or follows ":" or a separator, so
    // roots keep it. Empty when there is none.
    static QString FolderPart(const QString &fileName, PathStyle style);
    // Native style.
    static QString FolderPart(const QString &fileName);

private:
    SettingsStore &m_store;
};

} // namespace prismoda
