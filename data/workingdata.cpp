/*
 * Both the body reader and the header field reader begin with the same opening function, so the
 * file's path and its description are given in one place.
 */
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

DataReader openWorkingBody()
{
    DataReader data = openWorkingData();
    data.skipHeader();
    return data;
}

std::string readWorkingHeaderField(HeaderField field)
{
    // The field lies in the header, which openWorkingBody() would already have passed.
    DataReader data = openWorkingData();
    std::string text = HeaderReader(data).read(field);
    data.close();
    return text;
}

} // namespace faunapad
