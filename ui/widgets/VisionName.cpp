/*
 * Gives the translated texts for a colour vision in three forms: menu item, words and window
 * title. Each function picks a literal by its own switch, which Normal leaves for the return at
 * the end. The literals are also the keys by which translations are found, so a reworded one needs
 * its translation entry renewed.
 */
#include "VisionName.h"

#include <QCoreApplication>

using prismoda::Vision;

// The letter after & is the accelerator: R, D, T, A and N differ, so no two of these items share
// one.
QString visionMenuText(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return QCoreApplication::translate("VisionName", "P&rotanopia (no red cones)");
    case Vision::Deuteranopia:
        return QCoreApplication::translate("VisionName", "&Deuteranopia (no green cones)");
    case Vision::Tritanopia:
        return QCoreApplication::translate("VisionName", "&Tritanopia (no blue cones)");
    case Vision::Achromatopsia:
        return QCoreApplication::translate("VisionName", "&Achromatopsia (no colour)");
    }
    return QCoreApplication::translate("VisionName", "&Normal vision");
}

// The switch has no default, so a vision without a case here would be worded as normal vision.
QString visionWords(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return QCoreApplication::translate("VisionName", "protanopia");
    case Vision::Deuteranopia:
        return QCoreApplication::translate("VisionName", "deuteranopia");
    case Vision::Tritanopia:
        return QCoreApplication::translate("VisionName", "tritanopia");
    case Vision::Achromatopsia:
        return QCoreApplication::translate("VisionName", "achromatopsia");
    }
    return QCoreApplication::translate("VisionName", "normal vision");
}

// The titles are whole literals, not built from visionWords(), so a new vision needs its own case
// here too; without one its preview would carry the plain title.
QString previewTitle(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return QCoreApplication::translate("VisionName", "Prismoda Preview - Protanopia");
    case Vision::Deuteranopia:
        return QCoreApplication::translate("VisionName", "Prismoda Preview - Deuteranopia");
    case Vision::Tritanopia:
        return QCoreApplication::translate("VisionName", "Prismoda Preview - Tritanopia");
    case Vision::Achromatopsia:
        return QCoreApplication::translate("VisionName", "Prismoda Preview - Achromatopsia");
    }
    return QCoreApplication::translate("VisionName", "Prismoda Preview");
}
