/*
 * Runs the content check against real folders and compares the findings it returns. ContentFolder
 * writes the sample content in one of the two forms, a test then changes the data file or some
 * pictures, and checkContentFolder or inspectContentFolder judges the result. Most tests are
 * tables crossed with both forms, so sources and device folders are held to the same answers. Each
 * check gets the fixed date Today, which keeps the valid-until cases from changing with the
 * calendar. The last tests cover the texts made from reports and findings and need no folder.
 */
#include "scramble/decodefile.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "tools/pack/contentcheck.h"
#include "tools/pack/contentfolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace faunapad::pack {

// GoogleTest finds PrintTo through the namespace of the argument's type, so both overloads stand
// outside the unnamed namespace. A failed comparison then prints a finding as the tool would write
// it, not as raw bytes.
void PrintTo(const Finding &finding, std::ostream *out)
{
    *out << formatFinding(finding);
}

void PrintTo(ContentForm form, std::ostream *out)
{
    *out << (form == ContentForm::Plain ? "plain" : "scrambled");
}

namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

using ::testing::HasSubstr;

namespace fs = std::filesystem;

// The day every check in these tests runs on.
const QDate Today{2030, 6, 15};

// The sample header takes lines 1 to 10, so the body starts on line 11.
std::string withBody(const std::string &body)
{
    return test::DataFile{}.bytes() + body;
}

std::string withHeader(const std::vector<std::string> &fields, const std::string &body = {})
{
    test::DataFile data;
    data.header = fields;
    return data.bytes() + body;
}

// The sample content in the form asked for, with the data file and extra pictures replaced.
class ContentFolder
{
public:
    // m_folder is a member and so exists before this body runs. The relative paths used here and
    // in the tests count on that folder being the current one.
    explicit ContentFolder(ContentForm form)
        : m_form(form)
    {
        test::writeSampleContent();
        if (form == ContentForm::Plain)
            turnPlain();
    }

    // Takes the plain bytes in either form and changes neither encoding nor line ends, so a case
    // can put LF line ends or UTF-8 into a device folder too.
    void writeData(const std::string &plain)
    {
        if (m_form == ContentForm::Plain)
            test::writeFile(PlainDataFile, plain);
        else
            test::writeScrambled("faunapad.dat", plain);
    }

    // The check recognises a format from the content, so one extension serves bmp, png, jpeg and
    // broken bytes alike. In the plain form this does not replace a sample picture: "start.bin"
    // beside "start.bmp" would be two files sharing a name, so a test that replaces one calls
    // removePicture first.
    void writePicture(const std::string &stem, const std::string &plain)
    {
        if (m_form == ContentForm::Plain)
            test::writeFile(std::string(PictureFolder) + "/" + stem + ".bin", plain);
        else
            test::writeScrambled(stem + ".img", plain);
    }

    void removePicture(const std::string &stem)
    {
        if (m_form == ContentForm::Plain)
            fs::remove(fs::path(PictureFolder) / (stem + ".bmp"));
        else
            fs::remove(stem + ".img");
    }

    // Builds the path from the folder's own path, as the check does, because tests compare it with
    // Finding::file as text.
    std::string dataFile() const
    {
        return (fs::path(path()) / (m_form == ContentForm::Plain ? PlainDataFile : "faunapad.dat"))
            .string();
    }

    std::string path() const { return m_folder.path(); }
    Findings check() const { return checkContentFolder(path(), m_form, Today); }

private:
    // Decodes the scrambled sample into a source folder: faunapad.txt and pictures/*.bmp.
    void turnPlain()
    {
        fs::create_directory(PictureFolder);
        // Pictures lie beside the data file in the device form, so one level is enough. The
        // scrambled files are removed after decoding, or the folder would hold both forms at once.
        for (const fs::directory_entry &entry : fs::directory_iterator(".")) {
            if (entry.path().extension() != ".img")
                continue;
            // The extension is added to the string; replacing it on the path would cut a stem such
            // as "ant.2" down to "ant".
            DecodeFile(entry.path().string(),
                       (fs::path(PictureFolder) / entry.path().stem()).string() + ".bmp");
            fs::remove(entry.path());
        }
        DecodeFile("faunapad.dat", PlainDataFile);
        fs::remove("faunapad.dat");
    }

    test::TestFolder m_folder;
    ContentForm m_form;
};

const ContentForm BothForms[] = {ContentForm::Scrambled, ContentForm::Plain};

std::string formName(ContentForm form)
{
    return form == ContentForm::Plain ? "plain" : "scrambled";
}

// One finding in the data file, told by its severity, line and a phrase of its message.
struct Expected
{
    Severity severity;
    long line;
    // Matched as a part of the message, so wording around the phrase can change without breaking
    // the case.
    const char *phrase;
};

// Quoted data is cut after 60 characters, here the tilde and 59 letters, with an ellipsis behind
// them. DataCases keeps a pointer into this string, so it must be defined before the table and
// live as long.
const std::string CutTopicLineMessage =
    "the header has 5 fields before ~" + std::string(59, 'A') + "\u2026 on line 6; it needs 10.";

struct DataCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *label;
    std::string data;
    std::vector<Expected> findings;
    std::map<std::string, std::string> extraPictures = {}; // stem → plain bytes
    // Forms of the data file only a source can have (UTF-8, LF line ends) are not tried as a
    // device folder, whose data file is always Windows-1252 with CR LF.
    bool sourceOnly = false;
};

