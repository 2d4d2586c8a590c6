/*
 * Copies fixed lists of band upper edges, band colours, object names and object temperatures into
 * the window state. Band edges, band colours and names go to slots starting at 1, while
 * temperatures go to slots starting at 0, as TevraState.h declares.
 */
#include "model/TevraState.h"

namespace tevra {

void TevraState::FillTables()
{
    static const double edges[kBands] = {7, 200, 316, 380, 450, 490, 560, 590, 630, 760, 2500, 10000, 100000};
    static const Rgb colours[kBands] = {
        {200, 200, 200}, {160, 190, 255}, {190, 190, 255}, {220, 190, 255}, {139, 0, 255},
        {0, 0, 255},     {0, 255, 0},     {255, 255, 0},   {255, 127, 0},   {255, 0, 0},
        {255, 200, 220}, {255, 200, 160}, {255, 200, 100}};
    static const char *names[kObjects] = {"Sun", "Light Bulb", "Hot Oven", "Boiling Water", "Human", "Ice Cube"};
    static const double temperatures[kObjects] = {5700, 3045, 705, 373, 310, 273};

    // Slot k takes list entry k − 1, so slot 0 is never written.
    for (int k = 1; k <= kBands; ++k)
        SpectrumF[k] = edges[k - 1];
    for (int k = 1; k <= kBands; ++k)
        cSpectrumF[k] = colours[k - 1];
    for (int k = 1; k <= kObjects; ++k)
        CommonObject[k] = names[k - 1];
    for (int i = 0; i < kObjects; ++i)
        Tcommon[i] = temperatures[i];
}

} // namespace tevra
