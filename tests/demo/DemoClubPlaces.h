#pragma once
// Where each club of the demo league plays, as a French sentence names it: « à » a city, « au » or
// « en » a state by its French name, « chez les » a club known by its own name alone.
#include <QString>

#include <map>

inline const std::map<QString, QString>& DemoClubPlacesInFrench()
{
    static const std::map<QString, QString> places{
        {"Anaheim", "à Anaheim"},           {"Boston", "à Boston"},           {"Buffalo", "à Buffalo"},
        {"Calgary", "à Calgary"},           {"Carolina", "en Caroline"},      {"Chicago", "à Chicago"},
        {"Colorado", "au Colorado"},        {"Columbus", "à Columbus"},       {"Dallas", "à Dallas"},
        {"Detroit", "à Detroit"},           {"Edmonton", "à Edmonton"},       {"Florida", "en Floride"},
        {"Los Angeles", "à Los Angeles"},   {"Minnesota", "au Minnesota"},    {"Montreal", "à Montreal"},
        {"Nashville", "à Nashville"},       {"New Jersey", "au New Jersey"},  {"NY Igloos", "chez les NY Igloos"},
        {"NY Rockies", "chez les NY Rockies"}, {"Ottawa", "à Ottawa"},        {"Philadelphia", "à Philadelphia"},
        {"Phoenix", "à Phoenix"},           {"Pittsburgh", "à Pittsburgh"},   {"San Jose", "à San Jose"},
        {"St.Louis", "à St.Louis"},         {"Tampa Bay", "à Tampa Bay"},     {"Toronto", "à Toronto"},
        {"Vancouver", "à Vancouver"},       {"Washington", "à Washington"},   {"Winnipeg", "à Winnipeg"}};
    return places;
}

// What no sentence of the paper says: « à » before a state's name or a club's own.
inline const char* const kDemoWrongPlaces[] = {"à Colorado", "à Minnesota", "à New Jersey", "à Florida", "à Carolina",
                                               "à NY "};
