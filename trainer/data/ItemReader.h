#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "data/FileError.h"

namespace pelbry {

// Reads the trainer's sequential item format: items separated by commas or
// line ends, texts quoted or bare, decimal numbers, #TRUE#/#FALSE#.
//
// Reads never throw. The first failure is kept and every later read returns
// an empty value, so a reader of a whole file is a straight sequence of reads
// followed by one look at error().
class ItemReader {
public:
    // name is how messages refer to the file.
    ItemReader(QString content, QString name);

    // Reads a whole file (UTF-8, or Windows-1252 when not valid UTF-8).
    static Result<ItemReader> open(const QString& path);

    QString text();
    std::int16_t int16();
    std::int32_t int32();
    std::int16_t boolean();  // -1 for #TRUE#, 0 for #FALSE#
    void skip();             // a header: one item, thrown away

    // True when nothing but blanks and line ends is left.
    bool atEnd();

    bool failed() const { return error_.has_value(); }
    const std::optional<FileError>& error() const { return error_; }
    int itemsRead() const { return items_; }
    int line() const { return line_; }
    // Whether the last item read was a quoted text (headers are usually bare).
    bool lastWasQuoted() const { return lastQuoted_; }
    const QString& name() const { return name_; }

    // Marks the reader failed at the last item read, e.g. for a value out of
    // range that only the caller can judge.
    void fail(const QString& problem);
    // Marks the reader failed where it stands, e.g. at unexpected items
    // after the last one the caller reads.
    void failAtPosition(const QString& problem);

    // The most of a bad item a message quotes, so that a runaway item
    // cannot make the message unreadable.
    static constexpr int kQuotedChars = 40;
    static QString quoted(const QString& item);

private:
    enum class Kind { Text, Number, Boolean };
    std::optional<QString> next(Kind kind);
    std::optional<std::int64_t> number(std::int64_t lo, std::int64_t hi, const char* width);
    void skipBlanks();
    bool atLineEnd() const;
    void takeLineEnd();
    void takeSeparator();
    void failHere(const QString& problem, int line);

    QString s_;
    QString name_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int items_ = 0;
    int itemLine_ = 1;
    bool lastWasLineEnd_ = true;
    bool lastQuoted_ = false;  // blank lines are skipped only between lines
    std::optional<FileError> error_;
};

}  // namespace pelbry
