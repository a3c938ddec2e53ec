#pragma once

// The one error of the engine: an answer text that is no integer.

#include "base/Fehler.h"

namespace wendaro {

// A text that is no integer in the accepted form.
class EConvertError : public Fehler {
    using Fehler::Fehler;
};

} // namespace wendaro
