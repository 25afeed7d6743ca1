#pragma once
#include <QByteArray>

// Facts about processes of this system, as the lock files' tests need them.

// The number of a process that has ended: a child made only to end, already reaped.
QByteArray EndedProcessNumber();

// When process `pid` started (the 22nd field of its /proc stat line), as the system writes it;
// empty when it cannot be read. A zombie's can still be read, before it is reaped.
QByteArray ProcessStartTicks(qint64 pid);
