#pragma once
// The guide's row-0 texts as the learner must read them, written out here character for character
// (typos and double spaces included) so that a test can hold the program's tables to them. CR is
// the guide's line break.

#include <QString>

namespace tevra::test {

inline const QString kKeyTermsLine = QStringLiteral("Key terms are in the Key Terms Menu.");

inline const QString kExploreRow0 = QStringLiteral(
    "Explore the blackbody radiation emitted from objects with different temperatures, from the range of of "
    "wavelengths, peak wavelength, total energy, and distribution of wavelengths.\r\r"
    "Key terms are in the Key Terms Menu.");

inline const QString kSunRow0 = QStringLiteral(
    "Our Sun has been getting brighter since it formed, and will continue to do so for billions of years more, but "
    "at an increasing rate. Consider how these changes have impacted and will impact Earth since the Sun's "
    "radiation drives most Earth's surface processes.\r\r"
    "Key terms are in the Key Terms Menu.");

// The sentence that says the budget model has no air, at the end of the night/day text's first
// paragraph.
inline const QString kNoAirSentence =
    QStringLiteral("Unlike the real Earth, the model has no air above the surface, so no greenhouse gases send "
                   "radiation back to it.");

inline const QString kNightDayRow0 = QStringLiteral(
    "Diurnal heating is affected by the angle of the Sun above the horizon, how long it is above the horizon, and "
    "the properties of the Earth's surface. This is a simplified model - other forms of heat transfer are not "
    "considered (conduction,  convection, and latent heat) and the location is the Equator during an equinox. ")
    + kNoAirSentence
    + QStringLiteral("\rThe black fabric experiments are useful  to relate to diurnal heating cycles.\r\r"
                     "Key terms are in the Key Terms Menu.");

// The same texts with CR shown as the line break a text area gives back.
inline QString Plain(QString textWithCR) { return textWithCR.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

} // namespace tevra::test
