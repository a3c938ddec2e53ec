// Writes the window into the page at build time, from its description in form/Layout.h: so the
// window stands with the page's first frame, long before the core is loaded, and
// steuerelemente.js takes its controls over as they are. Run through node by the build
// (web/FensterHtml.cmake), which puts what it prints into index.html. UTF-8 out.
//   fensterhtml titel     the window's caption, as the page's title
//   fensterhtml fenster   the caption as the page's heading, the window's client area with its
//                         controls in the layout's order, and the boxes' frame (#kasten)
//   fensterhtml bilder    the turn pictures' files, which the page fetches as it starts, as a
//                         JavaScript array

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "base/Windows1252.h"
#include "form/Layout.h"
#include "pictures/Kursbilddatei.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace wendaro;

// Windows-1252 bytes as UTF-8, escaped for HTML's text and quoted attributes.
std::string Html(std::string_view cp1252) {
    std::string aus;
    for (const char c : cp1252) {
        const char32_t z = Windows1252Zeichen(static_cast<unsigned char>(c));
        switch (z) {
        case U'&':
            aus += "&amp;";
            continue;
        case U'<':
            aus += "&lt;";
            continue;
        case U'>':
            aus += "&gt;";
            continue;
        case U'"':
            aus += "&quot;";
            continue;
        default:
            break;
        }
        if (z < 0x80) {
            aus += static_cast<char>(z);
        } else if (z < 0x800) {
            aus += static_cast<char>(0xC0 | (z >> 6));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            aus += static_cast<char>(0xE0 | (z >> 12));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return aus;
}

std::string Px(int wert) {
    return std::to_string(wert) + "px";
}

// The inline style of the element placed in the window: the layout's place, its size but for a
// label's (which fits its text), and its font.
std::string Stil(const form::Steuerelement& s) {
    std::string stil = "left: " + Px(s.ort.links) + "; top: " + Px(s.ort.oben);
    if (s.art != form::Art::Label) {
        stil += "; width: " + Px(s.ort.breite) + "; height: " + Px(s.ort.hoehe);
    }
    if (s.schrift != form::Schrift::Keine) {
        const bool gross =
            s.schrift == form::Schrift::Gross || s.schrift == form::Schrift::GrossFett;
        stil += "; font-family: '" + Html(form::kSchriftart) + "', var(--ersatzschrift)";
        stil +=
            "; font-size: " + Px(gross ? form::kGrosseSchriftPixel : form::kFensterschriftPixel);
        stil +=
            s.schrift == form::Schrift::GrossFett ? "; font-weight: bold" : "; font-weight: normal";
    }
    return stil;
}

// A control as the page shows it: its element (the one with the control's name as id, which takes
// its texts, states and events) and, for the check box, the label around it.
std::string Element(const form::Steuerelement& s) {
    const std::string platz = " style=\"" + Stil(s) + "\"" + (s.sichtbar ? "" : " hidden");
    const std::string id = " id=\"" + Html(s.name) + "\"";
    // A control that takes the focus but is not in the tab order; the first in tab order has the
    // focus as the page comes, so that a screen reader finds the page opened on it.
    const std::string fokus = s.tabReihenfolge < 0    ? " tabindex=\"-1\""
                              : s.tabReihenfolge == 0 ? " autofocus"
                                                      : "";
    // The answer's row, which the page keeps above a phone's keyboard: the field and the button
    // that submits it.
    const std::string antwort =
        s.ereignis == form::Ereignis::Endkurs || s.ereignis == form::Ereignis::GoButtonClick
            ? " data-antwort"
            : "";
    const std::string text = Html(s.text);
    switch (s.art) {
    case form::Art::Label:
        return "<div" + id + " class=\"beschriftung\"" + platz + ">" + text + "</div>";
    case form::Art::Bild:
        return "<div" + id + " class=\"bild\" role=\"img\"" + platz +
               "><canvas width=\"0\" height=\"0\"></canvas></div>";
    case form::Art::Edit:
        // A number field to a phone's keyboard, whose Enter says "Los" and submits, as Enter
        // does; nothing is completed, corrected or restored on a reload.
        return "<input" + id + " type=\"text\" class=\"feld\" value=\"" + text +
               "\" inputmode=\"numeric\" enterkeyhint=\"go\" autocomplete=\"off\" "
               "spellcheck=\"false\" autocapitalize=\"off\" autocorrect=\"off\"" +
               antwort + fokus + platz + ">";
    case form::Art::Button:
        return "<button" + id + " type=\"button\" class=\"knopf\"" + antwort + fokus + platz + ">" +
               text + "</button>";
    case form::Art::CheckBox:
        // Not ticked on a reload either, as the core starts with it clear.
        return "<label class=\"wahl\"" + platz + "><input" + id +
               " type=\"checkbox\" autocomplete=\"off\"" + fokus + "><span>" + text +
               "</span></label>";
    }
    return "";
}

void DruckeFenster() {
    std::printf("<h1 id=\"ueberschrift\" class=\"nur-vorgelesen\">%s</h1>\n",
                Html(form::kCaption).c_str());
    // Until the core has the window (its labels show the layout's texts, not yet a task), the
    // page's script after it keeps input from its controls; not inert, as an inert control could
    // not hold the focus the page opens with.
    std::printf("<div id=\"fenster\" style=\"width: %s; height: %s\">\n",
                Px(form::kClientBreite).c_str(), Px(form::kClientHoehe).c_str());
    for (const form::Steuerelement& s : form::kSteuerelemente) {
        std::printf("%s\n", Element(s).c_str());
    }
    std::printf("</div>\n");
    // The boxes' frame, titled as the window and with its one button, which dialoge.js fills
    // with a box's text.
    std::printf("<template id=\"kasten\"><dialog class=\"kasten\"><div class=\"titel\">%s</div>"
                "<div class=\"koerper\" aria-live=\"assertive\"><p class=\"text\"></p></div>"
                "<div class=\"knoepfe\"><button type=\"button\">%s</button></div></dialog>"
                "</template>\n",
                Html(form::kTitel).c_str(), Html(texte::kOk).c_str());
}

void DruckeBilder() {
    std::string liste;
    for (const std::int32_t grad : kWendungen) {
        for (const char* richtung : {"rechts", "links"}) {
            // Plain ASCII names: quoted as they are.
            liste += (liste.empty() ? "" : ", ") + ("'" + KursbildDatei(grad, richtung) + "'");
        }
    }
    std::printf("[%s]\n", liste.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view was = argc == 2 ? argv[1] : "";
    if (was == "titel") {
        std::printf("%s\n", Html(form::kCaption).c_str());
    } else if (was == "fenster") {
        DruckeFenster();
    } else if (was == "bilder") {
        DruckeBilder();
    } else {
        std::fprintf(stderr, "usage: fensterhtml titel|fenster|bilder\n");
        return 2;
    }
    return 0;
}
