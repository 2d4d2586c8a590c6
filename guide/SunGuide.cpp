// The Past/Future Sun tab's guide: its introduction, six challenges and big ideas. Every number an
// answer states is one the tab shows (or the product of two it shows) at 4.5 b.y. ago, today and
// 4.5 b.y. ahead.
#include "guide/GuideText.h"

namespace tevra {

// Returns the Past/Future Sun tab's table: one challenge set, found by SetOf only at experiment 0,
// plus seven big-idea paragraphs. The defaults give numbered popup rows, "1) Peak Wavelength" to
// "6) Future Sun", and answer headings that carry the label. Challenges 1 and 5 both state the
// warming from 5338 K to 5700 K, so changing either temperature means changing both answers and
// the peak wavelengths that follow from them.
const GuideTab &SunGuide()
{
    // Built once, on the first call, as a function-local static. The figures follow the Explore
    // tab's rules: 2,897,769 / 5338 = 542.9 and / 5700 = 508.4 nm; 5.67 × 10^-8 × 5338^4 = 4.60 ×
    // 10^7 and × 5700^4 = 5.99 × 10^7 W/m², and 4.60 / 5.99 = 0.77, the "77% as bright". Visible
    // light is 0.4199 × 4.6 × 10^7 = 1.93 × 10^7 and 0.4432 × 6.0 × 10^7 = 2.66 × 10^7, shown as
    // 1.9 and 2.7 × 10^7.
    static const GuideTab tab{
        {{QStringLiteral("Our Sun has been getting brighter since it formed, and will continue to do so for billions "
                         "of years more, but at an increasing rate. Consider how these changes have impacted and "
                         "will impact Earth since the Sun's radiation drives most Earth's surface processes."),
          {
              {QStringLiteral("Peak Wavelength"),
               QStringLiteral("How has the peak wavelength emitted by the Sun changed from 4.5 billion years ago to "
                              "today?"),
               {QStringLiteral("Since it formed 4.5 billion years ago the Sun has warmed from 5338 K to 5700 K, and "
                               "its peak wavelength has decreased from 543 nm (yellowish green) to 508 nm "
                               "(blue-green, or cyan).")}},
              {QStringLiteral("Total Energy"),
               QStringLiteral("How has the total energy emitted by the Sun changed from 4.5 billion years ago to "
                              "today? Why has the Earth not overheated with these changes?"),
               {QStringLiteral("The Sun's radiation has increased from 4.6 × 10^7 to 6.0 × 10^7 W/m², so 4.5 "
                               "billion years ago the Sun was 23% dimmer (77% as bright as at present). Earth has "
                               "not overheated because land plants, once they evolved, helped make Earth more "
                               "reflective, and marine and land plants, each since they evolved, removed greenhouse "
                               "gases from the atmosphere.")}},
              {QStringLiteral("UV"),
               QStringLiteral("How has the percentage of UV emitted by the Sun changed from 4.5 billion years ago "
                              "to today? How does this affect Earth?"),
               {QStringLiteral("Over the past 4.5 billion years the UV share of the Sun's radiation has increased "
                               "from 7% to 9%."),
                QStringLiteral("In more detail, because UV affects the stratosphere and life on Earth: UV-C "
                               "increased from 0.07% to 0.13% and UV-B from 2.66% to 3.82%. Multiplied by the total "
                               "radiation at each time (worked out from the unrounded shares and totals), UV-C "
                               "increased from about 31,000 to 78,000 W/m² (more than doubled) and UV-B from about "
                               "1,224,000 to 2,285,000 W/m² (almost doubled)."),
                QStringLiteral("UV-C creates the stratosphere: it breaks diatomic oxygen apart, which leads to "
                               "ozone, and ozone absorbs UV-B. More UV-C and UV-B make a warmer and lower "
                               "stratosphere, which caps the troposphere, the layer where the weather occurs.")}},
              {QStringLiteral("Visible Light"),
               QStringLiteral("How much visible light in total did the Sun emit 4.5 billion years ago, and how does "
                              "this compare with today? How does this affect Earth?"),
               {QStringLiteral("4.5 billion years ago the Sun emitted 41.99% of 4.6 × 10^7 W/m² as visible light, "
                               "which is 1.9 × 10^7 W/m². Today it emits 44.32% of 6.0 × 10^7 W/m², which is 2.7 × "
                               "10^7 W/m². Visible light may warm Earth's surface or drive photosynthesis. "
                               "Photosynthesis turns solar radiation, mostly red and blue visible light, into "
                               "chemical energy rather than thermal energy, and plants reflect most other "
                               "wavelengths, so plants help keep Earth cooler.")}},
              {QStringLiteral("Sun’s Temperature"),
               QStringLiteral("How has the temperature of the Sun changed over the past 4.5 billion years?"),
               {QStringLiteral("Since it formed roughly 4.5 billion years ago the Sun has warmed from 5338 K to "
                               "5700 K.")}},
              {QStringLiteral("Future Sun"),
               QStringLiteral("What will the Sun emit 4.5 billion years from now, and how much? How will this "
                              "affect Earth?"),
               {QStringLiteral("In 4.5 billion years the Sun will be 829 K warmer and will emit 72% more blackbody "
                               "radiation. Its peak wavelength will be 444 nm (violet), and it will emit about 2.9 "
                               "times as much UV as today: 15.73% of 1.03 × 10^8 W/m², against 9.47% of 5.99 × 10^7 "
                               "W/m² now (the Details box rounds these totals to 1E8 and 6E7). That much UV would be "
                               "deadly to life, and conditions on Earth will be deadly, harsh and hot.")}},
          }}},
        {
            QStringLiteral("The Sun changes over time. It grows roughly 10% brighter every billion years, and it "
                           "keeps doing so for a long while before it finally becomes a red giant and then "
                           "contracts to a white dwarf."),
            QStringLiteral("The Sun's thermal radiation is the main source of the energy behind Earth's surface "
                           "processes, so Earth's energy budget has changed over time too."),
            QStringLiteral("As the Sun's temperature changes, the split between UV, visible light and infrared "
                           "changes, and this affects Earth just as the total energy does. UV, above all UV-C, "
                           "created Earth's stratosphere once the air held free oxygen, but too much UV at a high "
                           "enough intensity can be lethal to many forms of life."),
            QStringLiteral("Visible light drives plant photosynthesis, which created the oxygen of the atmosphere "
                           "and keeps it up."),
            QStringLiteral("Near infrared (NIR), which humans cannot see, helps warm Earth's surface, as do the "
                           "visible light and UV that reach it."),
            QStringLiteral("As the Sun brightens, more UV, visible light and NIR will warm Earth's surface, which "
                           "will then emit more thermal infrared (far infrared, FIR). Greenhouse gases absorb it "
                           "and warm the atmosphere, until Earth is too hot for complex life."),
            QStringLiteral("How did Earth stay warm enough for life to evolve under the much dimmer young Sun? "
                           "Greenhouse gas concentrations were much higher then. The same concentrations today, "
                           "under the brighter Sun, would greatly stress life through higher temperatures."),
        }};
    // For the future Sun, 5700 + 829 = 6529 K gives 2,897,769 / 6529 = 443.8 nm and 5.67 × 10^-8 ×
    // 6529^4 = 1.03 × 10^8 W/m², 1.72 times today's 5.99 × 10^7. UV is then 0.1573 × 1.03 × 10^8 =
    // 1.62 × 10^7 against 0.0947 × 5.99 × 10^7 = 5.67 × 10^6, a ratio of 2.86, stated as 2.9. The
    // reference stays valid for the rest of the program.
    return tab;
}

} // namespace tevra
