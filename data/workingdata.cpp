#include "workingdata.h"

#include "error.h"
#include "workingfiles.h"

namespace faunapad {

DataReader openWorkingData()
{
    DataReader reader(WorkingDataFile, "the data file " + inQuotes(ScrambledDataFile) +
                                           " (working copy " + inQuotes(WorkingDataFile) + ")");
    reader.open();
    return reader;
}

} // namespace faunapad
