#pragma once

#include <QByteArray>

#include "state/ProgressFile.h"
#include "state/TrainerState.h"

namespace pelbry::test {

// The two states the save-loop helper stores in turn, as their files: large
// enough that a save takes long enough to be cut short.
inline TrainerState SaveLoopState(bool second) {
    TrainerState s;
    s.Mode = mode::AtSelection;
    s.ColourLevel = second ? 2 : 1;
    s.CumAsked = second ? 20 : 10;
    s.CftTop = s.NcftTop = ScoreColumnFoot;
    s.CursorM = s.CursorF = s.CursorX = s.CursorS = s.CursorW = s.CursorE = 1;
    s.CursorC = s.CursorI = s.CursorY = s.CursorK = s.CursorL = 1;
    for (int p = 31; p <= 60; ++p) {
        s.StemText(p) = QString(1500, second ? u'b' : u'a');
        for (int o = 1; o <= 4; ++o) s.ShownOptions(o, p) = QString(200, u'o');
    }
    return s;
}

inline QByteArray SaveLoopBytes(bool second) {
    TrainerState s = SaveLoopState(second);
    s.Mode = StoredMode(s.Mode);
    return ProgressBytes(s);
}

}  // namespace pelbry::test
