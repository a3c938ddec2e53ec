// Its own program, so nothing has touched the engine before it looks.
#include "Aufgabe.h"

#include <gtest/gtest.h>

TEST(ZustandTest, VorDerErstenAufgabeLeer) {
    const auto& z = wendaro::Zustand;
    EXPECT_EQ(z.AktKurs, 0);
    EXPECT_EQ(z.AktKursText, "");
    EXPECT_EQ(z.Veraenderung, 0);
    EXPECT_EQ(z.RichtungZufall, 0);
    EXPECT_EQ(z.Richtung, "");
    EXPECT_EQ(z.Antwort, 0);
    EXPECT_EQ(z.StartZeit, 0u);
    EXPECT_EQ(z.StopZeit, 0u);
}
