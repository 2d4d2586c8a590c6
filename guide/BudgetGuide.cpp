// The Radiation Budgets tab's guide: the night/day set and the black-fabric set of challenges, and
// the tab's big ideas, the same for both experiments.
#include "guide/GuideText.h"

#include "platform/StyledText.h"

namespace tevra {

namespace {

// Builds the night/day set anew on each call: an introduction, six challenges, then two positional
// flags. Each challenge is a short name, a question and a list of answer paragraphs. The list may
// hold one entry, as Coldest does, or several, as Range holds four. BudgetGuide calls this once,
// so these strings are built only when the tab's guide is first requested.
ChallengeSet NightDaySet()
{
    // The introduction is joined with + at run time because CR sits between its pieces. The two
    // trailing bools are matched to ChallengeSet's fields by position, so reordering those fields
    // would swap their meaning here without a compile error. Figures in the answers, such as 71%,
    // 6 months and 12 hours, are fixed text.
    return {
        // Two paragraphs joined by a single line break; the first ends with the note that the model has
        // no air, and the second is two pieces that leave two spaces between "useful" and "to".
        QStringLiteral("Diurnal heating is affected by the angle of the Sun above the horizon, how long it is above "
                       "the horizon, and the properties of the Earth's surface. This is a simplified model - other "
                       "forms of heat transfer are not considered (conduction,  convection, and latent heat) and "
                       "the location is the Equator during an equinox.")
            + QStringLiteral(" Unlike the real Earth, the model has no air above the surface, so no greenhouse gases "
                             "send radiation back to it.")
            + CR + QStringLiteral("The black fabric experiments are useful ")
            + QStringLiteral(" to relate to diurnal heating cycles."),
        {
            {QStringLiteral("Coldest"), QStringLiteral("When is the coldest time of day? Why?"),
             {QStringLiteral("Without clouds to return far infrared at night, the coldest time is around sunrise. "
                             "The surface radiates energy all night long, and greenhouse gases send only some of "
                             "that radiation back.")}},
            {QStringLiteral("Warmest"),
             QStringLiteral("When is the warmest time of day? Is it as straightforward as the reasoning for the "
                            "coldest time?"),
             {QStringLiteral("Absorbent surfaces with a low specific heat are warmest near local noon. Reflective "
                             "surfaces, or surfaces with a high specific heat, are warmest hours later and reach a "
                             "lower maximum."),
              QStringLiteral("In every case the maximum comes after noon, at the moment when the rates of absorbed "
                             "and emitted radiation are equal.")}},
            {QStringLiteral("Range"),
             QStringLiteral("What affects the range of diurnal heating (maximum - minimum temperature)?"),
             {QStringLiteral("The Sun's angle: the radiation is most concentrated when the Sun is straight "
                             "overhead, at the zenith."),
              QStringLiteral("The hours the Sun is above the horizon: the Poles have 6 months of darkness and 6 "
                             "months of light, while the Equator always has 12 hours of daylight."),
              QStringLiteral("Albedo: a reflective surface absorbs less of the radiation that reaches it."),
              QStringLiteral("Specific heat: the radiation needed to raise the surface's temperature by 1 K. Water "
                             "heats up little, because its specific heat is the second highest of all natural "
                             "liquids and solids.")}},
            {QStringLiteral("Seasons"),
             QStringLiteral("Water damps the change of temperature from day to night. How does water affect "
                            "Earth's seasons? Remember that 71% of Earth's surface is covered with water."),
             {QStringLiteral("Water damps the change from season to season just as it damps the change from day "
                             "to night, and it delays the warmest time until after the summer solstice (June 21 "
                             "in the Northern Hemisphere, Dec 21 in the Southern Hemisphere). The warmest week of "
                             "a northern city falls at the end of July.")}},
            {QStringLiteral("Diurnal Heating"),
             QStringLiteral("Why do temperatures not stay constant during the day? Could they? Explore the "
                            "Corvantis software first to answer this question completely."),
             {QStringLiteral("Near the Poles the Sun's angle stays the same all day, so a day of constant "
                             "temperature is possible there. Elsewhere the Sun's changing angle keeps the "
                             "temperature changing in daylight, and at night it mostly falls.")}},
            {QStringLiteral("Poles"),
             QStringLiteral("The Poles receive the greatest daily total of radiation from the Sun. Why do they not "
                            "have the warmest temperatures on Earth?"),
             {QStringLiteral("Reflective snow and ice keep the polar regions cold despite the high radiation. "
                             "Absorbing surfaces in their place would warm them considerably.")}},
        },
        false,
        true};
}

// Built the same way as the night/day set, with a two-paragraph introduction and five challenges.
// Its flags are false, false, so it differs from the night/day set only in the second flag.
ChallengeSet FabricSet()
{
    // CR + CR leaves an empty line between the opening question and the experiment's description,
    // where the night/day introduction uses a single CR. The quoted Overview menu item names are
    // plain literals, and nothing ties them to the menu, so renaming those items needs this text
    // changed by hand. The same holds for 3045 K, 72%, 88% and 43%, which are not read from the
    // Explore tab's spectra. In Reflectance the answers run #1, #3, #2 (most, least, moderate), so
    // each fabric letter must stay with its number, not its position.
    return {
        QStringLiteral("Black fabrics absorb visible light, but what happens in other parts of the "
                       "electromagnetic spectrum?")
            + CR + CR
            + QStringLiteral("In this experiment three different black fabrics lay under a 100-watt light bulb, "
                             "and the surface temperature of each fabric was measured for 10 minutes: the first 5 "
                             "minutes with the light on, the rest with it off. Photographs of the fabrics in "
                             "visible light and in near infrared are on the Overview tab: choose \"Black Fabrics "
                             "Experiment in Visible Light\" or \"Black Fabrics Experiment in Near Infrared\" in its "
                             "popup menu."),
        {
            {QStringLiteral("Range"),
             QStringLiteral("What accounts for the ranges of temperature for black fabrics under an intense light "
                            "bulb?"),
             {QStringLiteral("Each fabric's albedo for the bulb's spectrum. An incandescent bulb at 3045 K emits "
                             "about 72% of its radiation in the near infrared (88% in the infrared overall), as the "
                             "Explore tab shows. So #1 absorbs the most near infrared (NIR), and #3 reflects the "
                             "most."),
              QStringLiteral("The same matters for clothing: about 43% of the Sun's radiation is near infrared.")}},
            {QStringLiteral("Reflectance"),
             QStringLiteral("Look at the photographs of the three black fabrics in visible light and in near "
                            "infrared (choose them in the Overview tab's popup menu). Which fabric is #1, which is "
                            "#2 and which is #3?"),
             {QStringLiteral("#1 heated the most, so it absorbs the most NIR, the band in which the bulb emits "
                             "most, as the Explore tab shows. It is fabric A in the photographs."),
              QStringLiteral("#3 changed the least. It is fabric B."),
              QStringLiteral("#2 changed a moderate amount. It is fabric C.")}},
            {QStringLiteral("Balance"),
             QStringLiteral("For all three samples, the fabric temperatures stop changing a few minutes after the "
                            "light is turned on or off. Why?"),
             {QStringLiteral("The temperature settles when the rate of absorbed radiation (NIR and visible light) "
                             "equals the rate of emitted radiation (far infrared).")}},
            {QStringLiteral("Rates"),
             QStringLiteral("Why did Fabric #1 heat up and cool down so quickly compared to the other fabrics?"),
             {QStringLiteral("Light on: #1 absorbs nearly all the NIR, and all three fabrics start at the same "
                             "temperature, so #1 has the largest surplus and its temperature rises fastest."),
              QStringLiteral("Light off: the hottest fabric emits the most, so #1 has the largest deficit and "
                             "cools fastest.")}},
            {QStringLiteral("Comparison"),
             QStringLiteral("Why do daytime surface conditions not reach a long-term balance like the black "
                            "fabrics did?"),
             {QStringLiteral("The Sun's angle changes almost all the time (least around local noon), unlike a bulb "
                             "that stays in one place, is switched on for 5 minutes and then switched off.")}},
        },
        false,
        false};
}

} // namespace

// Returns the tab's guide, built on the first call into a function-local static. C++ runs that
// initialisation exactly once, even with concurrent callers, and every later call returns the same
// object. The reference stays valid until the program ends, so callers may keep it instead of
// calling again.
const GuideTab &BudgetGuide()
{
    // The first member lists the sets in order: night/day first, then fabric. The big ideas sit in
    // a separate list beside the sets rather than inside either one, which is why both experiments
    // share them. Each idea is one string, so adding or removing an idea touches only this list.
    static const GuideTab tab{
        {NightDaySet(), FabricSet()},
        {
            QStringLiteral("Albedo is total reflectance, and it depends on the spectrum of the radiation reaching "
                           "the surface. The albedos of the night/day surfaces are those for the present Sun's "
                           "radiation."),
            QStringLiteral("A surface with a high albedo (close to 1) reflects most radiation, and its energy "
                           "changes little. One with a low albedo absorbs it, turning it into chemical energy (in "
                           "plants) or heat."),
            QStringLiteral("Heat and temperature are different. The specific heat sets how much the temperature "
                           "changes for a given change of energy per unit of mass."),
            QStringLiteral("Water has the second highest specific heat of all common solids and liquids."),
            QStringLiteral("Location and time of year set the amount and timing of sunlight (explore them with the "
                           "Corvantis software and its article). The Sun's angle and the hours of daylight set the "
                           "daily radiation; albedo and specific heat set how much of it becomes a change of "
                           "temperature."),
            QStringLiteral("The radiation budget compares the rate of radiation absorbed with the rate emitted."),
            QStringLiteral("A surplus adds energy, which becomes heat unless it drives photosynthesis. The "
                           "material warms quickly or slowly according to its specific heat."),
            QStringLiteral("When the rates balance, the temperature stays constant."),
            QStringLiteral("A deficit lowers the energy, and the object most likely cools."),
        }};
    // Returning a const reference avoids copying every set, challenge and string on each call, and
    // keeps callers from editing the shared guide.
    return tab;
}

} // namespace tevra
