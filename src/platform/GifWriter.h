#pragma once
#include <QImage>
#include <QString>
#include <vector>

// Writes GIF files (Qt reads them but cannot write them), through giflib. Each frame is reduced
// to its own palette of at most 256 colours; an animation loops forever with `delayMs` between
// frames. The file is written beside its final name and renamed, so a failure leaves nothing.
bool WriteGif(const std::vector<QImage>& frames, const QString& path, int delayMs = 100, QString* error = nullptr);
