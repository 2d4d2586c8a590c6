#pragma once
// The program's eight pictures, each loaded from the application's resources on first use and kept
// for the rest of the run. A picture that cannot be loaded gives a null image and is tried again on
// the next call.

#include <QImage>

namespace tevra {

// The logo (150 x 55): the backdrop of the four logo canvases, and drawn on the About page.
QImage _x_Brisquelsmall();
// The Overview page's picture for its row "Black Fabrics Experiment in Near Infrared".
QImage _x_BlackFabricsNIRsm();
// The Overview page's picture for its row "Black Fabrics Experiment in Visible Light".
QImage _x_BlackFabricsVISs();
// The Overview page's picture for its row "Landscape viewed in Blue Light".
QImage _x_OpeningPicBlueOs();
// The Overview page's picture for its row "Landscape viewed in Green Light".
QImage _x_OpeningPicGreenOs();
// The Overview page's picture for its row "Landscape viewed in Near Infrared".
QImage _x_OpeningPicNIRs();
// The Overview page's picture for its row "Landscape viewed in Red Light".
QImage _x_OpeningPicRedOs();
// The Overview page's picture for its row "Landscape viewed in Visible Light".
QImage _x_OpeningPicVisOs();

// Forgets every loaded picture (tests only).
void ForgetPictures();

} // namespace tevra