// Both parameters travel in one tuple, so a case that only a source can have is left out for the
// other form instead of being skipped while running.
class DataCheckTest : public ::testing::TestWithParam<std::tuple<DataCase, ContentForm>>
{
};

// The findings about the data file; pictures that nothing uses are tested on their own.
Findings aboutFile(const Findings &findings, const std::string &file)
{
    // Keeps the order of the findings, which the table relies on. Without this filter a case that
    // uses only ANT would also have to list warnings for the pictures of the other sample topics.
    Findings about;
    std::copy_if(findings.begin(), findings.end(), std::back_inserter(about),
                 [&file](const Finding &finding) { return finding.file == file; });
    return about;
}

TEST_P(DataCheckTest, ReportsEachProblemAtItsLine)
{
    const auto &[testCase, form] = GetParam();
    ContentFolder content(form);
    content.writeData(testCase.data);
    for (const auto &[stem, bytes] : testCase.extraPictures)
        content.writePicture(stem, bytes);

    const Findings findings = aboutFile(content.check(), content.dataFile());

    // Stops the test when the counts differ, because the loop below uses one index for both lists.
    // Extra findings fail a case as much as missing ones, and their order counts too.
    ASSERT_EQ(findings.size(), testCase.findings.size()) << ::testing::PrintToString(findings);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Expected &expected = testCase.findings[i];
        EXPECT_EQ(findings[i].severity, expected.severity) << formatFinding(findings[i]);
        EXPECT_EQ(findings[i].line, expected.line) << formatFinding(findings[i]);
        EXPECT_THAT(findings[i].message, HasSubstr(expected.phrase))
            << formatFinding(findings[i]) << "\nlacks: " << expected.phrase;
    }
}

// Drops a CR only where an LF follows: "a\r\nb\rc" becomes "a\nb\rc", so a lone CR keeps its
// meaning as a line end.
std::string withLfLineEnds(std::string bytes)
{
    std::string lf;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            lf += bytes[i];
    }
    return lf;
}

// Ten header fields with `first` as field 1.
std::string withValidUntil(const std::string &first, const std::string &body)
{
    return withHeader({first, "W", "F", "V", "C", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""}, body);
}

const std::string Ant = "~ANT\r\nant\r\nA small hard worker.\r\n";
const std::string Bee = "~BEE\r\nbee\r\nBuzzes.\r\n";
const std::string Cat = "~CAT\r\ncat\r\nSleeps.\r\n";
const std::string Utf8Bom = "\xEF\xBB\xBF";
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

