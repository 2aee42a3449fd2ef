// Board and grid game screens, described as text boards (see TileBoards.h).

#include "sample-disc/generator/ScreenScenes.h"
#include "sample-disc/generator/TileBoards.h"

namespace disc::sample::scenes {

namespace {

// A line of text across the top of `r`, `share` of its height; returns the rest of `r`.
QRectF Header(QPainter& p, const QRectF& r, qreal share, const QString& text, const QColor& ink) {
    const QRectF bar(r.left(), r.top(), r.width(), r.height() * share);
    p.setPen(ink);
    // The font size is 55% of the bar's height but never below 5, so a thin bar still gets
    // readable text.
    p.setFont(PixelFont(std::max<qreal>(5, bar.height() * 0.55), true));
    p.drawText(bar, Qt::AlignCenter, text);
    // Only the top edge moves down, by the bar's height, so callers paint their board in what is
    // left below the text.
    return r.adjusted(0, bar.height(), 0, 0);
}

// Insets all four sides by `share` of the width, so the top and bottom margins also follow the
// width: a 300 by 200 rect with share 0.05 loses 15 on each side and becomes 270 by 170.
QRectF Margin(const QRectF& r, qreal share) {
    const qreal m = r.width() * share;
    return r.adjusted(m, m, -m, -m);
}

// After 1. e4 e5 2. Nf3 Nc6, white to move; '*' marks the last move.
constexpr TileLook kChessLegend[] = {
    {'*', Look::Fill, 0x80cddc39},
    {'K', Look::Glyph, 0xfffbfbf2, 0xff302820, "♚"},
    {'k', Look::Glyph, 0xff24201c, 0xff9e8e7e, "♚"},
    {'Q', Look::Glyph, 0xfffbfbf2, 0xff302820, "♛"},
    {'q', Look::Glyph, 0xff24201c, 0xff9e8e7e, "♛"},
    {'R', Look::Glyph, 0xfffbfbf2, 0xff302820, "♜"},
    {'r', Look::Glyph, 0xff24201c, 0xff9e8e7e, "♜"},
    {'B', Look::Glyph, 0xfffbfbf2, 0xff302820, "♝"},
    {'b', Look::Glyph, 0xff24201c, 0xff9e8e7e, "♝"},
    {'N', Look::Glyph, 0xfffbfbf2, 0xff302820, "♞"},
    {'n', Look::Glyph, 0xff24201c, 0xff9e8e7e, "♞"},
    {'P', Look::Glyph, 0xfffbfbf2, 0xff302820, "♟"},
    {'p', Look::Glyph, 0xff24201c, 0xff9e8e7e, "♟"},
};
// Eight rows of eight split at '|', with black's lowercase pieces in the first row; '.' has no
// legend entry. The last string has the same shape and puts '*' on the sixth column of the sixth
// row and the seventh column of the eighth row, that is f3 and g1, white's last knight move.
constexpr Board kChess{"r.bqkbnr|pppp.ppp|..n.....|....p...|....P...|.....N..|PPPP.PPP|RNBQKB.R",
                       kChessLegend,
                       0xffeed8b0,
                       0xffb58862,
                       0,
                       "........|........|........|........|........|.....*..|........|......*."};

// A crate-pushing level: walls, floor, goals, crates and the keeper; '~' is outside.
constexpr uint32_t kFloor = 0xff5d4037;
// Several keys have more than one entry: '.', '$' and '@' each list a plain floor fill first and
// then the look of the goal, crate or keeper, and '$' adds a cross as a third entry; '~' has no
// entry at all.
constexpr TileLook kStoreLegend[] = {
    {'#', Look::Bevel, 0xffb71c1c},
    {' ', Look::Fill, kFloor},
    {'.', Look::Fill, kFloor},
    {'.', Look::Disc, 0xffffeb3b, 0, nullptr, 0.35},
    {'$', Look::Fill, kFloor},
    {'$', Look::Bevel, 0xffd79b4e, 0, nullptr, 0.08},
    {'$', Look::Cross, 0xff6d4c41, 0, nullptr, 0.22},
    {'@', Look::Fill, kFloor},
    {'@', Look::Disc, 0xff29b6f6, 0, nullptr, 0.18},
};
// Seven rows of nine; the level holds three goals ('.') and three crates ('$'), one crate in the
// third row and two in the fifth beside the keeper.
constexpr Board kStore{"~~#####~~|###   #~~|#.$ # ##~|# #  . #~|# $ @$ #~|## .  ###|~#####~~~",
                       kStoreLegend};

// A labyrinth: the player at the top left, the Minotaur in the middle, the way out below.
constexpr uint32_t kPath = 0xffd7ccc8;
// Each of 's', 'M' and 'E' lists the path fill first, then its own mark, a disc or a smaller inset
// fill.
constexpr TileLook kLabyrinthLegend[] = {
    {'#', Look::Fill, 0xff4e342e}, {' ', Look::Fill, kPath},
    {'s', Look::Fill, kPath},      {'s', Look::Disc, 0xff2e7d32, 0, nullptr, 0.2},
    {'M', Look::Fill, kPath},      {'M', Look::Disc, 0xffc62828, 0, nullptr, 0.12},
    {'E', Look::Fill, kPath},      {'E', Look::Fill, 0xffffc107, 0, nullptr, 0.2},
};
// Seventeen rows of fifteen, walled all round: 's' sits in the second row, 'M' in the tenth and
// 'E' in the sixteenth, next to the right wall.
constexpr Board kLabyrinth{"###############|#s    #       #|# ### # ##### #|#   #   #   # #|"
                           "### ##### # # #|#   #     #   #|# ### ##### ###|# #   #   #   #|"
                           "# # ### # ### #|#   #   #M    #|# ### ##### ###|#   # #   #   #|"
                           "### # # # # # #|#     # #   # #|# ##### ##### #|#     #     #E#|"
                           "###############",
                           kLabyrinthLegend};

// Tiles 10 to 15 are keyed by the letters a to f so every cell stays one character; the digits 1
// to 9 have no keyed entry, and only the last entry, keyed 0 with no text, is tied to no
// character.
constexpr TileLook kFifteenLegend[] = {
    {'a', Look::Tablet, 0xffffe0b2, 0xffd79b4e, "10", 0.02},
    {'b', Look::Tablet, 0xffffe0b2, 0xffd79b4e, "11", 0.02},
    {'c', Look::Tablet, 0xffffe0b2, 0xffd79b4e, "12", 0.02},
    {'d', Look::Tablet, 0xffffe0b2, 0xffd79b4e, "13", 0.02},
    {'e', Look::Tablet, 0xffffe0b2, 0xffd79b4e, "14", 0.02},
    {'f', Look::Tablet, 0xffffe0b2, 0xffd79b4e, "15", 0.02},
    {0, Look::Tablet, 0xffffe0b2, 0xffd79b4e, nullptr, 0.02},
};
// Four by four: 1 to 9 in order, then 10, the gap '.', 11 in the third row, and 13, 14, 15, 12 in
// the last.
constexpr Board kFifteen{"1234|5678|9a.b|defc", kFifteenLegend};

// The player's own fleet: ships, hits on them and misses of the opponent.
constexpr TileLook kFleetLegend[] = {
    {'S', Look::Bevel, 0xff90a4ae, 0, nullptr, 0.1},
    {'X', Look::Bevel, 0xff90a4ae, 0, nullptr, 0.1},
    {'X', Look::Cross, 0xffff3d00, 0, nullptr, 0.25},
    {'o', Look::Disc, 0xc8ffffff, 0, nullptr, 0.4},
};
// Ten by ten; 'S' is a ship cell, 'X' a hit ship cell drawn as the same bevel plus a cross, 'o' a
// miss. The trailing arguments leave the two colour fields at 0 and set the fifth one, as kSudoku
// does.
constexpr Board kFleet{".......S..|.SXXS..X..|...o...S..|o.........|SSS......o|"
                       ".....S....|..o..X....|........S.|..SS..o...|.o......o.",
                       kFleetLegend, 0, 0, 0x5affffff};

constexpr TileLook kNoughtsLegend[] = {
    {'X', Look::Cross, 0xffd32f2f, 0, nullptr, 0.18},
    {'O', Look::Ring, 0xff1565c0, 0, nullptr, 0.18},
};
// The X's fill the main diagonal, which TicTacToe strikes through.
constexpr Board kNoughts{"XO.|OX.|..X", kNoughtsLegend};

// Shared by the snake's legend and the score text that Snake writes above the board.
constexpr uint32_t kLcdInk = 0xff0f380f;
// 'O' gets the ink fill first and then a second, lighter fill listed after it; '.' has no entry.
constexpr TileLook kSnakeLegend[] = {
    {'#', Look::Fill, kLcdInk, 0, nullptr, 0.25}, {'o', Look::Fill, kLcdInk, 0, nullptr, 0.08},
    {'O', Look::Fill, kLcdInk, 0, nullptr, 0.08}, {'O', Look::Fill, 0xff9bbc0f, 0, nullptr, 0.4},
    {'@', Look::Disc, kLcdInk, 0, nullptr, 0.12},
};
// Fourteen by fourteen with a wall border; 'O' heads a body of 'o' cells that winds down and back,
// and '@' stands apart in the third row.
constexpr Board kSnake{"##############|#............#|#.........@..#|#............#|"
                       "#...O........#|#...o........#|#...o........#|#...ooooo....#|"
                       "#.......o....#|#.......o....#|#.ooooooo....#|#............#|"
                       "#............#|##############",
                       kSnakeLegend};

// A solved grid with most digits still to find; the chosen cell and its row and column lit.
constexpr TileLook kSudokuLegend[] = {
    {'-', Look::Fill, 0xffe3f2fd},
    {'*', Look::Fill, 0xff90caf9},
    {0, Look::Glyph, 0xff212121, 0xff212121, nullptr, 0.12},
};
// Nine by nine with '.' for empty cells. The highlight string lights the fifth column in every row
// and all of the fourth row, with '*' where they cross, on the 6 in that row.
constexpr Board kSudoku{
    "12.4.67.9|4567.91..|.8.1.3456|.3..6.891|.67.91..4|....3.56.|345....1.|..8..2.4.|...34.678",
    kSudokuLegend,
    0,
    0,
    0xff37474f,
    "....-....|....-....|....-....|----*----|....-....|....-....|....-....|....-....|....-...."};

// A field half cleared: closed cells, flags, open cells and the counts of mines around them.
constexpr uint32_t kOpenCell = 0xffd6d6d6;
// Each digit lists the open-cell fill before its glyph, and 'F' lists the closed bevel before the
// flag, so a flag sits on an unopened cell. Only the digits 1, 2 and 3 occur in kMines, and only
// they have entries.
constexpr TileLook kMinesLegend[] = {
    {'#', Look::Bevel, 0xffbdbdbd},
    {'F', Look::Bevel, 0xffbdbdbd},
    {'F', Look::Glyph, 0xffe53935, 0xff212121, "⚑", 0.2},
    {'_', Look::Fill, kOpenCell, 0, nullptr, 0.03},
    {'1', Look::Fill, kOpenCell, 0, nullptr, 0.03},
    {'1', Look::Glyph, 0xff1919d2, 0xff1919d2, nullptr, 0.14},
    {'2', Look::Fill, kOpenCell, 0, nullptr, 0.03},
    {'2', Look::Glyph, 0xff388e3c, 0xff388e3c, nullptr, 0.14},
    {'3', Look::Fill, kOpenCell, 0, nullptr, 0.03},
    {'3', Look::Glyph, 0xffd32f2f, 0xffd32f2f, nullptr, 0.14},
};
// Ten rows of nine; the last two rows are still closed throughout.
constexpr Board kMines{"###F#####|#1121#F##|#1__1122#|#1_____1#|#2__11_1#|#F13F1_1#|"
                       "##F3#211#|###1#####|#########|#########",
                       kMinesLegend};

// Falling blocks: the well with a piece on its way down and the rows below, one letter a colour.
constexpr TileLook kWellLegend[] = {
    {'c', Look::Bevel, 0xff00bcd4}, {'y', Look::Bevel, 0xffffc107}, {'p', Look::Bevel, 0xff9c27b0},
    {'g', Look::Bevel, 0xff4caf50}, {'r', Look::Bevel, 0xfff44336}, {'b', Look::Bevel, 0xff2196f3},
    {'o', Look::Bevel, 0xffff9800},
};
// Sixteen rows of ten: the 'p' piece in rows four and five, six empty rows, then six rows of
// stack. Blocks divides the painted width by 10 to get one cell, so the column count here must
// stay 10.
constexpr Board kWell{
    "..........|..........|..........|....ppp...|.....p....|..........|..........|"
    "..........|..........|..........|b....g..y.|cc.o.gg.yy|rcboo.gyyc|"
    "rrbbo.ggcc|yrrcbbo.gg|pyrcc.bboo",
    kWellLegend, 0xff000000, 0xff000000};
// Reuses the well's legend so the preview piece gets the same colours.
constexpr Board kNextPiece{"o..|ooo", kWellLegend};

// A tank battle: brick and steel walls, the base behind its bricks, the player and three enemies.
constexpr const char* kTankUp = "o..x..o|o..x..o|oxxxxxo|oxxxxxo|oxxxxxo|oxxxxxo|o.....o";
// Seven by seven sprites of 'x' and 'o' cells; kTankDown is kTankUp with its rows in reverse
// order.
constexpr const char* kTankDown = "o.....o|oxxxxxo|oxxxxxo|oxxxxxo|oxxxxxo|o..x..o|o..x..o";
// 'B' is an eight by eight brick sprite; the enemy keys 'D' and 'R' both use kTankDown, and the
// player 'U' uses kTankUp.
constexpr TileLook kBattleLegend[] = {
    {'B', Look::Sprite, 0xffa04010, 0xff502008,
     "xxxxxxxo|xxxxxxxo|xxxxxxxo|oooooooo|xxxoxxxx|xxxoxxxx|xxxoxxxx|oooooooo"},
    {'S', Look::Bevel, 0xff9e9e9e},
    {'E', Look::Fill, 0xffffc107, 0, nullptr, 0.15},
    {'U', Look::Sprite, 0xfffdd835, 0xff8d7a18, kTankUp, 0.05},
    {'D', Look::Sprite, 0xffb0bec5, 0xff66727a, kTankDown, 0.05},
    {'R', Look::Sprite, 0xffef5350, 0xff8c2f2e, kTankDown, 0.05},
};
// Thirteen by thirteen: two 'D' tanks in the top row, an 'R' at the right edge of the third row,
// and the player 'U' in the bottom row beside 'E', which bricks close in on three sides.
constexpr Board kBattle{"D.....D......|.BB.B...B.BB.|.B..B.B.B..BR|.B.BB.B.BB.B.|..S.....B....|"
                        ".BB.B.B...BB.|....BBSBB....|.B.......B.B.|.BB.B.B.BB.B.|....B.B......|"
                        ".B.........B.|.B...BBB..BB.|....UBEB.....",
                        kBattleLegend};

} // namespace

// Falling-blocks screen: the well on the left two thirds, a framed preview of the next piece to
// its right, then two text lines under it.
void Blocks(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x10, 0x14, 0x30));
    // The rect PaintBoard returns is taken as the well's drawn area; its width over the 10 columns
    // gives one cell, the unit for everything placed to the right.
    const QRectF well =
        PaintBoard(p, QRectF(r.left(), r.top(), r.width() * 0.66, r.height()), kWell);
    const qreal cell = well.width() / 10;
    // The panel starts 0.6 cell right of the well and one cell below its top, is four cells tall,
    // and ends 0.4 cell short of r's right edge.
    const QRectF panel(well.right() + cell * 0.6, well.top() + cell,
                       r.right() - well.right() - cell, cell * 4);
    p.setPen(QPen(QColor(0x80, 0x90, 0xc0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
    // The preview board is inset by 15% of the panel's width so it clears the frame.
    PaintBoard(p, Margin(panel, 0.15), kNextPiece);
    p.setPen(QColor(0xe0, 0xe8, 0xff));
    p.setFont(PixelFont(std::max<qreal>(5, cell * 0.9), true));
    // The two text lines start one cell below the panel and sit two cells apart.
    const QRectF line(panel.left(), panel.bottom() + cell, panel.width(), cell * 1.5);
    p.drawText(line, Qt::AlignHCenter, QStringLiteral("2380"));
    p.drawText(line.translated(0, cell * 2), Qt::AlignHCenter, QStringLiteral("L 7"));
}

void Tanks(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, Qt::black);
    PaintBoard(p, r, kBattle);
}

// The 3% margin leaves a border of the background colour round the board.
void Chess(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x3b, 0x2a, 0x1a));
    PaintBoard(p, Margin(r, 0.03), kChess);
}

