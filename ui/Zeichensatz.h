#pragma once

// The engine speaks Windows-1252 bytes; Qt speaks UTF-16. Everything crosses here.

#include <QString>

#include <string>

namespace wendaro {

QString ZuQt(const std::string& cp1252);

// Characters that Windows-1252 lacks become "?", as the system's own conversion makes them.
std::string VonQt(const QString& text);

} // namespace wendaro
