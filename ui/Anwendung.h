#pragma once

// The application object and what it carries for every window: title, icon, style, Qt's own
// texts.

#include <QApplication>
#include <QIcon>

namespace wendaro {

// The application object: an error that still slips past our handlers' own boundary is shown
// here instead of ending the program.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// The program icon in its four sizes.
QIcon Programmsymbol();

// Title, program name, icon and style; reads the display's colour depth once.
void RichteAnwendungEin(QApplication& app);

} // namespace wendaro
