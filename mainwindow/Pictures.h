#pragma once
// The program's eight pictures, each loaded from the application's resources on first use and kept
// for the rest of the run. A picture that cannot be loaded gives a null image and is tried again on
// the next call.

#include <QImage>

namespace tevra {

QImage _x_Brisquelsmall();
QImage _x_BlackFabricsNIRsm();
QImage _x_BlackFabricsVISs();
QImage _x_OpeningPicBlueOs();
QImage _x_OpeningPicGreenOs();
QImage _x_OpeningPicNIRs();
QImage _x_OpeningPicRedOs();
QImage _x_OpeningPicVisOs();

// Forgets every loaded picture (tests only).
void ForgetPictures();

} // namespace tevra
