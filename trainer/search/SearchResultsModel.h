#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "search/BankSearch.h"

namespace pelbry {

// The hits of a search as the rows of a table: the question's number, its
// section's name and the first line of its stem. Replacing the hits resets
// the model in one step, so a list of thousands of hits costs the view no
// more than a few rows.
class SearchResultsModel : public QAbstractTableModel {
public:
    enum Column { Number, Section, FirstLine, Columns };

    // Names of sections 1 to 8 (SylSecName).
    explicit SearchResultsModel(QStringList sectionNames, QObject* parent = nullptr);

    void setHits(std::vector<SearchHit> hits);
    const std::vector<SearchHit>& hits() const { return hits_; }
    // The question on a row, 0 outside the rows.
    int itemNAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList sectionNames_;
    std::vector<SearchHit> hits_;
};

}  // namespace pelbry
