#include "newspaper/Page2Stories.h"

void QueuePlayoffLeaguePage() {}
