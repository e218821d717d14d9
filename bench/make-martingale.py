#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes martingale.sav: the options file of the simulator's figures.

One player, 6 decks dealt to 75%, dealer stands on soft 17, doubling after splits, no
surrender; a $1000 bankroll, a $5 unit, table limits $5 to $250, no bankroll limits. The
progression is a small Martingale: the bet doubles after each of the first six losses in a row
and goes back to one unit after a win.

    python3 bench/make-martingale.py bench/martingale.sav
"""
import sys

SIZE = 663
TRACKING = 50
PROGRESSION = 138


def text(image, offset, value):
    data = value.encode("ascii")[:7]
    image[offset:offset + 8] = data + bytes(8 - len(data))


def main(path):
    s = bytearray(SIZE)
    s[0], s[1], s[2] = 1, 6, 75          # players, decks, penetration
    s[3], s[4], s[5] = 0, 0, 0           # stands on soft 17, no surrender, DAS allowed
    s[6] = 0                             # bankroll in dollars
    text(s, 7, "1000")
    s[15] = 0                            # unit as a dollar amount
    text(s, 16, "5")
    s[24] = 0                            # no upper limit
    text(s, 25, "0")
    s[33] = 0                            # no lower limit
    text(s, 34, "0")
    s[42], s[43] = 5, 250                # table minimum and maximum
    s[TRACKING + 81] = 10                # bet tracking reset point (tracking off)
    s[TRACKING + 86] = 1                 # win/loss reset after one shoe (off)
    s[TRACKING + 87] = 1                 # units spin button position
    p = PROGRESSION
    for n in range(1, 7):                # after n losses in a row: multiply bet by 2
        s[p + 430 + n] = 4
        s[p + 440 + n] = 4               # half units: 4 means 2
    s[p + 401] = 1                       # after 1 win in a row: set bet to 1 unit
    s[p + 411] = 2
    s[p + 520] = 7                       # progression testing enabled
    s[p + 524] = 1                       # start each progression at 1 unit
    with open(path, "wb") as f:
        f.write(s)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "martingale.sav")
