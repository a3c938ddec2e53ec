#include "ui/Start.h"

int main(int argc, char** argv) {
    return wendaro::WendaroMain(argc, argv);
}
