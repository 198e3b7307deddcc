#pragma once

#include <QIcon>
#include <QString>

namespace pelbry {

// The pictures of the mock examination, drawn here rather than shipped as
// files: the tool-bar and results buttons and the images its question list
// can carry. Each is a flat symbol on a round badge that stays legible from
// list-item size to a large button.
enum class ExamPicture {
    Back,      // previous question
    Forward,   // next question
    Stop,      // stop and mark
    Ok,        // confirm and close the results
    Tick,      // list image "tick"
    NoAnswer,  // list image "noanswer"
    Cross,     // list image "cross"
    Lt,        // list image "lt"
};

QIcon ExamIcon(ExamPicture picture);

// The list images by the keys the examination's list uses ("tick",
// "noanswer", "cross", "lt"); an empty icon for any other key.
QIcon ExamListImage(const QString& key);

}  // namespace pelbry
