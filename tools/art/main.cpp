// faunapad-art: draws every shipped creature into a pictures folder, each picture at the
// card's own size and at every larger scale the device shows, and, given a second path,
// writes the plain data file that names them.

#include "scramble/picturefiles.h"
#include "tools/art/catalogue.h"
#include "tools/art/datafile.h"
#include "tools/art/imagefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <exception>
#include <iostream>
#include <vector>

int main(int argc, char *argv[])
{
    // The application object lets QImage find its format plugins.
    QCoreApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: faunapad-art PICTURES_DIR [DATA_FILE]\n";
        return 2;
    }
    try {
        const std::vector<art::Creature> &table = art::creatures();
        art::checkCatalogue(table);
        const QDir pictures(QString::fromLocal8Bit(argv[1]));
        // Each picture at the card's own size, then drawn anew for the larger screens.
        std::vector<int> drawnScales{1};
        drawnScales.insert(drawnScales.end(), faunapad::PictureVariantScales.begin(),
                           faunapad::PictureVariantScales.end());
        int drawn = 0;
        for (const art::Creature &creature : table) {
            for (size_t i = 0; i < creature.pictures.size(); ++i, ++drawn) {
                const art::Picture &picture = creature.pictures[i];
                for (const int scale : drawnScales)
                    art::savePicture(art::render(picture, scale),
                                     art::formatAt(picture.format, scale),
                                     pictures.filePath(art::fileName(creature, int(i) + 1, scale)));
            }
        }
        if (argc == 3)
            art::writeDataFile(QString::fromLocal8Bit(argv[2]), table);
        std::cout << "faunapad-art: drew " << drawn << " pictures of " << table.size()
                  << " creatures, each at " << drawnScales.size() << " scales\n";
    } catch (const std::exception &error) {
        std::cerr << "faunapad-art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
