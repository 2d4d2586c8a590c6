#pragma once
// What the picture file tests share: reading and writing raw files, a graph-like picture, and the
// entries of a folder.

#include "platform/PictureFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

namespace picturetest {

using namespace tevra;

inline QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A graph-like picture: white with a black frame and a blue line.
inline QImage Graph()
{
    return RenderPicture(800, 700, [](Graphics &g) {
        g.DrawLine(80, 70, 760, 70);
        g.SetForeColor({0, 0, 255});
        g.SetPenWidth(2);
        g.DrawLine(100, 500, 700, 200);
    });
}

// The entries of a folder, hidden ones included (a save leaves no temporary file behind).
inline QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace picturetest
