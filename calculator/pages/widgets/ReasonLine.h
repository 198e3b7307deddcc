#pragma once

#include <QLabel>
#include <initializer_list>

namespace dovetone {

// The line at the foot of a page that says why its results show a dash: a
// calculation that cannot be done never leaves the last results standing
// beside new input.
class ReasonLine : public QLabel {
    Q_OBJECT
public:
    explicit ReasonLine(QWidget* parent);

    // The results cleared to their captions and a dash, with the reason; an
    // empty reason means a box held no number.
    void refuse(std::initializer_list<QLabel*> results, const QString& reason);
    // A result was shown: nothing to explain.
    void accept();
    // The results cleared to their dashes on the user's request: nothing to explain either.
    void clearResults(std::initializer_list<QLabel*> results);
};

}  // namespace dovetone
