// The Explore tab's guide: its introduction, seven challenges and big ideas. Every number an answer
// states is one the tab shows for that temperature.
#include "guide/GuideText.h"

namespace tevra {

// Returns the Explore tab's table: one challenge set, so SetOf finds it only at experiment 0, and
// the tab's big-idea paragraphs. The set keeps numberedRows and labelInHeading at their defaults,
// so challenge k shows as popup row "k) label" and its answer heading reads "Answer k) label:
// question". Two challenges share the label "Power Spectrum", and only the row numbers 4 and 5
// tell them apart. The introduction has no key-terms line because ChallengeIntro appends one.
const GuideTab &ExploreGuide()
{
    // Built once, on the first call, as a function-local static. The braces fill GuideTab in
    // order: a sets vector holding one ChallengeSet of introduction and challenges, then bigIdeas.
    // The answers' figures follow the rules they state: 2,897,769 / 5000 = 579.55, shown as 579.6
    // nm, and / 5100 = 568.19 and / 5200 = 557.26, so the steps shrink from 11.4 to 10.9 nm. 5.67
    // × 10^-8 × 6000^4 = 7.35 × 10^7 and × 7000^4 = 1.36 × 10^8, a step of 6.3 × 10^7 W/m², where
    // the rounded 7.3E7 and 1.4E8 would give 6.7 × 10^7.
    static const GuideTab tab{
        {{QStringLiteral("Explore the blackbody radiation emitted from objects with different temperatures, from the "
                         "range of of wavelengths, peak wavelength, total energy, and distribution of wavelengths."),
          {
              {QStringLiteral("Peak Wavelength"),
               QStringLiteral("What is the peak wavelength emitted by an object at 5000 K and at 5100 K? By how many "
                              "nanometres did it change? A nanometre (nm) is one billionth of a metre. How does this "
                              "compare with the change in peak wavelength between 5100 K and 5200 K?"),
               {QStringLiteral("At 5000 K the peak wavelength is 579.6 nm, and at 5100 K it is 568.2 nm: a decrease "
                               "of 11.4 nm over 100 K. At 5200 K it is 557.3 nm, a decrease of 10.9 nm from 5100 K. "
                               "So the peak wavelength decreases at a slower rate as the temperature increases."),
                QStringLiteral("Carry on and you find the rule: peak wavelength (nm) = 2,897,769 / T, with T in K. "
                               "That is about 2,900,000 / T.")}},
              {QStringLiteral("Total Energy"),
               QStringLiteral("What is the total energy emitted by an object at 5000 K? And by an object at 6000 K? "
                              "How does the difference compare with the difference between objects at 6000 K and "
                              "7000 K? Is this a trend like the one for the peak wavelength?"),
               {QStringLiteral("An object at 5000 K emits 3.5 × 10^7 W/m² and one at 6000 K emits 7.3 × 10^7 W/m², "
                               "an increase of 3.8 × 10^7 W/m². From 6000 K to 7000 K the increase is 6.3 × 10^7 "
                               "W/m² (worked out before rounding: the Details box shows 7.3E7 and 1.4E8)."),
                QStringLiteral("Carry on and you find the rule: total energy (W/m²) = 5.67 × 10^-8 × T^4, with T "
                               "in K.")}},
              {QStringLiteral("Energy Per Wavelength"),
               QStringLiteral("How much energy is emitted at a wavelength of 1000 nm by objects at 5000 K, 6000 K "
                              "and 7000 K? How does it change with every step of 1000 K?"),
               {QStringLiteral("On the logarithmic scale 1000 nm is marked 1E3 nm. At 1000 nm an object at 5000 K "
                               "emits 2.2 × 10^4 W/m² per nm, and one at 6000 K emits 3.7 × 10^4 W/m² per nm, an "
                               "increase of 1.5 × 10^4 W/m² per nm. From 6000 K to 7000 K it increases by 1.8 × "
                               "10^4 W/m² per nm."),
                QStringLiteral("Carry on and you find that the energy emitted at one wavelength increases "
                               "exponentially as the temperature increases.")}},
              {QStringLiteral("Power Spectrum"),
               QStringLiteral("What percentage of the radiation is ultraviolet (UV) for objects at 5000 K, 6000 K "
                              "and 7000 K? How does it change with every step of 1000 K?"),
               {QStringLiteral("The UV share rises from 5% at 5000 K to 12% at 6000 K and 20% at 7000 K. Carry on and "
                               "you find that it rises at an increasing rate as the temperature increases.")}},
              {QStringLiteral("Power Spectrum"),
               QStringLiteral("How much of the blackbody radiation of an incandescent light bulb is visible light? "
                              "Such a bulb uses a wire inside the glass bulb to heat the gases to very high "
                              "temperatures."),
               {QStringLiteral("An incandescent light bulb at 3045 K gives only 12% of its radiation as visible "
                               "light; the other 88% is at wavelengths that we cannot see. That is why newer "
                               "lighting technologies are far more energy-efficient than lighting by thermal "
                               "radiation.")}},
              {QStringLiteral("Humans"),
               QStringLiteral("Does a human emit visible light? What peak wavelength does a human emit?"),
               {QStringLiteral("No. A human is far too cool to emit visible light and does not even emit near "
                               "infrared.")}},
              {QStringLiteral("Ice Cube"),
               QStringLiteral("Does an ice cube release energy to its surrounding?"),
               {QStringLiteral("Yes. An ice cube feels cold, but it is above absolute zero, so it emits thermal "
                               "radiation, which may interact with its surroundings.")}},
          }}},
        {
            QStringLiteral("Thermal radiation is the broad spectrum (range of wavelengths) of electromagnetic energy "
                           "that every object above absolute zero (0 K or -273.15 ºC) gives off."),
            QStringLiteral("Blackbody radiation is the thermal radiation of a perfect emitter. Perfect emitters do "
                           "not occur in nature, but blackbody radiation is the upper limit of what an object at "
                           "that temperature could emit."),
            QStringLiteral("A hotter object emits more energy in total."),
            QStringLiteral("A hotter object has its peak radiation at a shorter wavelength."),
            QStringLiteral("A hotter object emits more energy at every wavelength. Non-contact thermal infrared "
                           "thermometers rely on this: they measure the intensity at one wavelength, which goes up "
                           "with the object's temperature."),
            QStringLiteral("Emitting (giving off) a photon lowers an object's energy level."),
            QStringLiteral("Absorbing (capturing) a photon raises an object's energy."),
            QStringLiteral("A photon reflected off an object's surface leaves the object's energy unchanged."),
            QStringLiteral("A photon transmitted through an object leaves the material's energy unchanged."),
        }};
    // The reference stays valid for the rest of the program, so callers such as SetOf may keep
    // pointers into the set and its challenges.
    return tab;
}

} // namespace tevra
