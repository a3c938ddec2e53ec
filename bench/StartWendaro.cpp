// The program itself, started through its own entry, with the first-frame report attached.

#include "bench/ErsterFrame.h"

#include "ui/Start.h"

int main(int argc, char** argv) {
    wendaro::bench::BeobachteErstenFrame();
    return wendaro::WendaroMain(argc, argv);
}