const DataCase DataCases[] = {
    {"sample_is_clean", withBody(Ant + Bee + Cat), {}},
    {"further_record_lines_are_ignored", withBody(Ant + "a note\r\n\r\n" + Bee), {}},
    {"lone_cr_line_ends",
     "\"2036-12-31\"\rW\rF\rV\rC\r\"\"\r\"\"\r\"\"\r\"\"\r\"\"\r~ANT\rant\rA.\r~ANT\rant\rA.\r",
     {{E, 14, "already used on line 11"}}},

    // How authors save the data file on Linux.
    {"lf_line_ends",
     withLfLineEnds(withBody(Ant + Bee + Ant)),
     {{E, 17, "\u201cANT\u201d is already used on line 11"}},
     {},
     true},
    {"lf_and_cr_lf_mixed",
     withLfLineEnds(withHeader({"\"2036-12-31\""})) + withBody(Ant + Bee).substr(13),
     {},
     {},
     true},
    {"utf8",
     withLfLineEnds(withBody(Ant + "~BEE\r\nbee\r\nSips caf\u00e9 \u2013 always.\r\n")),
     {},
     {},
     true},
    {"utf8_with_byte_order_mark",
     Utf8Bom + withBody(Ant + "~CAF\u00c9\r\nbee\r\nB.\r\n"),
     {},
     {},
     true},
    {"windows_1252", withBody(Ant + "~CAF\xC9\r\nbee\r\nSips caf\xE9 \x96 always.\r\n"), {}},
    {"utf8_character_windows_1252_lacks",
     withBody(Ant + "~BEE\r\nbee\r\nLikes \u2713 and \U0001F41D.\r\n"),
     {{E, 16, "Column 7 holds \u201c\u2713\u201d (U+2713), which the device cannot show"},
      {E, 16, "Column 13 holds \u201c\U0001F41D\u201d (U+1F41D)"}},
     {},
     true},
    {"byte_order_mark_on_windows_1252",
     Utf8Bom + withBody(Ant + "~BEE\r\nbee\r\nSips caf\xE9.\r\n"),
     {{E, 16, "starts with a UTF-8 byte-order mark, but this line is not UTF-8"}},
     {},
     true},

    // Header mistakes: each one shifts the body, so the error names the field that took it.
    {"header_of_seven_fields",
     withHeader({"\"2036-12-31\"", "W", "F", "V", "C", "\"\"", "\"\""}),
     {{E, 8, "only 7 of its 10 fields"}}},
    {"header_of_five_fields",
     withHeader({"\"2036-12-31\"", "W", "F", "V", "C"}, Ant + Bee),
     {{E, 6,
       "Header field 6 is the topic line \u201c~ANT\u201d: the header has 5 fields before ~ANT "
       "on line 6; it needs 10."}}},
    // The topic line the header took is quoted as far as any data is, not whole.
    {"header_of_five_fields_and_a_topic_line_of_900_kb",
     withHeader({"\"2036-12-31\"", "W", "F", "V", "C"},
                "~" + std::string(900 * 1024, 'A') + "\r\nant\r\nA.\r\n"),
     {{E, 6, CutTopicLineMessage.c_str()}}},
    {"blank_lines_for_empty_fields",
     withHeader({"\"2036-12-31\"", "W", "F", "V", "C", "", "", "", "", ""}, Ant + Bee),
     {{E, 11,
       "the header has 5 fields before ~ANT on line 11; it needs 10. Blank lines are not "
       "fields: write \"\" for an empty one."}}},
    {"comma_in_unquoted_field",
     withHeader({"\"2036-12-31\"", "Welcome, traveller", "F", "V", "C", "\"\"", "\"\"", "\"\"",
                 "\"\"", "\"\""},
                Ant + Bee),
     {{E, 10,
       "not a topic line (~NAME): the header has 11 fields before ~ANT on line 11; it needs 10. "
       "Header field 3 starts after a comma on line 2: put a field that holds a comma in double "
       "quotes."}}},
    {"header_quote_never_closed",
     withHeader({"\"2036-12-31\"", "W", "\"F, unfinished"}),
     {{E, 3, "only 2 of its 10 fields"}}},
    {"empty_file", "", {{E, 1, "only 0 of its 10 fields"}}},

    // The valid-until date, checked on 2030-06-15.
    {"valid_until_not_a_date",
     withValidUntil("\"soon\"", Ant + Bee),
     {{E, 1, "\u201csoon\u201d, which is not a date. Write it as YYYY-MM-DD"}}},
    {"valid_until_empty", withValidUntil("\"\"", Ant), {{E, 1, "is empty"}}},
    {"valid_until_no_such_day",
     withValidUntil("2036-02-30", Ant),
     {{E, 1, "written as YYYY-MM-DD, but no calendar has that day"}}},
    {"valid_until_two_digit_year",
     withValidUntil("12/31/36", Ant),
     {{E, 1, "whose year has two digits"}}},
    {"valid_until_in_us_form",
     withValidUntil("12/31/2036", Ant),
     {{W, 1,
       "\u201c12/31/2036\u201d, is not written as YYYY-MM-DD: the device reads it only in "
       "locales whose date form it matches"}}},
    {"valid_until_in_german_form",
     withValidUntil("31.12.2036", Ant),
     {{W, 1, "Write it as 2036-12-31."}}},
    {"valid_until_passed",
     withValidUntil("2030-06-14", Ant),
     {{W, 1, "2030-06-14 has passed: every start of the device will show the warning"}}},
    {"valid_until_today", withValidUntil("2030-06-15", Ant), {{W, 1, "2030-06-15 is today"}}},
    {"valid_until_within_30_days",
     withValidUntil("2030-07-15", Ant),
     {{W, 1, "2030-07-15 is in 30 days"}}},
    {"valid_until_in_31_days", withValidUntil("2030-07-16", Ant), {}},

    {"no_topics_after_header", withBody(""), {{E, 11, "no topics after the header"}}},
    {"first_body_line_not_a_topic",
     withBody("ANT\r\n" + Ant),
     {{E, 11, "first line after the header is not a topic line"}}},
    {"first_body_line_indented_mark",
     withBody(" ~ANT\r\nant\r\nA.\r\n" + Bee),
     {{E, 11, "first line after the header is not a topic line"}}},
    {"record_without_description",
     withBody(Ant + "~BEE\r\nbee\r\n"),
     {{E, 14, "\u201cBEE\u201d is cut short: its description line is missing"}}},
    {"topic_line_last_in_file",
     withBody(Ant + "~BEE"),
     {{E, 14, "\u201cBEE\u201d is cut short: its picture line is missing"}}},
    {"record_cut_by_next_topic",
     withBody("~ANT\r\n" + Bee),
     {{E, 11, "\u201cANT\u201d is cut short: its picture line is missing"}}},
    {"duplicate_name",
     withBody(Ant + Bee + Ant),
     {{E, 17, "\u201cANT\u201d is already used on line 11"}}},
    {"out_of_order",
     withBody(Bee + Ant + Cat),
     {{W, 14, "\u201cANT\u201d comes after \u201cBEE\u201d, out of alphabetical order"}}},
    {"name_with_lower_case",
     withBody("~Ant\r\nant\r\nA.\r\n" + Bee),
     {{W, 11, "\u201cAnt\u201d has letters a to z"}}},
    {"lower_case_name_leaves_its_neighbours_in_order",
     withBody(Ant + "~Bat\r\nbee\r\nB.\r\n" + Bee),
     {{W, 14, "\u201cBat\u201d has letters a to z"}}},
    {"trailing_space_is_part_of_the_name",
     withBody("~ANT \r\nant\r\nA.\r\n~ANT\r\nant\r\nA.\r\n"),
     {{W, 11, "\u201cANT \u201d ends with a space, which is part of the name"},
      {W, 14, "\u201cANT\u201d comes after \u201cANT \u201d"}}},
    {"leading_space", withBody("~ ANT\r\nant\r\nA.\r\n"), {{W, 11, "begins with a space"}}},
    {"picture_name_leaves_the_folder",
     withBody("~ANT\r\n../ant\r\nA.\r\n" + Bee),
     {{E, 12, "names the picture \u201c../ant\u201d, which is not a plain file name"}}},
    {"empty_picture_name",
     withBody("~ANT\r\n\r\nA.\r\n"),
     {{E, 12, "names the picture \u201c\u201d, which is not a plain file name"}}},
    {"missing_picture",
     withBody(Ant + "~BEE\r\nghost\r\nB.\r\n"),
     {{E, 15, "\u201cBEE\u201d cannot show its picture"}}},
    {"picture_line_with_extension",
     withBody(Ant + "~BEE\r\nbee.bmp\r\nB.\r\n"),
     {{E, 15, "Leave the extension off the picture line: write \u201cbee\u201d."}}},
    {"picture_differs_only_in_case",
     withBody(Ant + "~BEE\r\nBee\r\nB.\r\n"),
     {{E, 15, "differs from it only in capitals and small letters"}}},
    {"picture_that_does_not_load",
     withBody(Ant + "~BEE\r\nbroken\r\nB.\r\n"),
     {{E, 15, "not in a picture format"}},
     {{"broken", "this is no picture"}}},
    {"picture_too_large",
     withBody(Ant + "~BEE\r\nhuge\r\nB.\r\n"),
     {{E, 15, "too large"}},
     {{"huge", test::encodedPicture(test::solidPicture(4097, 1, Qt::red), "BMP")}}},
    {"picture_larger_than_the_screen",
     withBody(Ant + "~BEE\r\nwide\r\nB.\r\n"),
     {{W, 15, "has a picture of 122 \u00d7 121 pixels, larger than the screen's 121 \u00d7 121"}},
     {{"wide", test::encodedPicture(test::solidPicture(122, 121, Qt::red), "BMP")}}},
    {"picture_the_size_of_the_screen",
     withBody(Ant + "~BEE\r\nfull\r\nB.\r\n"),
     {},
     {{"full", test::encodedPicture(test::solidPicture(121, 121, Qt::red), "BMP")}}},
    {"several_problems_in_file_order",
     withBody("~CAT\r\ncat\r\nC.\r\n~BEE\r\nghost\r\nB.\r\n~CAT\r\ncat\r\n"),
     {{W, 14, "out of alphabetical order"},
      {E, 15, "cannot show its picture"},
      {E, 17, "already used on line 11"},
      {E, 17, "cut short"}}},
    {"numbered_pictures_load",
     withBody(Ant + Bee + Cat),
     {},
     {{"ant.2", test::encodedPicture(test::solidPicture(4, 4, Qt::red), "PNG")},
      {"ant.3", test::encodedPicture(test::solidPicture(4, 4, Qt::red), "JPEG")}}},
    {"numbered_picture_that_does_not_load",
     withBody(Ant + Bee + Cat),
     {{E, 12, "The topic \u201cANT\u201d cannot show its picture 2: "}},
     {{"ant.2", "this is no picture"}}},
    {"numbered_picture_larger_than_the_screen",
     withBody(Ant + Bee + Cat),
     {{W, 15, "has as its picture 3 a picture of 122 \u00d7 5 pixels, larger than the screen's"}},
     {{"bee.2", test::encodedPicture(test::solidPicture(4, 4, Qt::red), "BMP")},
      {"bee.3", test::encodedPicture(test::solidPicture(122, 5, Qt::red), "BMP")}}},
};

