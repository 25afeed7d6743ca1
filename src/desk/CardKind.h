#pragma once

// Which of the two cards a player has: the skater's or the goalie's.
enum class CardKind { Skater, Goalie };
