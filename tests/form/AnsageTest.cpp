// When a new task is announced to a screen reader: at once, after a box once the focus is back,
// or not at all, and when the field keeps its description to itself.

#include "form/Ansage.h"
#include "form/Layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace wendaro::form {
namespace {

using Schritt = Ansage::Schritt;

constexpr std::size_t kFeld = id::EndkursEdit;
constexpr std::size_t kKnopf = id::GoButton;
constexpr std::size_t kKeines = Ansage::kKeines;

// One event of the front end, with what the core answers to it where it answers.
struct Vorgang {
    enum Was { NeueAufgabe, KastenZu, RundeVorbei, FokusZurueck } was;
    bool hoerbarOderSchonDa = false;
    std::size_t kontrolle = kKeines;
    Schritt erwartet{};
};

Vorgang Neu(bool hoerbar, Schritt erwartet) {
    return {Vorgang::NeueAufgabe, hoerbar, kKeines, erwartet};
}
Vorgang Zu(std::size_t kontrolle, bool schonDa) {
    return {Vorgang::KastenZu, schonDa, kontrolle, {}};
}
Vorgang Runde() {
    return {Vorgang::RundeVorbei};
}
Vorgang Fokus(Schritt erwartet) {
    return {Vorgang::FokusZurueck, false, kKeines, erwartet};
}

constexpr Schritt kNichts{};
constexpr Schritt kSofort{true, false, kKeines};
constexpr Schritt kNachKasten{true, true, kKeines};
constexpr Schritt kNachKastenImFeld{true, true, kFeld};

struct AnsageFall {
    const char* name;
    std::vector<Vorgang> verlauf;
};

class AnsageTest : public ::testing::TestWithParam<AnsageFall> {};

TEST_P(AnsageTest, EinmalUndZurRechtenZeit) {
    Ansage ansage;
    int nr = 0;
    for (const Vorgang& v : GetParam().verlauf) {
        ++nr;
        switch (v.was) {
        case Vorgang::NeueAufgabe:
            EXPECT_EQ(ansage.NeueAufgabe(kFeld, v.hoerbarOderSchonDa), v.erwartet) << "step " << nr;
            break;
        case Vorgang::KastenZu:
            ansage.KastenZu(v.kontrolle, v.hoerbarOderSchonDa);
            break;
        case Vorgang::RundeVorbei:
            ansage.RundeVorbei();
            break;
        case Vorgang::FokusZurueck:
            EXPECT_EQ(ansage.FokusZurueck(), v.erwartet) << "step " << nr;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verlaeufe, AnsageTest,
    ::testing::Values(
        // Before the window shows: the field says it as it takes the focus.
        AnsageFall{"ErsteAufgabe", {Neu(false, kNichts)}},
        // "Neue Aufgabe": at once, the field keeps its description.
        AnsageFall{"NeueAufgabe", {Neu(true, kSofort), Neu(true, kSofort)}},
        // The verdict box closed with the focus already back in the field: said once, and the
        // field keeps the task to itself; the task after that is plain news again.
        AnsageFall{"NachDemUrteilImFeld",
                   {Zu(kFeld, true), Neu(true, kNachKastenImFeld), Neu(true, kSofort)}},
        // Back on a button, which does not name the task: said, nothing kept back.
        AnsageFall{"NachDemUrteilAufDemKnopf", {Zu(kKnopf, true), Neu(true, kNachKasten)}},
        // An error box at start closes before any new task; its turn ends.
        AnsageFall{"KastenOhneNeueAufgabe",
                   {Neu(false, kNichts), Zu(kFeld, true), Runde(), Neu(true, kSofort)}},
        // The focus comes back only once the window is active again: the task posed meanwhile
        // is said then, once.
        AnsageFall{
            "FokusKommtSpaeter",
            {Zu(kFeld, false), Neu(false, kNichts), Fokus(kNachKastenImFeld), Fokus(kNichts)}},
        AnsageFall{"FokusKommtSpaeterAufDenKnopf",
                   {Zu(kKnopf, false), Neu(false, kNichts), Fokus(kNachKasten)}},
        // No new task while the box was open: nothing to say.
        AnsageFall{"FokusOhneNeueAufgabe", {Zu(kFeld, false), Fokus(kNichts)}},
        AnsageFall{"FokusOhneKasten", {Neu(true, kSofort), Fokus(kNichts)}},
        // A later box replaces the control awaited.
        AnsageFall{
            "ZweiterKasten",
            {Zu(kKnopf, false), Zu(kFeld, false), Neu(false, kNichts), Fokus(kNachKastenImFeld)}}),
    [](const ::testing::TestParamInfo<AnsageFall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace wendaro::form