// Every case as sources, and as a device folder where that form can hold it.
std::vector<std::tuple<DataCase, ContentForm>> dataCasesInEachForm()
{
    // Built by hand because ::testing::Combine pairs everything with everything and could not
    // leave out the source-only rows for the scrambled form.
    std::vector<std::tuple<DataCase, ContentForm>> cases;
    for (const DataCase &testCase : DataCases) {
        for (const ContentForm form : BothForms) {
            if (form == ContentForm::Plain || !testCase.sourceOnly)
                cases.emplace_back(testCase, form);
        }
    }
    return cases;
}

// The form is added to the name because most labels run twice and GoogleTest refuses two tests
// with one name.
INSTANTIATE_TEST_SUITE_P(Cases, DataCheckTest, ::testing::ValuesIn(dataCasesInEachForm()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    formName(std::get<1>(info.param));
                         });

class FolderCheckTest : public ::testing::TestWithParam<ContentForm>
{
};

TEST_P(FolderCheckTest, EveryFixedPictureIsRequired)
{
    for (const FixedPicture &fixed : fixedPictures()) {
        // Adds the stem to failure messages, which would otherwise not tell which round of the
        // loop failed.
        SCOPED_TRACE(fixed.stem);
        // A new folder in each round, so one picture is missing at a time and a single finding is
        // the right answer.
        ContentFolder content(GetParam());
        content.removePicture(fixed.stem);

        const Findings findings = content.check();

        ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
        EXPECT_EQ(findings[0].severity, Severity::Error);
        EXPECT_EQ(findings[0].line, 0);
        // A missing source picture could have had several extensions, so the finding names the
        // folder; on the device the file name is fixed and can be given in full.
        const fs::path expectedPlace =
            GetParam() == ContentForm::Plain
                ? fs::path(content.path()) / PictureFolder
                : fs::path(content.path()) / (fixed.stem + std::string(".img"));
        EXPECT_EQ(findings[0].file, expectedPlace.string());
        EXPECT_THAT(findings[0].message, HasSubstr(fixed.role));
    }
}

