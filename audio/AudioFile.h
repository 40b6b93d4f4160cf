#pragma once

#include "AudioDecoder.h"

#include <QString>
#include <QtGlobal>

#include <memory>

// The largest audio file played. Four GiB holds over six hours of 24-bit stereo at 96 kHz
// uncompressed, and far longer compressed; a larger file is more likely a disc image or a
// mistake than a sound to loop in the preview.
constexpr qint64 MaxAudioFileBytes = qint64(4) << 30;

// The audio file fileName, opened as every file of the program is read and decoded in pieces;
// nullptr with the reason in whyNot (one whole translated sentence naming the file), when
// given, otherwise.
std::unique_ptr<AudioDecoder> openAudioFile(const QString &fileName, QString *whyNot = nullptr);
