#pragma once

#include "sample-disc/generator/DiscItems.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <cstdint>

namespace disc::sample {

// Handset shapes.
enum class HandsetStyle { Candybar, BigButtons, DualSim, Slider, Flip, Smartphone };

// Draws a phone filling `body` (best about twice as tall as wide) and returns its screen.
QRectF PaintHandset(QPainter& p, const QRectF& body, HandsetStyle style, const QColor& color);

// Draws what a game or program shows on a phone screen (with the phone's status bar).
// `seed` varies the details; the same seed draws the same screen.
void PaintPhoneScreen(QPainter& p, const QRectF& screen, Art art, int variant, uint32_t seed);

} // namespace disc::sample
