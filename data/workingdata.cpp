#include "data/workingdata.h"

#include "scramble/error.h"
#include "scramble/workingfiles.h"

namespace faunapad {

DataReader openWorkingData()
{
    DataReader reader(WorkingDataFile, "the data file " + inQuotes(ScrambledDataFile) +
                                           " (working copy " + inQuotes(WorkingDataFile) + ")");
    reader.open();
    return reader;
}

std::string readWorkingHeaderField(int n)
{
    DataReader data = openWorkingData();
    std::string field = data.readHeaderField(n);
    data.close();
    return field;
}

} // namespace faunapad