void Fifteen(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x4e, 0x34, 0x2e));
    PaintBoard(p, Margin(r, 0.05), kFifteen);
}

void SeaBattle(QPainter& p, const QRectF& r, Rng&, int) {
    FillVertical(p, r, QColor(0x02, 0x77, 0xbd), QColor(0x01, 0x3a, 0x6b));
    // Header takes the top 12% for the caption, and the fleet board goes into the rest with a 4%
    // margin.
    PaintBoard(p, Margin(Header(p, r, 0.12, QStringLiteral("Ваш ход"), Qt::white), 0.04), kFleet);
}

void Snake(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x9b, 0xbc, 0x0f));
    // The score line takes the top tenth in the snake's own ink; the board gets the rest with no
    // margin.
    PaintBoard(p, Header(p, r, 0.1, QStringLiteral("0120"), QColor::fromRgba(kLcdInk)), kSnake);
}

void TicTacToe(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0xff, 0xfd, 0xe7));
    p.setPen(QPen(QColor(0xbb, 0xde, 0xfb), std::max<qreal>(0.8, r.width() * 0.005)));
    // Fourteen ruled lines from the top edge down, behind the game.
    for (qreal y = r.top(); y < r.bottom(); y += r.height() / 14)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    const QRectF grid = CentredSquare(r, r.width() * 0.1);
    p.setPen(QPen(QColor(0x1a, 0x23, 0x7e), r.width() * 0.025, Qt::SolidLine, Qt::RoundCap));
    // For k = 1 and 2, the left edge of column k and the top edge of row k give the two inner
    // lines each way.
    for (int k = 1; k < 3; ++k) {
        p.drawLine(GridCell(grid, 3, 1, k, 0).topLeft(), GridCell(grid, 3, 1, k, 0).bottomLeft());
        p.drawLine(GridCell(grid, 1, 3, 0, k).topLeft(), GridCell(grid, 1, 3, 0, k).topRight());
    }
    // The marks go over the grid lines, and the win line below goes over the marks.
    PaintBoard(p, grid, kNoughts);
    const qreal m = grid.width() * 0.05;
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f, 160), r.width() * 0.02, Qt::SolidLine, Qt::RoundCap));
    // The strike runs corner to corner, inset by 5% of the grid, through the three X's on the
    // diagonal.
    p.drawLine(grid.topLeft() + QPointF(m, m), grid.bottomRight() - QPointF(m, m));
}