TEST_P(FolderCheckTest, FixedPictureThatDoesNotLoad)
{
    ContentFolder content(GetParam());
    content.removePicture("start");
    // The text begins with the GIF signature but holds no image, unlike "this is no picture" in
    // the table, which begins as no format does. The sample's picture is removed first so that the
    // two do not share a name in the plain form.
    content.writePicture("start", "GIF89a but nothing more");

    const Findings findings = content.check();

    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_THAT(findings[0].message,
                HasSubstr("start-up picture \u201cstart\u201d cannot be shown"));
}

TEST_P(FolderCheckTest, MissingDataFileIsOneError)
{
    ContentFolder content(GetParam());
    fs::remove(content.dataFile());

    const Findings findings = content.check();

    // One finding also means that the pictures are not all reported as unused just because there
    // are no topics to name them.
    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    // Putting the finding's own message into the expected value leaves severity, file and line to
    // be compared; the text is checked on the next line.
    EXPECT_EQ(findings[0], (Finding{Severity::Error, content.dataFile(), 0, findings[0].message}));
    EXPECT_THAT(findings[0].message, HasSubstr("No such file"));
}

// A device folder's data file left plain, or a source's data file scrambled.
TEST_P(FolderCheckTest, DataFileInTheOtherFormIsNamedSo)
{
    ContentFolder content(GetParam());
    const std::string plain = test::DataFile{}.bytes() + "~ANT\r\nant\r\nA small hard worker.\r\n";
    // Writes over the sample's data file under its usual name, so only the form of the bytes is
    // wrong and the pictures stay in the right one.
    if (GetParam() == ContentForm::Plain)
        test::writeScrambled(PlainDataFile, plain);
    else
        test::writeFile("faunapad.dat", plain);

    const Findings findings = aboutFile(content.check(), content.dataFile());

    // Only the first finding is fixed here. Reading the file in the wrong form garbles all its
    // lines, so more findings may follow.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_THAT(findings[0].message, ::testing::HasSubstr("is a date only with every byte "
                                                          "complemented"));
}

INSTANTIATE_TEST_SUITE_P(Forms, FolderCheckTest, ::testing::ValuesIn(BothForms),
                         [](const auto &info) { return formName(info.param); });

// Two formats of one picture would both become "ant.img"; which one the device shows would
// depend on the order they were packed in.
TEST(PlainFolderCheckTest, PicturesSharingAStemAreAnError)
{
    ContentFolder content(ContentForm::Plain);
    // The sample already has pictures/ant.bmp, so this second format makes the clash.
    test::writeFile("pictures/ant.png",
                    test::encodedPicture(test::solidPicture(4, 4, Qt::red), "PNG"));

    const Findings findings = content.check();

    // The clash is the only finding: both files load, and neither is reported as unused, because
    // the stem "ant" is used.
    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_EQ(findings[0].file, (fs::path(content.path()) / PictureFolder).string());
    EXPECT_THAT(findings[0].message,
                HasSubstr("\u201cant.bmp\u201d and \u201cant.png\u201d share one name"));
}

// Without the folder every picture is missing; that is said once.
TEST(PlainFolderCheckTest, MissingPictureFolderIsOneError)
{
    ContentFolder content(ContentForm::Plain);
    fs::remove_all(PictureFolder);

    const Findings findings = content.check();

    // Fixed and topic pictures are all gone with the folder, yet none is reported by itself; the
    // checker gives an empty state for each once the folder is known to be missing.
    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_EQ(findings[0].file, (fs::path(content.path()) / PictureFolder).string());
    EXPECT_THAT(findings[0].message, HasSubstr("There is no folder \u201cpictures\u201d"));
}

// A folder of one form checked as the other is one error that names the right command.
TEST(FolderFormTest, SourceFolderCheckedAsDeviceFolderSuggestsPlain)
{
    ContentFolder content(ContentForm::Plain);

    // Calls the check directly because content.check() would pass the form the folder was made in.
    const Findings findings = checkContentFolder(content.path(), ContentForm::Scrambled, Today);

    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_EQ(findings[0].file, content.path());
    EXPECT_THAT(findings[0].message, HasSubstr("This is a source folder"));
    EXPECT_THAT(findings[0].message, HasSubstr("faunapad-pack check --plain " + content.path()));
}

TEST(FolderFormTest, DeviceFolderCheckedAsSourcesSuggestsLeavingOutPlain)
{
    ContentFolder content(ContentForm::Scrambled);

    // The opposite mix-up: a scrambled folder is checked as sources, again without
    // content.check(), which would choose the matching form.
    const Findings findings = checkContentFolder(content.path(), ContentForm::Plain, Today);

    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_THAT(findings[0].message, HasSubstr("This is a device folder"));
}

// A device data file with LF line ends is read as one long line; the check says why.
TEST(DeviceFolderCheckTest, LineFeedLineEndsAreAnError)
{
    ContentFolder content(ContentForm::Scrambled);
    content.writeData("\"2036-12-31\"\nW\nF\nV\nC\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n~ANT\nant\nA.\n");

    const Findings findings = aboutFile(content.check(), content.dataFile());

    // The header is incomplete when read as one line, so other findings may follow; the one that
    // explains the cause has to come first.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_THAT(findings[0].message, HasSubstr("an LF without a CR before it"));
}

class PictureUseTest : public ::testing::TestWithParam<ContentForm>
{
};

