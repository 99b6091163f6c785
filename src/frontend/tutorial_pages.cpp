/*
 * Holds the tutorial's content as two constant tables, one with a tab caption and picture for each
 * page, the other with the text labels of all the pages. The page number ties them together: the
 * first value of a text row is the index of its page in the first table. The tutorial window goes
 * through both when it is constructed, adding a tab and an image per page and then a label per
 * text, and comes back to the page table for the picture when the reader turns a page. Both tables
 * have static storage, so the spans handed out stay valid.
 */
#include "tutorial_pages.h"

#include <array>

namespace hv {

namespace {

// Yellow, used as ink and, in the rows with red text on a yellow box, as paper. It is a colour and
// has nothing to do with the field of the same name in TTutorialText, which holds a position.
constexpr Color Y = clYellow;
// Values for the Transparent field. For a Clear row the window never sets the label's background
// colour, so Paper is not used and is written as 0. For a Boxed row Paper fills the label behind
// the text. Changing a row from Clear to Boxed therefore also means choosing a Paper colour.
constexpr bool Clear = true, Boxed = false;

// The index here is the Page value in Texts: entry 2, "move", lies under the rows that begin with
// 2. Putting a page in the middle means renumbering the texts of the pages after it and raising
// TutorialPageCount, from which the window also takes its last page. An entry beyond that count
// does not compile, but one too few does, and leaves null pointers at the end. The outer braces
// are for std::array, the inner ones for the array inside it.
const std::array<TTutorialPage, TutorialPageCount> Pages{{
    {"main", "\\BMP\\MENI\\qvStation.JPG"},
    {"map", "\\BMP\\MENI\\QVMENI.JPG"},
    {"move", "\\BMP\\MENI\\SKUP.JPG"},
    {"find enemy", "\\BMP\\MENI\\ORDER.JPG"},
    {"radar", "\\BMP\\MENI\\qvmen1.jpg"},
    {"game turn", "\\BMP\\MENI\\qvMoon.jpg"},
    {"victory", "\\BMP\\MENI\\galaxy.jpg"},
}};

// Each row carries its own page, so rows need not be grouped, but labels are created in this order
// and a later one lies over an earlier one. A boxed label without a width fits its text, so the
// spaces at the ends of a text serve as its margin. A width fixes the box: page 4's last two rows
// get 365 pixels with centred text, while page 5's first box gets 551 and keeps its text at the
// left. The centring flag has no effect without a width. A small negative X, as in page 5's
// heading, starts the label left of the page's edge.
const TTutorialText Texts[] = {
    // The page numbers, and the two halves' heads of pages 1..4.
    {0, 2, 2, " 0 ", Y, clRed, Boxed, 21},
    {1, 2, 2, " 1 ", Y, clRed, Boxed, 21},
    {2, 2, 2, " 2 ", Y, clRed, Boxed, 21},
    {3, 2, 2, " 3 ", Y, clRed, Boxed, 21},
    {4, 2, 2, " 4 ", Y, clRed, Boxed, 21},
    {5, 2, 2, " 5 ", Y, clRed, Boxed, 21},
    {6, 2, 2, " 6 ", Y, clRed, Boxed, 21},
    {1, 89, 7, " CLASSIC BATTLESHIP GAME ", Y, clGreen, Boxed, 12},
    {2, 89, 7, " CLASSIC BATTLESHIP GAME ", Y, clGreen, Boxed, 12},
    {3, 89, 7, " CLASSIC BATTLESHIP GAME ", Y, clGreen, Boxed, 12},
    {4, 89, 7, " CLASSIC BATTLESHIP GAME ", Y, clGreen, Boxed, 12},
    {1, 505, 9, "HALVERNOST ", Y, clGreen, Boxed, 15},
    {2, 499, 9, " HALVERNOST ", Y, clGreen, Boxed, 15},
    {3, 499, 9, "HALVERNOST ", Y, clGreen, Boxed, 15},
    {4, 501, 5, " HALVERNOST ", Y, clGreen, Boxed, 15},

    // Page 0, main.
    {0, 212, 59, "WELCOME TO THE HALVERNOST TUTORIAL", clAqua, 0, Clear, 16},
    {0, 232, 126, "WE'LL EXPLAIN BASIC GAME CONCEPTS", Y, 0, Clear, 15},
    {0, 134, 145, "BY COMPARING THE GAME WITH THE CLASSIC ", Y, 0, Clear, 15},
    {0, 482, 145, "BATTLESHIP GAME", clBlue, 0, Clear, 15},
    {0, 57, 187, "HALVERNOST ", Y, clGreen, Boxed, 15},
    {0, 190, 187, "DIFFERS FROM THE", Y, 0, Clear, 15},
    {0, 341, 187, " CLASSIC BATTLESHIP GAME ", Y, clGreen, Boxed, 15},
    {0, 566, 187, "IN THE FOLLOWING:", Y, 0, Clear, 15},
    {0, 162, 231, " 1 ", Y, clRed, Boxed, 21},
    {0, 163, 264, " 2 ", Y, clRed, Boxed, 21},
    {0, 163, 297, " 3 ", Y, clRed, Boxed, 21},
    {0, 206, 236, " UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID) ", Y, clRed, Boxed, 13},
    {0, 207, 268, " UNITS (SHIPS, FIGHTERS, BOMBERS)  CAN MOVE ", Y, clRed, Boxed, 13},
    {0, 209, 299, " UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR ", Y, clRed, Boxed, 13},

    // Page 1, map.
    {1, 3, 31, "MAP", Y, 0, Clear, 16},
    {1, 17, 268, "IN CLASSIC BATTLESHIPS, YOUR SHIPS AND ", clBlue, 0, Clear, 15},
    {1, 18, 287, "ENEMY SHIPS ARE PLACED ON 2 DIFFERENT", clBlue, 0, Clear, 15},
    {1, 93, 306, "MAPS (10x10 GRID)", clBlue, 0, Clear, 15},
    {1, 416, 276, "IN HALVERNOST, ALL SHIPS ARE PLACED", clRed, 0, Clear, 15},
    {1, 388, 295, "ON THE SAME MAP (GRID FROM 18x18 TO 96x96)", clRed, 0, Clear, 15},

    // Page 2, move.
    {2, 0, 29, "MOVING UNITS", Y, 0, Clear, 16},
    {2, 80, 240, "IN CLASSIC BATTLESHIPS ", Y, 0, Clear, 15},
    {2, 91, 258, "SHIPS CAN NOT MOVE", Y, 0, Clear, 15},
    {2, 493, 244, "IN HALVERNOST", Y, 0, Clear, 15},
    {2, 499, 261, "UNITS CAN MOVE", Y, 0, Clear, 15},
    {2, 382, 300, " MOVE UNIT ", Y, clRed, Boxed, 12},
    {2, 470, 300, " LEFTCLICK ", Y, clBlue, Boxed, 11},
    {2, 540, 299, "to select unit", Y, 0, Clear, 15},
    {2, 471, 320, " RIGHTCLICK ", Y, clBlue, Boxed, 11},
    {2, 546, 319, "to select destination", Y, 0, Clear, 15},
    {2, 381, 352, " GROUP MOVE ", Y, clRed, Boxed, 12},
    {2, 470, 353, " DRAG (LEFTCLICK)", Y, clBlue, Boxed, 11},
    {2, 577, 353, "to select area (rectangle)", Y, 0, Clear, 15},
    {2, 471, 372, " RIGHTCLICK ", Y, clBlue, Boxed, 11},
    {2, 546, 372, "to select destination", Y, 0, Clear, 15},

    // Page 3, find enemy.
    {3, 1, 29, "FINDING ENEMY", Y, 0, Clear, 16},
    {3, 80, 240, "IN CLASSIC BATTLESHIPS ", Y, 0, Clear, 15},
    {3, 3, 258, "YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)", Y, 0, Clear, 15},
    {3, 43, 276, "ANYWHERE ON THE ENEMY'S MAP", Y, 0, Clear, 15},
    {3, 515, 244, "IN HALVERNOST", Y, 0, Clear, 15},
    {3, 406, 261, "YOUR UNITS DISCOVER ENEMY BY TURNING", Y, 0, Clear, 15},
    {3, 425, 278, "THEIR RADAR ON (AND MAKING FIELDS ", Y, 0, Clear, 15},
    {3, 491, 295, "AROUND THEM VISIBLE)", Y, 0, Clear, 15},
    {3, 445, 331, "WHEN UNIT DISCOVERS ENEMY, ", clRed, 0, Clear, 15},
    {3, 496, 345, "IT CAN OPEN FIRE", clRed, 0, Clear, 15},
    {3, 442, 365, " FIRE ", Y, clRed, Boxed, 12},
    {3, 477, 366, " RIGHTCLICK ", Y, clBlue, Boxed, 11},
    {3, 552, 365, " to select target and fire ", clRed, Y, Boxed, 12},

    // Page 4, radar.
    {4, -1, 30, "RADAR OFF", Y, 0, Clear, 16},
    {4, 397, 199, "BLUE SHIPS AFTER MOVING", Y, 0, Clear, 12},
    {4, 408, 213, " WITH THEIR RADAR ON", Y, 0, Clear, 12},
    {4, 585, 199, "AFTER THE END OF TURN,", Y, 0, Clear, 12},
    {4, 570, 212, "RADAR RANGES ARE DISABLED", Y, 0, Clear, 12},
    {4, 80, 302, "IN CLASSIC BATTLESHIPS ", Y, 0, Clear, 15},
    {4, 11, 320, "OPEN FIELDS       REMAIN OPEN (VISIBLE)", Y, 0, Clear, 15},
    {4, 74, 338, "TILL THE END OF THE GAME", Y, 0, Clear, 15},
    {4, 515, 295, "IN HALVERNOST", Y, 0, Clear, 12},
    {4, 385, 320, " OPEN (VISIBLE) FIELDS ARE DISABLED OR ", clRed, Y, Boxed, 15, 365, true},
    {4, 385, 338, " BECOME INVISIBLE AT THE END OF GAME TURN ", clRed, Y, Boxed, 15, 365, true},

    // Page 5, game turn: a time line from top to bottom.
    {5, -3, 26, " GAME TURN ", Y, 0, Clear, 16},
    {5, 104, 17, " START OF GAME TURN", Y, clGreen, Boxed, 12, 551},
    {5, 124, 37, " START OF PLAYER PHASE", Y, clBlue, Boxed, 11},
    {5, 301, 65, "Player moves unit ", clAqua, 0, Clear, 15},
    {5, 248, 108, "Unit turns radar on ", clAqua, 0, Clear, 15},
    {5, 249, 123, "and discovers enemy ship ", clAqua, 0, Clear, 15},
    {5, 215, 171, "Player opens fire to the enemy ", clAqua, 0, Clear, 15},
    {5, 151, 209, " When player moves all his units, ", Y, 0, Clear, 12},
    {5, 151, 225, " that will be the end of player's phase", Y, 0, Clear, 12},
    {5, 127, 245, " END OF PLAYER PHASE", Y, clBlue, Boxed, 11},
    {5, 148, 269, " All radar ranges are disabled and", Y, clGreen, Boxed, 13},
    {5, 147, 286, " all discovered enemy units become invisible", Y, clGreen, Boxed, 13},
    {5, 126, 310, " START OF ENEMY (PC) PHASE", Y, clRed, Boxed, 11},
    {5, 152, 327, " Enemy (PC) manage his units the same way as player does ", Y, 0, Clear, 12},
    {5, 125, 347, " END OF ENEMY (PC) PHASE", Y, clRed, Boxed, 11},
    {5, 102, 384, " END OF GAME TURN", Y, clGreen, Boxed, 12, 556},

    // Page 6, victory.
    {6, 26, 6, " VICTORY ", Y, 0, Clear, 16},
    {6, 48, 44, "  DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following  ", Y, clNavy,
     Boxed, 16},
    {6, 110, 87, " MISSION TYPE ", Y, clBlue, Boxed, 13},
    {6, 439, 89, " VICTORY CONDITIONS", Y, clBlue, Boxed, 13},
    {6, 22, 131, " Conquer all enemy major stations", Y, clRed, Boxed, 13},
    {6, 292, 131, " All MAJOR enemy stations must be under your control (blue color)", Y, clGreen, Boxed, 12},
    {6, 23, 178, " Defend your stations", Y, clRed, Boxed, 13},
    {6, 293, 178, " At the end of last turn all yours MAJOR stations must be still yours", Y, clGreen, Boxed, 12},
    {6, 23, 223, " Destroy specific enemy ships", Y, clRed, Boxed, 13},
    {6, 294, 223, " Till the end of last turn you must destroy given number of enemy ships ", Y, clGreen, Boxed, 12},
    {6, 24, 269, " Secure transporters the friendly station ", Y, clRed, Boxed, 13},
    {6, 295, 269, " Till the end of last turn you must put your transport ships in the given station", Y, clGreen,
     Boxed, 12},
    {6, 24, 314, " DEATH-MATCH: Eliminate enemy units ", Y, clRed, Boxed, 13},
    {6, 296, 314, " You must destroy all enemy ships, fighters and artillery till the end of the last turn", Y,
     clGreen, Boxed, 12},
    {6, 22, 357, " FREE HUNT - Eliminate enemy units ", Y, clRed, Boxed, 13},
    {6, 292, 357, " Same as Death-Match, with allmost unlimited time (major victory dissabled)", Y, clGreen, Boxed,
     12},
    {6, 195, 388, "  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  ", clNavy, clGreen, Boxed, 15},
};

}  // namespace

// Has TutorialPageCount entries, so 0 to 6 are valid indexes. The window's extra empty tab, number
// 7, has no entry here.
std::span<const TTutorialPage> TutorialPages() { return Pages; }
// The span takes its length from the array, so a row can be added or removed without changing a
// count.
std::span<const TTutorialText> TutorialTexts() { return Texts; }

}  // namespace hv
