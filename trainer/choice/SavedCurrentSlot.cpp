#include "choice/SavedCurrentSlot.h"

namespace pelbry {

SavedCurrentSlot SavedCurrentSlot::take(const TrainerState& state) {
    SavedCurrentSlot s;
    s.LayoutCode = state.LayoutCode(60);
    s.FigureId = state.FigureId(60);
    s.LGp = state.LGp.at(60);
    s.StemText = state.StemText(60);
    s.Options = state.ShownOptions.at(60);
    s.CommentText = state.CommentText(60);
    s.FirstPick = state.FirstPick(60);
    return s;
}

void SavedCurrentSlot::putBack(TrainerState& state) const {
    state.LayoutCode(60) = LayoutCode;
    state.FigureId(60) = FigureId;
    state.LGp.at(60) = LGp;
    state.StemText(60) = StemText;
    state.ShownOptions.at(60) = Options;
    state.CommentText(60) = CommentText;
    state.FirstPick(60) = FirstPick;
}

}  // namespace pelbry
