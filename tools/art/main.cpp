// faunapad-art: draws every shipped creature into a pictures folder and, given a second
// path, writes the plain data file that names them.

#include "tools/art/catalogue.h"
#include "tools/art/datafile.h"
#include "tools/art/imagefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <exception>
#include <iostream>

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
        int drawn = 0;
        for (const art::Creature &creature : table) {
            for (size_t i = 0; i < creature.pictures.size(); ++i, ++drawn) {
                const art::Picture &picture = creature.pictures[i];
                art::savePicture(art::render(picture), picture.format,
                                 pictures.filePath(art::fileName(creature, int(i) + 1)));
            }
        }
        if (argc == 3)
            art::writeDataFile(QString::fromLocal8Bit(argv[2]), table);
        std::cout << "faunapad-art: drew " << drawn << " pictures of " << table.size()
                  << " creatures\n";
    } catch (const std::exception &error) {
        std::cerr << "faunapad-art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
