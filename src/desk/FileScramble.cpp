/*
 * Shifts each byte by one fixed amount, down to store and up to read, wrapping at 256 so either
 * function undoes the other.
 */
#include "desk/FileScramble.h"

QByteArray FileScramble(const QByteArray& plain)
{
    QByteArray out(plain);
    for (char& c : out)
        c = static_cast<char>(static_cast<unsigned char>(c) - kFileScrambleAmount);
    return out;
}

QByteArray FileUnscramble(const QByteArray& stored)
{
    QByteArray out(stored);
    for (char& c : out)
        c = static_cast<char>(static_cast<unsigned char>(c) + kFileScrambleAmount);
    return out;
}
