#include "ui/Dialoge.h"

#include "form/Layout.h"
#include "form/Regeln.h"
#include "ui/Ansage.h"
#include "ui/Zeichensatz.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <string_view>

namespace wendaro {

namespace {

Dialoge* gesetzteDialoge = nullptr;

// The text's lines, each ended by a plain line feed: it breaks the line as CR LF does, and
// assistive technology reads no stray carriage return.
QString MitZeilenvorschub(const QString& text) {
    QStringList zeilen;
    for (std::u16string_view zeile :
         form::Zeilen(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<std::size_t>(text.size())))) {
        zeilen << QString::fromUtf16(zeile.data(), static_cast<qsizetype>(zeile.size()));
    }
    return zeilen.join(QLatin1Char('\n'));
}

QMessageBox* neueBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: the box centres on the screen, not on the window.
    auto* box = new QMessageBox(icon, ZuQt(form::kTitel), MitZeilenvorschub(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // Messages may carry text the user pasted: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // Styles that give dialog buttons icons fall back to Qt's own pictures where the desktop
    // has no icon theme; the boxes' button is a plain "OK".
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    return box;
}

void zeige(QMessageBox* box) {
    // Focus comes back to the control that held it, as after any modal box.
    QPointer<QWidget> fokus = QApplication::focusWidget();
    if (QWidget* aktiv = QApplication::activeWindow()) {
        box->setScreen(aktiv->screen());
    }
    box->exec();
    delete box;
    if (fokus && fokus->isVisible()) {
        FokusNachKasten(*fokus);
        // Without a window manager nobody hands the activation back; do it ourselves.
        fokus->window()->activateWindow();
        if (QApplication::focusWidget() != fokus) {
            fokus->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

} // namespace

void Desktop::Piep() {
    QApplication::beep();
}

void Desktop::Urteil(const QString& text) {
    zeige(neueBox(QMessageBox::NoIcon, text));
}

void Desktop::Fehlerbox(const QString& text) {
    // The stop icon comes with the system's sound for it.
    QApplication::beep();
    zeige(neueBox(QMessageBox::Critical, text));
}

Dialoge& AktuelleDialoge() {
    static Desktop desktop;
    return gesetzteDialoge ? *gesetzteDialoge : desktop;
}

Dialoge* SetzeDialoge(Dialoge* dialoge) {
    return std::exchange(gesetzteDialoge, dialoge);
}

} // namespace wendaro
