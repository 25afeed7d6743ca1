#pragma once
#include "data/RunState.h"

#include <QString>

// The three stories of a first turn, as functions of what they are worded by.
ArticleSlot AppointmentStory(const QString& lastJob, const QString& userTeam, const QString& firstName,
                             const QString& lastName);
ArticleSlot PresidentWelcomeStory(int faithPrez, const QString& userTeam, const QString& lastName);
ArticleSlot CaptainStory(int faithPlayer, const QString& userTeam, const QString& capitaine);
