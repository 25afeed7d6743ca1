#include "newspaper/PlayerProfile.h"

void QueuePlayoffPlayerProfile() {}
void EditPlayerProfileSlot(int) {}
