#pragma once
#include <QByteArray>

// The identity and actions files store each Windows-1252 byte moved down by one fixed amount,
// shared with the commissioner's tools.
constexpr int kFileScrambleAmount = 7;

QByteArray FileScramble(const QByteArray& plain);
QByteArray FileUnscramble(const QByteArray& stored);
