// pelbry-bankcheck [--strict | --bind RULE,...] [--all] FOLDER: checks the
// question bank in FOLDER and prints every problem found, one per line, then
// the content rules, each with its figure and PASS or FAIL and its faults.
// It exits with status 1 when there is a problem or a binding rule fails.
// The rules bind only when asked: --strict binds all, --bind the ones named;
// a rule that does not bind lists its first faults only, unless --all.
// Figures are judged as the program finds them: among those compiled in from
// trainer/bank/figures, so a new figure counts once the build has taken it in.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "check/BankCheck.h"

namespace {

constexpr size_t kFaultsShown = 10;

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks the question bank in a folder."));
    parser.addHelpOption();
    const QCommandLineOption strict(QStringLiteral("strict"),
                                    QStringLiteral("Every content rule must pass."));
    const QCommandLineOption bind(
        QStringLiteral("bind"),
        QStringLiteral("These content rules must pass (comma-separated): %1.")
            .arg(pelbry::BankRuleNames().join(QStringLiteral(", "))),
        QStringLiteral("rules"));
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("List every fault of every rule."));
    parser.addOptions({strict, bind, all});
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The bank's folder."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr,
                     "usage: pelbry-bankcheck [--strict | --bind RULE,...] [--all] "
                     "BANK-FOLDER\n");
        return 2;
    }
    QStringList binding = parser.isSet(strict)
                              ? pelbry::BankRuleNames()
                              : parser.value(bind).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& name : binding)
        if (!pelbry::BankRuleNames().contains(name)) {
            std::fprintf(stderr, "pelbry-bankcheck: no rule is called \"%s\".\n",
                         name.toUtf8().constData());
            return 2;
        }

    const QString folder = parser.positionalArguments().front();
    const pelbry::BankReport report = pelbry::CheckBankWithRules(folder);
    for (const pelbry::BankProblem& p : report.problems) print(p.message());

    size_t failedBinding = 0;
    print(QStringLiteral("Content rules:"));
    for (const pelbry::RuleReport& rule : report.rules) {
        const bool binds = binding.contains(rule.name);
        if (binds && !rule.passed()) ++failedBinding;
        print(QStringLiteral("%1 %2%3: %4")
                  .arg(rule.passed() ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                  .arg(rule.name)
                  .arg(binds ? QString() : QStringLiteral(" (not binding)"))
                  .arg(rule.figure));
        for (const QString& row : rule.table) print(QStringLiteral("    ") + row);
        const size_t shown = binds || parser.isSet(all)
                                 ? rule.problems.size()
                                 : std::min(rule.problems.size(), kFaultsShown);
        for (size_t i = 0; i < shown; ++i) print(QStringLiteral("  ") + rule.problems[i].message());
        if (shown < rule.problems.size())
            print(QStringLiteral("  ... and %1 more (--all lists them)")
                      .arg(rule.problems.size() - shown));
    }

    if (report.problems.empty() && failedBinding == 0) {
        std::printf("The bank in %s is sound.\n", folder.toUtf8().constData());
        return 0;
    }
    if (!report.problems.empty())
        std::fprintf(stderr, "%zu problem(s) found.\n", report.problems.size());
    if (failedBinding > 0) std::fprintf(stderr, "%zu binding rule(s) failed.\n", failedBinding);
    return 1;
}
