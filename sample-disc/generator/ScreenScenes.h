#pragma once

// The single screens a phone shows, one function per game or program. Each draws into the
// screen area below the status bar; `variant` picks among looks of the same kind.

#include "Painting.h"

#include <QPainter>
#include <QRectF>

namespace disc::sample::scenes {

using Scene = void (*)(QPainter& p, const QRectF& r, Rng& rng, int variant);

// Games (GameScreens.cpp, BoardScreens.cpp, BoardScenes.cpp, SportScenes.cpp).
void Chess(QPainter&, const QRectF&, Rng&, int);
void Snake(QPainter&, const QRectF&, Rng&, int);
void Blocks(QPainter&, const QRectF&, Rng&, int);
void Bricks(QPainter&, const QRectF&, Rng&, int);
void Racing(QPainter&, const QRectF&, Rng&, int);
void Space(QPainter&, const QRectF&, Rng&, int);
void Air(QPainter&, const QRectF&, Rng&, int);
void SeaBattle(QPainter&, const QRectF&, Rng&, int);
void Island(QPainter&, const QRectF&, Rng&, int);
void Platform(QPainter&, const QRectF&, Rng&, int);
void Cards(QPainter&, const QRectF&, Rng&, int);
void Football(QPainter&, const QRectF&, Rng&, int);
void Hockey(QPainter&, const QRectF&, Rng&, int);
void Tennis(QPainter&, const QRectF&, Rng&, int);
void Golf(QPainter&, const QRectF&, Rng&, int);
void Fishing(QPainter&, const QRectF&, Rng&, int);
void Maze(QPainter&, const QRectF&, Rng&, int);
void Fifteen(QPainter&, const QRectF&, Rng&, int);
void Sudoku(QPainter&, const QRectF&, Rng&, int);
void Mines(QPainter&, const QRectF&, Rng&, int);
void Bubbles(QPainter&, const QRectF&, Rng&, int);
void City(QPainter&, const QRectF&, Rng&, int);
void Billiards(QPainter&, const QRectF&, Rng&, int);
void Darts(QPainter&, const QRectF&, Rng&, int);
void TicTacToe(QPainter&, const QRectF&, Rng&, int);
void Cube(QPainter&, const QRectF&, Rng&, int);
void Forest(QPainter&, const QRectF&, Rng&, int);
void Castle(QPainter&, const QRectF&, Rng&, int);
void Tanks(QPainter&, const QRectF&, Rng&, int);
void Mahjong(QPainter&, const QRectF&, Rng&, int);
void Farm(QPainter&, const QRectF&, Rng&, int);

// A random maze with its start, keeper and exit (the other look of Maze).
void RandomMaze(QPainter&, const QRectF&, Rng&);

// Programs (AppScreens.cpp).
void AppList(QPainter&, const QRectF&, Rng&, int);
void AppCalculator(QPainter&, const QRectF&, Rng&, int);
void AppMap(QPainter&, const QRectF&, Rng&, int);
void AppReader(QPainter&, const QRectF&, Rng&, int);
void AppClock(QPainter&, const QRectF&, Rng&, int);
void AppChat(QPainter&, const QRectF&, Rng&, int);
void AppFiles(QPainter&, const QRectF&, Rng&, int);

} // namespace disc::sample::scenes
