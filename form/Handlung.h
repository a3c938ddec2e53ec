#pragma once

// A handler that may wait for a box. On a desktop a box runs its own event loop and is closed
// before it returns, so the handler runs to its end in the call that starts it, as any function
// does. In the browser nothing may block: the box returns open, the handler is suspended at
// `co_await` and resumed once the box is closed, by whoever keeps its handle (Kasten).
//
// A Handlung starts at once. Whatever error ends it is kept, not thrown into the caller or the
// resumer: Ende() throws it where the handler ended in the call (a desktop), and whoever resumes
// a suspended one asks for it (Fortsetzen).

#include "form/Koroutine.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace wendaro::form {

// Not to be dropped: a Handlung that ended in an error holds it until Ende() is asked.
class [[nodiscard]] Handlung {
public:
    struct promise_type;
    using Griff = koroutine::coroutine_handle<promise_type>;

    struct promise_type {
        std::exception_ptr fehler;
        // The Handlung was let go while suspended: the frame is its resumer's to destroy.
        bool losgelassen = false;

        Handlung get_return_object() { return Handlung(Griff::from_promise(*this)); }
        koroutine::suspend_never initial_suspend() noexcept { return {}; }
        // Kept after its end, so that its error can be asked for.
        koroutine::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { fehler = std::current_exception(); }
    };

    // A handler that had nothing to wait for, ended without an error.
    Handlung() = default;
    Handlung(Handlung&& andere) noexcept : griff_(std::exchange(andere.griff_, {})) {}
    Handlung& operator=(Handlung andere) noexcept {
        std::swap(griff_, andere.griff_);
        return *this;
    }
    // A handler that still waits is not ended by this: it is let go to its resumer.
    ~Handlung() { Loslassen(); }

    bool Fertig() const noexcept { return !griff_ || griff_.done(); }

    // The handler has ended: throws the error that ended it, if any.
    void Ende() {
        if (!Fertig()) {
            // A box returned open where the front end's boxes must return closed.
            throw std::logic_error("Handlung: wartet noch");
        }
        if (griff_ && griff_.promise().fehler) {
            std::rethrow_exception(griff_.promise().fehler);
        }
    }

    // Lets a waiting handler go; whoever resumes it (Fortsetzen) destroys it at its end.
    void Loslassen() noexcept {
        if (!griff_) {
            return;
        }
        if (griff_.done()) {
            griff_.destroy();
        } else {
            griff_.promise().losgelassen = true;
        }
        griff_ = {};
    }

    // Resumes a handler suspended at a box. Once it has ended and been let go, its frame goes,
    // and the error that ended it is thrown here.
    static void Fortsetzen(Griff griff) {
        griff.resume();
        if (!griff.done() || !griff.promise().losgelassen) {
            return; // waits at another box, or its Handlung still holds it
        }
        const std::exception_ptr fehler = griff.promise().fehler;
        griff.destroy();
        if (fehler) {
            std::rethrow_exception(fehler);
        }
    }

private:
    explicit Handlung(Griff griff) : griff_(griff) {}

    Griff griff_;
};

// What a handler awaits of a box (Oberflaeche::ZeigeKasten). A desktop's box is closed when it
// returns: the wait is over at once. An open box of the browser keeps the handler's handle in
// `ablage` and resumes it (Handlung::Fortsetzen) once it is closed.
class Kasten {
public:
    Kasten() = default;
    explicit Kasten(Handlung::Griff& ablage) : ablage_(&ablage) {}

    bool await_ready() const noexcept { return ablage_ == nullptr; }
    void await_suspend(Handlung::Griff griff) const noexcept { *ablage_ = griff; }
    void await_resume() const noexcept {}

private:
    Handlung::Griff* ablage_ = nullptr;
};

} // namespace wendaro::form
