#pragma once

#include <QString>

class QMenu;
class QPoint;
class QWidget;

namespace dovetone {

// A page as plain text, as a user would copy it to a log or a message: a
// heading with the page's name, then the captions, the typed values, the
// chosen options and the results, line by line as they stand on the page,
// left to right. Buttons, pictures and hidden controls are left out.
QString PageText(const QWidget* page);

// Screen readers stay on the button just pressed, so each of the page's
// buttons then describes the labels its press changed (the results, or why
// there are none) in reading order: a reader speaks the description of the
// focused control when it changes.
void AnnounceResults(QWidget* page);

// Makes the page's named labels (its results) selectable with the mouse,
// and gives the page a context menu: "Copy" for a selected result under the
// pointer and "Copy results" for the whole page as text.
void OfferPageCopy(QWidget* page);

// Copies the page as text to the clipboard.
void CopyPageText(const QWidget* page);

}  // namespace dovetone
