/*
 * Builds, compares and prints findings. They are kept in the order they were added, and a single
 * one of severity Error makes hasErrors true.
 */
#include "tools/pack/finding.h"

#include <algorithm>

namespace faunapad::pack {

namespace {

const char *severityName(Severity severity)
{
    return severity == Severity::Error ? "error" : "warning";
}

} // namespace

bool Finding::operator==(const Finding &other) const
{
    // All four fields count, so the same message on another line is a different finding.
    return severity == other.severity && file == other.file && line == other.line &&
           message == other.message;
}

std::string formatFinding(const Finding &finding)
{
    std::string location = finding.file;
    // Lines count from 1, so 0 is free to mean the whole file and is left out.
    if (finding.line > 0)
        location += ":" + std::to_string(finding.line);
    return location + ": " + severityName(finding.severity) + ": " + finding.message;
}

bool hasErrors(const Findings &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &finding) { return finding.severity == Severity::Error; });
}

void addFinding(Findings &findings, Severity severity, const std::string &file, long line,
                std::string message)
{
    findings.push_back({severity, file, line, std::move(message)});
}

} // namespace faunapad::pack