void Sudoku(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0xfa, 0xfa, 0xfa));
    // PaintBoard's returned rect is the grid area that the box lines below must match.
    const QRectF grid = PaintBoard(p, Margin(r, 0.03), kSudoku);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), std::max<qreal>(1, r.width() * 0.012)));
    p.setBrush(Qt::NoBrush);
    // A 3 by 3 split of that grid outlines the nine boxes of three by three cells with the thicker
    // pen.
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            p.drawRect(GridCell(grid, 3, 3, k, j));
}

void Mines(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0xbd, 0xbd, 0xbd));
    // The top 12% holds the mine counter on the left and a round face at the centre; the field
    // gets the rest.
    const qreal header = r.height() * 0.12;
    const QRectF counter(r.left() + r.width() * 0.05, r.top() + header * 0.15, r.width() * 0.25,
                         header * 0.7);
    p.fillRect(counter, Qt::black);
    p.setPen(QColor(0xff, 0x17, 0x44));
    p.setFont(PixelFont(counter.height() * 0.8, true));
    p.drawText(counter, Qt::AlignCenter, QStringLiteral("010"));
    p.setPen(QPen(Qt::black, std::max<qreal>(0.8, r.width() * 0.006)));
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    p.drawEllipse(QPointF(r.center().x(), r.top() + header / 2), header * 0.35, header * 0.35);
    PaintBoard(p, r.adjusted(0, header, 0, 0), kMines);
}

// Variant 1 shows the crate level on a dark ground; any other value shows the labyrinth.
void Maze(QPainter& p, const QRectF& r, Rng&, int variant) {
    p.fillRect(r, variant == 1 ? QColor(0x21, 0x21, 0x21) : QColor(0x3e, 0x27, 0x23));
    PaintBoard(p, r, variant == 1 ? kStore : kLabyrinth);
}

} // namespace disc::sample::scenes
