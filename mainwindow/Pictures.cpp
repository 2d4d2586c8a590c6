/*
 * Loads the program's pictures by name through the platform seams and keeps each in a process-wide
 * hash keyed by name. The compiled-in resources are registered once before the first load. Each
 * public accessor wraps Picture with one fixed name. ForgetPictures empties the hash, so the next
 * call loads the picture again.
 */
#include "mainwindow/Pictures.h"

#include "platform/Seams.h"

#include <QHash>

// The pictures are compiled into a static library: register them before the first load.
static void RegisterPictureResources()
{
    // A function-local static is initialised once, so Q_INIT_RESOURCE runs only on the first call.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace tevra {

namespace {

QHash<QString, QImage> &Cache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

QImage Picture(const QString &name)
{
    RegisterPictureResources();
    // operator[] inserts a null image on the first lookup. Any null entry, whether new or left by
    // a failed load, triggers a load, so a failure is retried on the next call.
    QImage &cached = Cache()[name];
    if (cached.isNull())
        cached = TheSeams().LoadPicture(name);
    return cached;
}

} // namespace

QImage _x_Brisquelsmall() { return Picture(QStringLiteral("Brisquelsmall")); }
QImage _x_BlackFabricsNIRsm() { return Picture(QStringLiteral("BlackFabricsNIRsm")); }
QImage _x_BlackFabricsVISs() { return Picture(QStringLiteral("BlackFabricsVISs")); }
QImage _x_OpeningPicBlueOs() { return Picture(QStringLiteral("OpeningPicBlueOs")); }
QImage _x_OpeningPicGreenOs() { return Picture(QStringLiteral("OpeningPicGreenOs")); }
QImage _x_OpeningPicNIRs() { return Picture(QStringLiteral("OpeningPicNIRs")); }
QImage _x_OpeningPicRedOs() { return Picture(QStringLiteral("OpeningPicRedOs")); }
QImage _x_OpeningPicVisOs() { return Picture(QStringLiteral("OpeningPicVisOs")); }

void ForgetPictures()
{
    Cache().clear();
}

} // namespace tevra
