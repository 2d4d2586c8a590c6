// The Overview tab's big ideas: what its photographs show, and the two challenges about them.
#include "guide/GuideText.h"

namespace tevra {

// Returns a tab with no challenge sets, so SetOf gives nullptr for every experiment row, and only
// big-idea paragraphs. The two challenge questions sit among those paragraphs, after "Challenges
// for the following images:", so they reach the screen only through BigIdeasText, which puts "Big
// Ideas" and a blank line before all the paragraphs joined by CR + CR. No answers to them appear
// in this table.
const GuideTab &OverviewGuide()
{
    // Built once, on the first call, as a function-local static; the leading {} is the empty sets
    // vector and the second brace list is bigIdeas, shown in this order.
    static const GuideTab tab{
        {},
        {
            QStringLiteral("What we see is visible light that reaches our eyes, emitted, reflected or transmitted "
                           "by objects. Light that is absorbed is not seen, so an object that reflects only the "
                           "blue of a rainbow of colours looks blue."),
            QStringLiteral("An object that is black in visible light absorbs all the colours of light that shine "
                           "on it."),
            QStringLiteral("Visible light is a small fraction of the electromagnetic spectrum. The photons that we "
                           "cannot see have no colours."),
            QStringLiteral("A photon is a massless packet of radiation energy, moved along by its magnetic and "
                           "electric fields: hence the name electromagnetic (EM) radiation."),
            QStringLiteral("Energy is the ability to move atoms and molecules. It comes in many forms: sound, "
                           "electromagnetic, thermal, chemical, electrical, kinetic, nuclear, gravitational and "
                           "mechanical energy."),
            QStringLiteral("Energy is conserved: it is only transformed from one form into others. When you clap, "
                           "kinetic energy turns into sound and heat."),
            QStringLiteral("The colour of visible light goes with the wavelength of its photons, which travel as a "
                           "wave. The wavelength, the distance between two peaks or two troughs that follow each "
                           "other, ranges from less than the size of an atom to hundreds of kilometres."),
            QStringLiteral("Near infrared (NIR) lies just beyond visible red. The photograph shows how a typical "
                           "landscape reflects it. On solid objects, darker means more absorbent and lighter means "
                           "more reflective. In the atmosphere, darker means that the NIR passes straight through "
                           "the gas, and lighter that gases and suspended particles reflect or scatter it."),
            QStringLiteral("Challenges for the following images:"),
            QStringLiteral("What color(s) of light are being reflected and absorbed by leaves?"),
            QStringLiteral("What color(s) of light are being scattered most by the gases and suspended solids in "
                           "the sky?"),
        }};
    // The returned reference stays valid for the rest of the program.
    return tab;
}

} // namespace tevra
