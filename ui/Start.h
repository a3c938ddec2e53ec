#pragma once

// The program's start-up and end, shared by the program and its benchmarks.

#include <memory>

namespace wendaro {

class TForm1;
class Uebung;

// Builds Form1, still hidden, with its first task posed by the engine given.
std::unique_ptr<TForm1> ErzeugeForm1(Uebung& uebung);

// Shows Form1 at its designed place with the focus in the answer field.
void ZeigeForm1(TForm1& form);

// The whole program: Qt's platform chosen, the engine with the system's clock and generator for
// the whole run, and its window. Returns the exit code.
int WendaroMain(int argc, char** argv);

} // namespace wendaro
