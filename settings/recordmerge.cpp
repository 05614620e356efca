// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of two copies' records at a save: tables as a union of entries, play time as a sum of shares.
#include "recordmerge.h"

#include <cmath>
#include <cstring>

namespace gyrell {

namespace {

// Entries are told apart by what a player sees of them; the bytes after the name carry no meaning.
bool sameEntry(const Highscoreentry& a, const Highscoreentry& b) { return a.Points == b.Points && a.name() == b.name(); }

template <typename T>
bool sameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The high-score insertion's own rule: above the first entry it does not beat, the last entry falling off.
void enter(Highscoretable& table, const Highscoreentry& entry)
{
    int k = 1;
    while (k < Highscoreplaces && table.place(k).Points > entry.Points) ++k;
    if (table.place(k).Points > entry.Points) return;
    for (int j = Highscoreplaces - 1; j >= k; --j) table.place(j + 1) = table.place(j);
    table.place(k) = entry;
}

}  // namespace

Highscoretable Mergetable(const Highscoretable& disk, const Highscoretable& known, const Highscoretable& mine)
{
    if (sameBytes(disk, known)) return mine;

    // What mine holds beyond known, counted as a multiset: a second entry equal to a known one is new.
    bool matched[Highscoreplaces] = {};
    bool added[Highscoreplaces] = {};
    for (int i = 0; i < Highscoreplaces; ++i) {
        added[i] = true;
        for (int j = 0; j < Highscoreplaces; ++j) {
            if (!matched[j] && sameEntry(mine.Entries[i], known.Entries[j])) {
                matched[j] = true;
                added[i] = false;
                break;
            }
        }
    }
    // From the lowest up, so that among equal points the higher of mine is entered later and stands higher,
    // as it did in mine.
    Highscoretable merged = disk;
    for (int i = Highscoreplaces - 1; i >= 0; --i)
        if (added[i]) enter(merged, mine.Entries[i]);
    return merged;
}

double Mergeplaytime(double disk, double known, double mine)
{
    if (sameBytes(disk, known)) return mine;
    const double share = mine - known;
    // A file that held no number (NaN, infinity) leaves no share to add; this copy's own total is the best left.
    if (!std::isfinite(share)) return mine;
    return disk + share;
}

Prefsdata Mergerecord(const Prefsdata& disk, const Prefsdata& known, const Prefsdata& mine)
{
    Prefsdata merged = mine;
    merged.Playtime = Mergeplaytime(disk.Playtime, known.Playtime, mine.Playtime);
    merged.Arcadescores = Mergetable(disk.Arcadescores, known.Arcadescores, mine.Arcadescores);
    merged.Strategicscores = Mergetable(disk.Strategicscores, known.Strategicscores, mine.Strategicscores);
    return merged;
}

}  // namespace gyrell
