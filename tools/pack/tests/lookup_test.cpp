// find and show on a source folder written in UTF-8 with LF line ends and on the device folder
// built from it: the same topics, names and snippets, and each topic's picture files.
#include "scramble/error.h"
#include "tests/support/contentfixture.h"
#include "tools/pack/lookup.h"
#include "tools/pack/pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace faunapad::pack {
namespace {

namespace fs = std::filesystem;

// Each test starts from the same two folders: the constructor writes "src" and packs it into
// "device", so a query can be run on both and must give the same topics.
class LookupTest : public ::testing::Test
{
protected:
    LookupTest()
    {
        test::DataFile data = test::sampleDataFile();
        data.topics.push_back({"CR\xc8ME", "cat", "Hums in caf\xe9s."});
        // "hums" now occurs in two topics, so a search must list both in order; this one borrows
        // the picture of BEE.
        data.topics.push_back({"DRONE", "bee", "The second one hums too."});
        // The source in UTF-8 with LF line ends, as an editor may write it.
        std::string source = QString::fromLatin1(data.bytes()).toStdString();
        // Each pass drops one CR, so the loop ends once no CR LF is left.
        for (std::size_t at; (at = source.find("\r\n")) != std::string::npos;)
            source.replace(at, 2, "\n");
        fs::create_directories("src/pictures");
        test::writeFile("src/faunapad.txt", source);
        for (const test::SamplePicture &picture : test::samplePictures())
            writeSourcePicture(picture.stem, "bmp");
        // A second picture for "cat" in another format: the source keeps the two extensions, while
        // the device has ".img" for both.
        writeSourcePicture("cat.2", "png");
        // Even a warning fails the test here. ADD_FAILURE is used because the ASSERT macros cannot
        // return from a constructor.
        for (const Finding &finding : checkAndBuildContentFolder("src", "device").findings)
            ADD_FAILURE() << finding.message;
    }

    static void writeSourcePicture(const std::string &stem, const char *format)
    {
        test::writeFile("src/pictures/" + stem + "." + format,
                        test::encodedPicture(test::solidPicture(8, 6, Qt::blue), format));
    }

    test::TestFolder folder;
};

struct Form
{
    const char *folder;
    ContentForm form;
};
const Form BothForms[] = {{"src", ContentForm::Plain}, {"device", ContentForm::Scrambled}};

TEST_F(LookupTest, FindPrintsEachTopicThatMentionsEveryWord)
{
    for (const Form &form : BothForms) {
        SCOPED_TRACE(form.folder);
        const Lookup hums = findInContentFolder(form.folder, form.form, "HUMS");
        EXPECT_TRUE(hums.found);
        EXPECT_EQ(hums.text, "CR\u00c8ME \u2014 Hums in caf\u00e9s.\n"
                             "DRONE \u2014 The second one hums too.\n");
        // "cafes" has to match "cafés", and "hum" the start of "Hums". DRONE has the second word
        // but not the first, so it is left out.
        EXPECT_EQ(findInContentFolder(form.folder, form.form, "cafes hum").text,
                  "CR\u00c8ME \u2014 Hums in caf\u00e9s.\n");
        // "hums" and "honey" both occur in the data, but in no single topic.
        const Lookup none = findInContentFolder(form.folder, form.form, "hums honey");
        EXPECT_FALSE(none.found);
        EXPECT_EQ(none.text, "");
        // A query of separators holds no word and must not match everything.
        EXPECT_FALSE(findInContentFolder(form.folder, form.form, " , ").found);
    }
}

TEST_F(LookupTest, ShowPrintsWhatASearchFindsWithItsPictures)
{
    for (const Form &form : BothForms) {
        SCOPED_TRACE(form.folder);
        const bool plain = form.form == ContentForm::Plain;
        const Lookup creme = showTopic(form.folder, form.form, "cr\u00c8me");
        EXPECT_TRUE(creme.found);
        EXPECT_EQ(creme.text, plain ? "CR\u00c8ME\nHums in caf\u00e9s.\nsrc/pictures/cat.bmp\n"
                                      "src/pictures/cat.2.png\n"
                                    : "CR\u00c8ME\nHums in caf\u00e9s.\ndevice/cat.img\n"
                                      "device/cat.2.img\n");
        EXPECT_EQ(showTopic(form.folder, form.form, "bee").text,
                  std::string("BEE\nBuzzes, makes honey.\n") +
                      (plain ? "src/pictures/bee.bmp\n" : "device/bee.img\n"));
        // The start of a name is not enough here, although find accepts "hum" for "Hums".
        EXPECT_FALSE(showTopic(form.folder, form.form, "be").found);
    }
}

TEST_F(LookupTest, AFolderWithoutADataFileIsAnError)
{
    // The first folder exists but holds no data file, the second does not exist; both throw
    // instead of reporting that nothing was found.
    EXPECT_THROW(findInContentFolder("src/pictures", ContentForm::Plain, "hums"), Error);
    EXPECT_THROW(showTopic("nowhere", ContentForm::Scrambled, "bee"), Error);
}

} // namespace
} // namespace faunapad::pack
