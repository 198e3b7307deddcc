#pragma once

#include <QString>

namespace pelbry {

// The kinds of fault the bank checker finds; tests and tools can pick out one.
enum class BankFault {
    Unreadable,         // a file missing, or a record of the wrong shape
    Numbering,          // question numbers not dense from 1 in their section
    RightOption,        // right option out of range or pointing at nothing
    OptionShape,        // options empty or blank where the layout does not expect it
    GroupMissing,       // a group key with no group record
    NotInGroup,         // a question missing from its own group's list
    MemberNotBack,      // a group list member that does not name the group
    UnknownMarkup,      // an "@@" or backquote code the trainer does not know
    FigureMissing,      // a figure id with no figure resource
    FigureFit,          // a figure too large for the layout it gets
    NameListLength,     // a list of Namesetc.rae of the wrong length
    SectionSequence,    // SylSecSequence out of range or missing a section
    SectionTooSmall,    // fewer questions than the section needs
    StudyTextFit,       // study text longer than the study screen
    OptionFit,          // an option longer than its two lines
    StemFit,            // a stem longer than its area
    LongestOption,      // the right option too often the longest
    KeyPositions,       // kept-order keys bunched on some letters
    CommentHandsOver,   // a comment giving the answer or the formula
    StudyWorksNumbers,  // a study text working a question's own numbers
    SimilarStems,       // near-identical stems in different groups
    Explanation,        // an explanation missing or not fitting
    Coverage,           // a syllabus item not taught, or a map line in error
    RecordValue,        // an empty stem, a keep-order flag not -1 or 0, a runaway comment
    FigureText,         // a figure without a description for screen readers
};

// One fault of the bank, with the file and the record it was found in.
struct BankProblem {
    BankFault fault = BankFault::Unreadable;
    QString file;     // e.g. "Questions3.rae"
    QString item;     // e.g. "question 3017", "group 3005", "line 12 (item 40)"; may be empty
    QString problem;  // a sentence

    // "Questions3.rae, question 3017: the right option is 5, but only 1 to 4 exist."
    QString message() const;
};

}  // namespace pelbry
