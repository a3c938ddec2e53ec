#pragma once

// The engine speaks Windows-1252 bytes; Qt speaks UTF-16. Everything crosses here.

#include <QString>

#include <string>

namespace wendaro {

QString ZuQt(const std::string& cp1252);

// Characters that Windows-1252 lacks become "?", as the system's own conversion makes them.
std::string VonQt(const QString& text);

// The error box's text: the message with a closing "." unless it is empty or already ends in
// "." or a character of lower code ("!", ")", a blank ...).
QString MitSchlusspunkt(const QString& meldung);

} // namespace wendaro
