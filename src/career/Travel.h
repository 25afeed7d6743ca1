#pragma once
#include <QString>

// The user's club on the road: one tblVoyage row per trip to a game in another city, with its
// week, distance and transport; the weekly travel step settles the trips of the week.

void ClearTravelItinerary();
// Appends the trips of the club's games not yet played after the last trip's week.
void BuildTravelItinerary();
// Settles the trips of Run.CurrentRound: comfort and fatigue grow by the transport, and passing
// 500 or 1000 moves a skater's mood and queues a page-1 story.
void ApplyWeekTravel();

// The kilometres from one city to another in tblDistance (team keys as the schedule writes
// them); 0 when the row or the column is missing.
double TravelDistance(const QString& from, const QString& to);
// A city as the itinerary stores it ("St.Louis" → "StLouis") and back.
QString TravelStoredCity(const QString& teamKey);
QString TravelTeamKey(const QString& stored);

// "2 heures et 15 minutes" for a distance at a transport's speed; speeds in km/h.
int TravelSpeed(const QString& transport);
QString TravelTimeText(double distance, const QString& transport);