// Pictures nothing shows are reported one by one; numbered further pictures of a topic's
// picture count as used.
TEST_P(PictureUseTest, PicturesNothingUsesAreWarnedAbout)
{
    ContentFolder content(GetParam());
    // The sample's topics use all its pictures, so the warnings can come only from the four added
    // below. Of these "ant.2" is used, being the second picture of a topic, while "ant.x" has no
    // number and "spare.2" belongs to a stem that no topic names.
    content.writeData(test::sampleDataFile().bytes());
    const std::string bytes = test::encodedPicture(test::solidPicture(4, 4, Qt::red), "BMP");
    for (const char *stem : {"spare", "ant.2", "spare.2", "ant.x"})
        content.writePicture(stem, bytes);

    const Findings findings = content.check();

    std::vector<std::string> unused;
    for (const Finding &finding : findings) {
        EXPECT_EQ(finding.severity, Severity::Warning) << formatFinding(finding);
        EXPECT_THAT(finding.message,
                    HasSubstr("No topic and no part of the device uses this picture"));
        // stem() takes off only the last extension, so "spare.2.img" and "spare.2.bin" both give
        // "spare.2".
        unused.push_back(fs::path(finding.file).stem().string());
    }
    EXPECT_EQ(unused, (std::vector<std::string>{"ant.x", "spare", "spare.2"}));
}

// The picture a hint points at, and its numbered pictures, are not reported again as ones
// nothing uses.
TEST_P(PictureUseTest, PictureNamedInAHintIsNotReportedAgain)
{
    test::DataFile data = test::sampleDataFile();
    // The third topic names its picture "cat" in small letters; the capital makes the name match
    // no file while the hint can still find it.
    data.topics[2].picture = "Cat";
    ContentFolder content(GetParam());
    content.writeData(data.bytes());
    content.writePicture("cat.2", test::encodedPicture(test::solidPicture(4, 4, Qt::red), "BMP"));

    const Findings findings = content.check();

    // The error about the topic is all that remains. "cat" and "cat.2" are both unused by name,
    // and without the hint being remembered each would add a warning.
    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_THAT(findings[0].message, HasSubstr("differs from it only in capitals"));
}

// Numbered pictures the device never reaches: after a gap, beyond the largest number, or of a
// stem that no topic's picture line names (the start picture's is no topic's).
TEST_P(PictureUseTest, NumberedPicturesTheDeviceNeverShowsAreWarnedAbout)
{
    ContentFolder content(GetParam());
    content.writeData(test::sampleDataFile().bytes());
    const std::string bytes = test::encodedPicture(test::solidPicture(4, 4, Qt::red), "BMP");
    // One picture for each reason, plus "ant.2", which is shown and must not appear. It brings
    // ANT's count to 2, so "ant.4" is reported as following the missing "ant.3".
    for (const char *stem : {"ant.2", "ant.4", "bee.3", "start.2", "gnu.2"})
        content.writePicture(stem, bytes);

    // Keyed by stem, so the test does not depend on the order in which the warnings come.
    std::map<std::string, std::string> reasons;
    for (const Finding &finding : content.check()) {
        EXPECT_EQ(finding.severity, Severity::Warning) << formatFinding(finding);
        reasons[fs::path(finding.file).stem().string()] = finding.message;
    }
    ASSERT_EQ(reasons.size(), 4u) << ::testing::PrintToString(reasons);
    EXPECT_THAT(reasons["ant.4"], ::testing::HasSubstr("there is no picture \u201cant.3\u201d, "
                                                       "and a topic's pictures end at the first "
                                                       "missing number"));
    EXPECT_THAT(reasons["bee.3"], ::testing::HasSubstr("there is no picture \u201cbee.2\u201d"));
    EXPECT_THAT(reasons["start.2"],
                ::testing::HasSubstr("it is picture 2 of \u201cstart\u201d, which no topic's "
                                     "picture line names"));
    EXPECT_THAT(reasons["gnu.2"], ::testing::HasSubstr("picture 2 of \u201cgnu\u201d"));
}

TEST_P(PictureUseTest, PicturesBeyondTheLargestNumberAreWarnedAbout)
{
    ContentFolder content(GetParam());
    content.writeData(test::sampleDataFile().bytes());
    const std::string bytes = test::encodedPicture(test::solidPicture(2, 2, Qt::red), "BMP");
    // Writes "cat.2" to "cat.100". With "cat" itself as picture 1, numbers up to 99 are shown and
    // exactly one file is left over.
    for (int number = 2; number <= MaxPictureNumber + 1; ++number)
        content.writePicture(numberedPictureStem("cat", number), bytes);

    const ContentReport report = inspectContentFolder(content.path(), GetParam(), Today);

    ASSERT_EQ(report.findings.size(), 1u) << ::testing::PrintToString(report.findings);
    EXPECT_EQ(fs::path(report.findings[0].file).stem().string(), "cat.100");
    EXPECT_THAT(report.findings[0].message, ::testing::HasSubstr("at most 99 pictures"));
    // The count stops at the largest number even though the next file is there, with no gap before
    // it.
    EXPECT_EQ(report.pictureCounts.at("cat"), MaxPictureNumber);
}

