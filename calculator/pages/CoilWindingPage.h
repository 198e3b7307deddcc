#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QRadioButton;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Coil Winding": a single-layer coil for an inductance, beside the table of
// wire gauges.
class CoilWindingPage : public QWidget {
    Q_OBJECT
public:
    explicit CoilWindingPage(QWidget* parent = nullptr);

    // The wire table's text colour, which the window keeps in its settings.
    static QColor TableColour(const QPlainTextEdit* table);
    static void SetTableColour(QPlainTextEdit* table, const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Button8Click();
    void CoilEnter();
    void popup();
    void TextColour1Click();
    void placeHeader();

    QWidget* header_;
    std::vector<QLabel*> headerColumns_;
    QPlainTextEdit* table_;
    QMenu* tableMenu_;
    QAction* copy_;
    NumericEdit* diameter_;
    NumericEdit* length_;
    NumericEdit* inductance_;
    QRadioButton* dustCore_;
    QLabel* winding_;
    ReasonLine* reason_;
    QLabel* singleLayer_;
};

}  // namespace dovetone
