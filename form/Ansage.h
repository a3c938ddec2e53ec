#pragma once

// When a screen reader hears of a new task, for the front ends whose screen readers speak a
// control's description only as it gains the focus (Orca, and those of the browser). The answer
// field names the task on show in its description. A task posed while the window holds the focus
// ("Neue Aufgabe") is announced at once. One posed as a box closes (the next task after a
// verdict) is announced once the focus is back from the box; should it come back to the field,
// the field keeps its description to itself until it loses the focus, or the task would be said
// twice. A task posed while neither holds (the first, before the window shows) is not announced:
// the field says it as it takes the focus. The front end does the announcing and the keeping with
// its toolkit.

#include <cstddef>
#include <optional>

namespace wendaro::form {

class Ansage {
public:
    // None of the window's controls.
    static constexpr std::size_t kKeines = static_cast<std::size_t>(-1);

    // What the front end does now.
    struct Schritt {
        // Announce the task.
        bool sagen = false;
        // The focus has just come back from a box: a toolkit that tells of the focus only after
        // this says the task after that.
        bool nachKasten = false;
        // This control keeps its description to itself until it loses the focus.
        std::size_t zurueckhalten = kKeines;

        friend bool operator==(const Schritt&, const Schritt&) = default;
    };

    // A new task is on show; control `feld` names it in its description. `hoerbar`: the window is
    // active with the focus in it, so that a screen reader hears an announcement now.
    Schritt NeueAufgabe(std::size_t feld, bool hoerbar);

    // A box closed and the focus goes back to `kontrolle` (kKeines: to none of the controls). It
    // has it already (`schonDa`): the front end calls RundeVorbei once its event loop's turn is
    // over. Or it gets it once its window is active again: the front end calls FokusZurueck then.
    void KastenZu(std::size_t kontrolle, bool schonDa);
    void RundeVorbei();
    Schritt FokusZurueck();

private:
    Schritt nachKasten(std::size_t kontrolle) const;

    std::size_t feld_ = kKeines;
    unsigned aufgaben_ = 0;
    // The control the focus came back to in this turn.
    std::optional<std::size_t> zurueck_;
    // The control the focus is awaited on, and the tasks so far when the box closed.
    std::optional<std::size_t> erwartet_;
    unsigned aufgabenVorher_ = 0;
};

} // namespace wendaro::form
