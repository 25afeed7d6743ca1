#pragma once
#include "platform/ShippedFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The desk's own music: a short jingle for every music and sound file the screens name. The
// orvalis-sound tool synthesises them at build time and encodes them into the program's
// resources; at start-up the files missing from the program folder are written there, and a file
// already there (a commissioner's own music) is never replaced.

// Every file of the set, relative to the program folder ("Musique/Quiz.mp3").
QStringList DeskSoundPaths();
// The sample rate of the whole set (mono).
int DeskSoundRate();
// The samples of one file of the set, in [-1, 1]; empty for a name outside the set.
std::vector<float> DeskSoundSamples(const QString& path);
// A 16-bit mono RIFF/WAVE file holding the samples.
QByteArray DeskSoundWav(const std::vector<float>& samples);
// Writes the set's files that the program folder lacks; returns how many were written, and adds
// those still missing, with why, to *missing.
int InstallDeskSounds(const QString& appFolder, QList<ShippedFileMissing>* missing = nullptr);
