// The equality program: prints what the program shows for seeded random
// moments, so that the output of two builds (before and after a change meant
// to be invisible) can be compared line by line by tools/equality.sh.
//   equality felder ...   every printed field of the data sheets and the panel
//   equality bilder ...   the pictures of the graphic views
// The options of every part are in optionen.h. Each line of a part's output
// starts with the moment's number, so that a difference names the moment to
// show with --zeigen.
#include <cstdio>
#include <cstring>

int felder(int argc, char** argv);
int bilder(int argc, char** argv);

int main(int argc, char** argv) {
    struct Teil {
        const char* name;
        int (*lauf)(int, char**);
    } const teile[] = {{"felder", felder}, {"bilder", bilder}};
    for (const Teil& t : teile)
        if (argc >= 2 && std::strcmp(argv[1], t.name) == 0) return t.lauf(argc - 1, argv + 1);
    std::fprintf(stderr, "usage: equality felder|bilder [--seed S] [--von I] [--anzahl N] [--zeigen I]\n");
    return 2;
}
