/*
 * Maps each listed import problem to a string literal, which the caller must not free.
 */
#pragma once

#include "PaletteImport.h"

// The problem's name as the tests' expected texts write it.
inline const char *problemName(prismoda::ImportProblem problem)
{
    using prismoda::ImportProblem;
    switch (problem) {
    case ImportProblem::TooLarge:
        return "TooLarge";
    case ImportProblem::NotRecognised:
        return "NotRecognised";
    case ImportProblem::BadHeader:
        return "BadHeader";
    case ImportProblem::Truncated:
        return "Truncated";
    case ImportProblem::BadEntry:
        return "BadEntry";
    case ImportProblem::ValueOutOfRange:
        return "ValueOutOfRange";
    case ImportProblem::UnsupportedColor:
        return "UnsupportedColor";
    case ImportProblem::NoColors:
        return "NoColors";
    }
    // Reached only by a value that matches no case above, so the caller still gets a printable
    // string and not null.
    return "?";
}
