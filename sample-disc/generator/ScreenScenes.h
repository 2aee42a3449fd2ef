#pragma once

// The single screens a phone shows, one function per game or program. Each draws into the
// screen area below the status bar; `variant` picks among looks of the same kind.

#include "sample-disc/generator/Painting.h"

#include <QPainter>
#include <QRectF>

namespace disc::sample::scenes {

// One screen painter; every scene below has this type.
using SceneFunction = void(QPainter& p, const QRectF& r, Rng& rng, int variant);
using Scene = SceneFunction*;

// Games (GameScreens.cpp, BoardScreens.cpp, BoardScenes.cpp, SportScenes.cpp).
SceneFunction Chess, Snake, Blocks, Bricks, Racing, Space, Air, SeaBattle, Island, Platform, Cards,
    Football, Hockey, Tennis, Golf, Fishing, Maze, Fifteen, Sudoku, Mines, Bubbles, City, Billiards,
    Darts, TicTacToe, Cube, Forest, Castle, Tanks, Mahjong, Farm;

// Programs (AppScreens.cpp).
SceneFunction AppList, AppCalculator, AppMap, AppReader, AppClock, AppChat, AppFiles;

} // namespace disc::sample::scenes
