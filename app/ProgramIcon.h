#pragma once

class QIcon;

// The program's window icon: the icon theme's own icon of the desktop entry's icon name where
// the theme in use (or one it inherits) has one, else the PNG renditions built into the
// program. The copy the program installs into hicolor is the same picture as the built-in
// one, so it is not read: Qt reads a theme's PNG files by asking every image format plugin
// first, which loads Qt SVG.
QIcon programIcon();
