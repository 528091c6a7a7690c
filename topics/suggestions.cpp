#include "topics/suggestions.h"

#include "data/datatext.h"
#include "data/workingdata.h"

namespace faunapad {

namespace {

// Topics read between looks at the clock.
constexpr std::uint64_t TopicsBetweenClockReadings = 1024;

} // namespace

SuggestionPass::SuggestionPass(const QString &typed, std::size_t maxNames)
    : m_prefix(foldTypedText(typed))
    , m_maxNames(maxNames)
{
    // Text of accents alone folds to nothing, and nothing is a prefix of every name.
    if (m_prefix.empty()) {
        m_done = true;
        return;
    }
    // Only names whose first byte folds to the text's first character can begin with it.
    const ByteFolding &folding = dataByteFolding();
    for (std::size_t byte = 0; byte < m_leads.size(); ++byte)
        m_leads[byte] = folding[byte] == m_prefix.front();
    m_data = std::make_unique<DataReader>(openWorkingBody());
    m_walk.emplace(*m_data);
}

SuggestionPass::~SuggestionPass() = default;

bool SuggestionPass::advance(std::chrono::nanoseconds budget)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + budget;
    std::uint64_t sinceClockReading = 0;
    while (!m_done) {
        const DataReader::LeadStep step =
            m_walk->nextLeading(m_leads, TopicsBetweenClockReadings - sinceClockReading);
        if (step.moved == 0)
            finish();
        else if (step.mayLead && startsWithFolded(m_walk->name(), m_prefix))
            take(m_walk->name());
        sinceClockReading += step.moved;
        if (sinceClockReading >= TopicsBetweenClockReadings) {
            if (Clock::now() >= until)
                break;
            sinceClockReading = 0;
        }
    }
    return m_done;
}

// A name written more than once is given once, where it first stands.
void SuggestionPass::take(std::string_view name)
{
    m_probe.assign(name);
    if (m_seen.count(m_probe) > 0)
        return;
    if (m_names.size() == m_maxNames) {
        m_more = true;
        finish();
        return;
    }
    m_names.emplace_back(name);
    m_seen.insert(m_names.back());
}

void SuggestionPass::finish()
{
    m_done = true;
    m_walk.reset();
    if (m_data)
        m_data->close();
}

Suggestions SuggestionPass::result() const
{
    Suggestions found;
    found.names.reserve(static_cast<qsizetype>(m_names.size()));
    for (const std::string &name : m_names)
        found.names.append(fromDataText(name));
    found.more = m_more;
    return found;
}

Suggestions suggestionsFor(const QString &typed, std::size_t maxNames)
{
    SuggestionPass pass(typed, maxNames);
    while (!pass.advance(std::chrono::hours(1))) {
    }
    return pass.result();
}

} // namespace faunapad
