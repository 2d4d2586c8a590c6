#pragma once
// Saving a graph as a picture file: the graph drawn on a new white 800 x 700 picture, whatever the
// size of the window, handed to the picture-export dialog, and one message saying whether it was
// saved.

#include "platform/Graphics.h"

#include <QString>

#include <functional>

class QWidget;

namespace tevra {

// The size of a saved graph.
constexpr int kSavedGraphWidth = 800;
constexpr int kSavedGraphHeight = 700;

// The two answers; the second breaks its lines with cr.
QString SavedMessage();
QString NotSavedMessage(const QString &cr);

// Draws with draw on the new picture, exports it through the seam and shows exactly one message.
void SaveGraph(QWidget *parent, const std::function<void(Graphics &)> &draw, const QString &cr);

} // namespace tevra
