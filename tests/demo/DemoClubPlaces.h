#pragma once
// Each club of the demo league as a French sentence names it after « à » and after « de »: a city
// « à Boston », « de Boston », « d'Ottawa »; a state by its French name and article « au Colorado »,
// « en Floride », « du Colorado », « de la Floride »; a club of New York by its own plural name
// « chez les NY Igloos », « des NY Igloos ».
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

inline const std::map<QString, QString>& DemoClubsAfterDeInFrench()
{
    static const std::map<QString, QString> names{
        {"Anaheim", "d'Anaheim"},           {"Boston", "de Boston"},           {"Buffalo", "de Buffalo"},
        {"Calgary", "de Calgary"},          {"Carolina", "de la Caroline"},    {"Chicago", "de Chicago"},
        {"Colorado", "du Colorado"},        {"Columbus", "de Columbus"},       {"Dallas", "de Dallas"},
        {"Detroit", "de Detroit"},          {"Edmonton", "d'Edmonton"},        {"Florida", "de la Floride"},
        {"Los Angeles", "de Los Angeles"},  {"Minnesota", "du Minnesota"},     {"Montreal", "de Montreal"},
        {"Nashville", "de Nashville"},      {"New Jersey", "du New Jersey"},   {"NY Igloos", "des NY Igloos"},
        {"NY Rockies", "des NY Rockies"},   {"Ottawa", "d'Ottawa"},            {"Philadelphia", "de Philadelphia"},
        {"Phoenix", "de Phoenix"},          {"Pittsburgh", "de Pittsburgh"},   {"San Jose", "de San Jose"},
        {"St.Louis", "de St.Louis"},        {"Tampa Bay", "de Tampa Bay"},     {"Toronto", "de Toronto"},
        {"Vancouver", "de Vancouver"},      {"Washington", "de Washington"},   {"Winnipeg", "de Winnipeg"}};
    return names;
}

// What no sentence of the maker's says: « à » or « de » before a state's name or a club's own.
inline const char* const kDemoWrongPlaces[] = {"à Colorado", "à Minnesota", "à New Jersey", "à Florida", "à Carolina",
                                               "à NY ",      "de Colorado", "de Minnesota", "de New Jersey", "de Florida",
                                               "de Carolina", "de NY "};
