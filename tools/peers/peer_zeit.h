/* The timing of the compiled peers: reads the Julian dates of the file
   argv[1], lets vorbereiten (when not NULL) turn them into the peer's own
   form of a moment outside the timing, as the script peers do, computes
   every moment i RUNS (argv[2], default 5, taken as 1 to 64) times over and
   prints "NAME <median ns per moment> <checksum>". */
#pragma once
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int peer_vergleich(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static int peer_zeit(const char* name, int argc, char** argv, void (*vorbereiten)(const double* jd, int n),
                     void (*moment)(int i, double jd), const double* summe) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s MOMENTS [RUNS]\n", argv[0]);
        return 2;
    }
    FILE* f = fopen(argv[1], "r");
    if (!f) {
        perror(argv[1]);
        return 1;
    }
    static double jd[100000];
    int n = 0;
    while (n < 100000 && fscanf(f, "%lf", &jd[n]) == 1) ++n;
    fclose(f);
    if (n == 0) {
        fprintf(stderr, "%s: no moments in %s\n", argv[0], argv[1]);
        return 1;
    }
    if (vorbereiten) vorbereiten(jd, n);
    double zeiten[64];
    const int hoechstens = (int)(sizeof zeiten / sizeof zeiten[0]);
    int laeufe = argc > 2 ? atoi(argv[2]) : 5;
    if (laeufe < 1) laeufe = 1;
    if (laeufe > hoechstens) laeufe = hoechstens;
    for (int l = 0; l < laeufe; ++l) {
        struct timespec a, b;
        clock_gettime(CLOCK_MONOTONIC, &a);
        for (int i = 0; i < n; ++i) moment(i, jd[i]);
        clock_gettime(CLOCK_MONOTONIC, &b);
        zeiten[l] = ((b.tv_sec - a.tv_sec) * 1e9 + (b.tv_nsec - a.tv_nsec)) / n;
    }
    qsort(zeiten, (size_t)laeufe, sizeof zeiten[0], peer_vergleich);
    printf("%s %.1f %.6g\n", name, zeiten[laeufe / 2], *summe);
    return 0;
}
