/*
 * Presents a list of search hits as a flat table. setHits replaces the whole list, rowCount
 * follows its size, and data works out each cell from its hit when asked.
 */
#include "search/SearchResultsModel.h"

#include "data/QuestionRecord.h"

namespace pelbry {

SearchResultsModel::SearchResultsModel(QStringList sectionNames, QObject* parent)
    : QAbstractTableModel(parent), sectionNames_(std::move(sectionNames)) {}

void SearchResultsModel::setHits(std::vector<SearchHit> hits) {
    beginResetModel();
    // The list changes between the two reset calls because attached views must give up their
    // indexes before the rows change and ask for everything again afterwards.
    hits_ = std::move(hits);
    endResetModel();
}

int SearchResultsModel::itemNAt(int row) const {
    return row >= 0 && row < rowCount() ? hits_[static_cast<std::size_t>(row)].itemN : 0;
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    const SearchHit& hit = hits_[static_cast<std::size_t>(index.row())];
    const int section = SectionOf(hit.itemN);
    switch (index.column()) {
        case Number:
            return QString::number(hit.itemN);
        case Section:
            // Section numbers start at 1, list positions at 0. A section without a name, such as 9
            // with eight names given, is shown as its number.
            return section >= 1 && section <= sectionNames_.size() ? sectionNames_.at(section - 1)
                                                                   : QString::number(section);
        case FirstLine:
            return hit.firstLine;
        default:
            return {};
    }
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Number:
            return QStringLiteral("Number");
        case Section:
            return QStringLiteral("Section");
        case FirstLine:
            return QStringLiteral("Question");
        default:
            return {};
    }
}

}  // namespace pelbry
