#pragma once

#include <QWidget>

namespace pelbry {

// The mark beside an option the user picked first when it was wrong, in the
// browser and the review: a red cross, with the words "your first answer"
// beside it where the mark is wide enough to hold them. Screen readers hear
// it on the option itself (FirstPickName).
class FirstPickMark : public QWidget {
public:
    explicit FirstPickMark(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What a screen reader calls option i (0 = a) when it was the wrong first
// pick: "Answer b, your first answer, wrong".
QString FirstPickName(int i);

}  // namespace pelbry
