#pragma once

#include <string>
#include <vector>

namespace faunapad::pack {

enum class Severity { Error, Warning };

// One problem found in a content folder. `line` is the 1-based line of `file` it concerns,
// or 0 when it concerns the file as a whole.
struct Finding
{
    Severity severity;
    std::string file;
    long line;
    std::string message;

    bool operator==(const Finding &other) const;
};

using Findings = std::vector<Finding>;

// "FILE:LINE: error: message", or "FILE: warning: message" for a whole file.
std::string formatFinding(const Finding &finding);

bool hasErrors(const Findings &findings);

void addFinding(Findings &findings, Severity severity, const std::string &file, long line,
                std::string message);

} // namespace faunapad::pack
