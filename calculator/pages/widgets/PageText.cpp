#include "PageText.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace dovetone {

namespace {

struct Piece {
    QRect rect;  // in page coordinates
    QString text;
};

QString PlainText(const QLabel* label) {
    const QString text = label->text();
    if (label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// The text a control shows to the reader, or nothing for controls that are
// not part of the page's content.
QString ShownText(const QWidget* w) {
    // Parts of a composite control (the box of a combo box, the text of a
    // spin box) are read through the control itself.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return {};
    if (auto* label = qobject_cast<const QLabel*>(w)) return PlainText(label);
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(w)) return list->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (auto* choice = qobject_cast<const QRadioButton*>(w))
        return choice->isChecked() ? choice->text() : QString();
    if (auto* check = qobject_cast<const QCheckBox*>(w))
        return (check->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
               check->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
    return {};
}

QString Clean(QString text) {
    text.remove(QLatin1Char('&'));  // mnemonics
    return text.simplified();
}

}  // namespace

namespace {

// A label the page computes: named, and neither a picture nor the hint line
// (which only says why a result is missing).
bool IsResult(const QLabel* label) {
    return !label->objectName().isEmpty() && label->pixmap().isNull() &&
           label->objectName() != QLatin1String("HintLine");
}

// The page's pieces (those `keep` accepts) in lines as a reader takes them:
// top to bottom, and within a line left to right.
template <typename Keep>
std::vector<std::vector<Piece>> ReadingLines(const QWidget* page, Keep keep) {
    std::vector<Piece> pieces;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !keep(w)) continue;
        const QString text = Clean(ShownText(w));
        if (text.isEmpty()) continue;
        QRect rect(w->mapTo(page, QPoint(0, 0)), w->size());
        // A group's title stands on the group's top edge, not across it.
        if (qobject_cast<const QGroupBox*>(w)) rect.setHeight(w->fontMetrics().height());
        pieces.push_back({rect, text});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    // Pieces whose middles lie within the first one's height share its line.
    std::vector<std::vector<Piece>> lines;
    for (const Piece& piece : pieces) {
        if (!lines.empty()) {
            const QRect& first = lines.back().front().rect;
            if (piece.rect.center().y() <= first.center().y() + first.height() / 2) {
                lines.back().push_back(piece);
                continue;
            }
        }
        lines.push_back({piece});
    }
    for (auto& line : lines)
        std::sort(line.begin(), line.end(),
                  [](const Piece& a, const Piece& b) { return a.rect.left() < b.rect.left(); });
    return lines;
}

}  // namespace

QString PageText(const QWidget* page) {
    QStringList out{page->accessibleName().isEmpty() ? page->objectName() : page->accessibleName()};
    for (const auto& line : ReadingLines(page, [](const QWidget*) { return true; })) {
        QString text = line.front().text;
        for (size_t i = 1; i < line.size(); ++i) {
            // Close neighbours (a caption, its box, its unit) read as one
            // phrase; wider gaps separate columns.
            const int gap = line[i].rect.left() - line[i - 1].rect.right();
            text += (gap > 3 * page->fontMetrics().averageCharWidth() ? QStringLiteral("    ")
                                                                       : QStringLiteral(" ")) +
                    line[i].text;
        }
        out << text;
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// Every label's text, to tell afterwards which ones a button changed.
std::map<const QLabel*, QString> LabelTexts(const QWidget* page) {
    std::map<const QLabel*, QString> texts;
    for (const QLabel* label : page->findChildren<QLabel*>()) texts[label] = label->text();
    return texts;
}

}  // namespace

void AnnounceResults(QWidget* page) {
    auto before = std::make_shared<std::map<const QLabel*, QString>>();
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        QObject::connect(button, &QAbstractButton::pressed, page,
                         [page, before] { *before = LabelTexts(page); });
        // Queued: the page's own handler has set the results by then.
        QObject::connect(
            button, &QAbstractButton::clicked, page,
            [page, button, before] {
                QStringList changed;
                for (const auto& line : ReadingLines(page, [&before](const QWidget* w) {
                         auto* label = qobject_cast<const QLabel*>(w);
                         if (label == nullptr) return false;
                         const auto was = before->find(label);
                         return was == before->end() || was->second != label->text();
                     }))
                    for (const Piece& piece : line) changed << piece.text;
                QString now = changed.join(QLatin1Char(' '));
                // The same results asked for again are told again.
                if (now.isEmpty()) now = button->property("announced").toString();
                if (now.isEmpty()) return;
                button->setProperty("announced", now);
                button->setAccessibleDescription(QString());
                button->setAccessibleDescription(now);
            },
            Qt::QueuedConnection);
    }
}

void CopyPageText(const QWidget* page) {
    QApplication::clipboard()->setText(PageText(page));
}

namespace {

// A result as a screen reader gets it: its text, and a stop only while it has
// one (made selectable, an empty readout would take focus with nothing to read).
class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return PlainText(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (PlainText(static_cast<const QLabel*>(widget())).trimmed().isEmpty())
            state.focusable = false;
        return state;
    }
};

const char* const kResultProperty = "pageResult";

QAccessibleInterface* ResultLabels(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kResultProperty).toBool()) return nullptr;
    return new ResultLabelAccessible(label);
}

}  // namespace

void OfferPageCopy(QWidget* page) {
    static const bool installed = [] {
        QAccessible::installFactory(ResultLabels);
        return true;
    }();
    Q_UNUSED(installed);
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // The hint line only says why a result is missing; made selectable it
        // would take focus while empty, a stop with nothing to read.
        if (!IsResult(label)) continue;
        label->setProperty(kResultProperty, true);
        label->setTextInteractionFlags(label->textInteractionFlags() |
                                       Qt::TextSelectableByMouse);
        // The page's menu serves the labels too, with their selection.
        label->setContextMenuPolicy(Qt::NoContextMenu);
    }
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(page, &QWidget::customContextMenuRequested, page, [page](const QPoint& at) {
        QMenu menu(page);
        auto* label = qobject_cast<QLabel*>(page->childAt(at));
        QAction* copy = menu.addAction(QStringLiteral("&Copy"));
        copy->setObjectName(QStringLiteral("CopySelection"));
        copy->setEnabled(label && label->hasSelectedText());
        QAction* results = menu.addAction(QStringLiteral("Copy &results"));
        results->setObjectName(QStringLiteral("CopyResults"));
        QAction* chosen = menu.exec(page->mapToGlobal(at));
        if (chosen == copy && label)
            QApplication::clipboard()->setText(label->selectedText());
        else if (chosen == results)
            CopyPageText(page);
    });
}

}  // namespace dovetone