TEST_P(PictureUseTest, CountsThePicturesOfEachTopic)
{
    ContentFolder content(GetParam());
    content.writeData(test::sampleDataFile().bytes());
    const std::string bytes = test::encodedPicture(test::solidPicture(4, 4, Qt::red), "BMP");
    for (const char *stem : {"ant.2", "ant.3", "cat.2", "cat.3"})
        content.writePicture(stem, bytes);

    const ContentReport report = inspectContentFolder(content.path(), GetParam(), Today);

    EXPECT_TRUE(report.findings.empty()) << ::testing::PrintToString(report.findings);
    // The picture without a number counts as the first, so "ant" with "ant.2" and "ant.3" gives 3,
    // and "bee" alone gives 1.
    EXPECT_EQ(report.pictureCounts,
              (std::map<std::string, int>{{"ant", 3}, {"bee", 1}, {"cat", 3}}));
    // Topics are grouped by their number of pictures: one has 1, and two have 3.
    EXPECT_EQ(describeTopicPictures(report), "3 topics (1 with 1 picture, 2 with 3 pictures)");
    // Numbered pictures have to be in the used set by name, because buildContentFolder packs what
    // this set names.
    EXPECT_EQ(report.usedPictures.count("cat.3"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Forms, PictureUseTest, ::testing::ValuesIn(BothForms),
                         [](const auto &info) { return formName(info.param); });

// The larger drawings of the pictures the device shows, each checked against its picture.
struct VariantCase
{
    const char *label;
    std::string stem;
    QSize size;
    const char *format; // for Qt's writer; empty for bytes that are no picture
    // Not looked at in rows with an empty phrase, which expect no finding at all.
    Severity severity;
    const char *phrase; // empty when the drawing fits and is built
};

class VariantCheckTest : public ::testing::TestWithParam<std::tuple<VariantCase, ContentForm>>
{
};

// A row either fits, and then must be counted and marked as used, or gives exactly one finding and
// adds nothing to the count. An error stands for a drawing of a picture that is shown; a warning
// stands for one the device would not look for.
TEST_P(VariantCheckTest, ChecksEachDrawingAgainstItsPicture)
{
    const auto &[row, form] = GetParam();
    ContentFolder content(form);
    content.writeData(test::sampleDataFile().bytes());
    const std::string bytes = test::encodedPicture(test::solidPicture(40, 30, Qt::red), "BMP");
    // Present for every row, so that "ant.2@2x" has a picture to belong to. In the other rows it
    // is simply ANT's second picture and causes no finding.
    content.writePicture("ant.2", bytes);
    // An empty format writes text instead of a picture, so the drawing is found by its name and
    // fails when it is loaded.
    content.writePicture(
        row.stem, *row.format ? test::encodedPicture(test::solidPicture(row.size.width(),
                                                                        row.size.height(), Qt::red),
                                                     row.format)
                              : std::string("not a picture"));

    const ContentReport report = inspectContentFolder(content.path(), form, Today);

    if (!*row.phrase) {
        EXPECT_TRUE(report.findings.empty()) << ::testing::PrintToString(report.findings);
        // Being in the used set is what gets the drawing packed, so passing the check alone would
        // not be enough.
        EXPECT_EQ(report.usedPictures.count(row.stem), 1u);
        EXPECT_EQ(report.variantCount, 1);
        return;
    }
    ASSERT_EQ(report.findings.size(), 1u) << ::testing::PrintToString(report.findings);
    EXPECT_EQ(report.findings[0].severity, row.severity);
    // The finding must name the drawing's own file and not that of the picture it belongs to.
    EXPECT_EQ(fs::path(report.findings[0].file).stem().string(), row.stem);
    EXPECT_THAT(report.findings[0].message, HasSubstr(row.phrase));
    EXPECT_EQ(report.variantCount, 0);
}

// The sample's ANT is 40 x 30 pixels, its start picture 121 x 121.
const VariantCase VariantCases[] = {
    {"twice", "ant@2x", {80, 60}, "BMP", Severity::Error, ""},
    {"four_times_in_another_lossless_format", "ant@4x", {160, 120}, "PNG", Severity::Error, ""},
    {"of_a_further_picture", "ant.2@2x", {80, 60}, "PNG", Severity::Error, ""},
    {"of_a_fixed_picture", "start@4x", {484, 484}, "PNG", Severity::Error, ""},
    {"a_pixel_short",
     "ant@2x",
     {80, 59},
     "BMP",
     Severity::Error,
     "has 80 \u00d7 59 pixels; it must have exactly 80 \u00d7 60, 2 times its picture's 40 "
     "\u00d7 30."},
    {"the_size_of_the_other_scale",
     "ant@4x",
     {80, 60},
     "BMP",
     Severity::Error,
     "This drawing of \u201cant\u201d at 4\u00d7 has 80 \u00d7 60 pixels"},
    {"lossy_drawing_of_a_lossless_picture",
     "ant@2x",
     {80, 60},
     "JPEG",
     Severity::Error,
     "is a jpeg picture, but \u201cant\u201d is a bmp one"},
    {"no_picture",
     "ant@2x",
     {80, 60},
     "",
     Severity::Error,
     "This drawing of \u201cant\u201d at 2\u00d7 cannot be shown"},
    {"without_its_picture",
     "gnu@2x",
     {80, 60},
     "BMP",
     Severity::Warning,
     "it is the drawing at 2\u00d7 of \u201cgnu\u201d, a picture the device never shows"},
    {"of_a_further_picture_not_there",
     "bee.2@2x",
     {80, 60},
     "BMP",
     Severity::Warning,
     "of \u201cbee.2\u201d, a picture the device never shows"},
    {"at_a_scale_never_looked_for",
     "ant@3x",
     {120, 90},
     "BMP",
     Severity::Warning,
     "it looks for larger drawings only 2\u00d7 and 4\u00d7 the size of their picture"},
};

// Each row can exist in either form, so Combine may pair them freely: 11 rows give 22 tests.
INSTANTIATE_TEST_SUITE_P(Cases, VariantCheckTest,
                         ::testing::Combine(::testing::ValuesIn(VariantCases),
                                            ::testing::ValuesIn(BothForms)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    formName(std::get<1>(info.param));
                         });

// A drawing at twice the size may take four times the bytes of a picture, as on the device,
// and no more.
struct VariantBytesCase
{
    const char *label;
    std::uint64_t bytes;
    bool fits;
};

class VariantBytesTest : public ::testing::TestWithParam<std::tuple<VariantBytesCase, ContentForm>>
{
};

// The drawing has the right size in pixels and the right format for "ant" at scale 2, so the
// number of bytes is the only thing that can make a row fail.
TEST_P(VariantBytesTest, HoldsADrawingToTheFileSizeOfItsScale)
{
    const auto &[row, form] = GetParam();
    ContentFolder content(form);
    content.writeData(test::sampleDataFile().bytes());
    const std::string bitmap = test::encodedPicture(test::solidPicture(80, 60, Qt::red), "BMP");
    // Bytes after a bitmap's pixels are not read by its decoder.
    content.writePicture("ant@2x", bitmap + std::string(row.bytes - bitmap.size(), '\0'));

    const ContentReport report = inspectContentFolder(content.path(), form, Today);

    if (row.fits) {
        EXPECT_TRUE(report.findings.empty()) << ::testing::PrintToString(report.findings);
        EXPECT_EQ(report.variantCount, 1);
        return;
    }
    ASSERT_EQ(report.findings.size(), 1u) << ::testing::PrintToString(report.findings);
    EXPECT_EQ(report.findings[0].severity, Severity::Error);
    EXPECT_THAT(report.findings[0].message, HasSubstr("too large"));
    // The message has to give the limit for scale 2, not the smaller one that holds for the
    // picture itself.
    EXPECT_THAT(report.findings[0].message, HasSubstr("16 MiB"));
    EXPECT_EQ(report.variantCount, 0);
}

// The first row is one byte over the limit for a picture, which shows that a drawing is measured
// by its scale. The other two stand on both sides of that limit: the last byte allowed and the
// first one too many.
const VariantBytesCase VariantBytesCases[] = {
    {"larger_than_any_picture", MaxPictureFileSize + 1, true},
    {"at_the_limit_of_its_scale", maxPictureFileSizeAt(2), true},
    {"beyond_the_limit_of_its_scale", maxPictureFileSizeAt(2) + 1, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, VariantBytesTest,
                         ::testing::Combine(::testing::ValuesIn(VariantBytesCases),
                                            ::testing::ValuesIn(BothForms)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    formName(std::get<1>(info.param));
                         });

// The report is filled in by hand, since the summary reads nothing but its numbers.
TEST(VariantSummaryTest, CountsTheLargerDrawings)
{
    ContentReport report;
    report.topicCount = 2;
    // Maps a number of pictures to the number of topics that have it: two topics with one picture
    // each, adding up to topicCount.
    report.topicsByPictureCount = {{1, 2}};
    report.variantCount = 3;
    EXPECT_EQ(describeTopicPictures(report), "2 topics (2 with 1 picture), 3 larger drawings");
    // One drawing takes the singular, "1 larger drawing", where three take the plural.
    report.variantCount = 1;
    EXPECT_EQ(describeTopicPictures(report), "2 topics (2 with 1 picture), 1 larger drawing");
}

struct FormatCase
{
    const char *label;
    Finding finding;
    const char *text;
};

class FormatFindingTest : public ::testing::TestWithParam<FormatCase>
{
};

// Compares the whole text, because this is the form users and scripts read: place, line if there
// is one, severity, message.
TEST_P(FormatFindingTest, WritesLocationSeverityAndMessage)
{
    EXPECT_EQ(formatFinding(GetParam().finding), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Findings, FormatFindingTest,
                         ::testing::Values(FormatCase{"error_at_line",
                                                      {Severity::Error, "d/faunapad.dat", 12,
                                                       "Bad."},
                                                      "d/faunapad.dat:12: error: Bad."},
                                           FormatCase{"warning_for_whole_file",
                                                      {Severity::Warning, "d/pictures", 0, "Odd."},
                                                      "d/pictures: warning: Odd."}),
                         RowName());

TEST(HasErrorsTest, WarningsAloneAreNoErrors)
{
    const Finding warning{Severity::Warning, "f", 1, "w"};
    const Finding error{Severity::Error, "f", 2, "e"};
    // An empty list has no errors, so content without any finding is built.
    EXPECT_FALSE(hasErrors({}));
    EXPECT_FALSE(hasErrors({warning, warning}));
    // The error stands behind a warning, so looking at the first finding alone would fail here.
    // checkAndBuildContentFolder rests on this answer: warnings let the build go on, one error
    // stops it.
    EXPECT_TRUE(hasErrors({warning, error}));
}

} // namespace
} // namespace faunapad::pack
