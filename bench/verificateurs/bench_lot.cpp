// « calvane-banc juger --lot » contre sympy décidant les mêmes équivalences : le même lot
// (generer_lot.py, graine fixe), jugé par le programme entier (lecture et écriture JSON
// comprises, démarrage compris) et décidé par equivalences_sympy.py. Les temps sont des
// secondes de processeur du processus fils (la machine est partagée : l'horloge murale dirait
// surtout la charge des voisins). Le rapport « fois_plus_rapide » compare le temps par ligne.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int lignesCalvane = 20000;
// sympy met des millisecondes par ligne : un échantillon du même lot suffit.
constexpr int lignesSympy = 200;

// Secondes de processeur (utilisateur et système) des fils terminés.
double processeurDesFils() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// Le lot, écrit une fois dans le dossier temporaire.
const std::string& lot() {
    static const std::string chemin = [] {
        const std::string f =
            (std::filesystem::temp_directory_path() / "calvane-bench-lot.jsonl").string();
        const std::string commande = std::string("python3 '") + CALVANE_GENERER_LOT + "' " +
                                     std::to_string(lignesCalvane) + " > '" + f + "'";
        if (std::system(commande.c_str()) != 0) {
            return std::string();
        }
        return f;
    }();
    return chemin;
}

// Secondes de processeur de « calvane-banc juger --lot », négatif en cas d'échec.
double jugerLeLot() {
    const std::string commande = std::string("QT_QPA_PLATFORM=offscreen '") + CALVANE_BANC +
                                 "' juger --lot '" + lot() + "' > /dev/null 2>&1";
    const double avant = processeurDesFils();
    if (std::system(commande.c_str()) != 0) {
        return -1;
    }
    return processeurDesFils() - avant;
}

// Secondes de processeur que sympy met à décider les lignesSympy premières lignes (sans son
// import), négatif en cas d'échec.
double deciderAvecSympy() {
    const std::string commande = std::string("python3 '") + CALVANE_EQUIVALENCES_SYMPY + "' '" +
                                 lot() + "' " + std::to_string(lignesSympy);
    FILE* flux = popen(commande.c_str(), "r");
    if (flux == nullptr) {
        return -1;
    }
    int lignes = 0;
    double secondes = -1;
    int equivalentes = 0;
    const int lus = std::fscanf(flux, "%d %lf %d", &lignes, &secondes, &equivalentes);
    if (pclose(flux) != 0 || lus != 3 || lignes != lignesSympy) {
        return -1;
    }
    return secondes;
}

void lotCalvane(benchmark::State& etat) {
    if (lot().empty()) {
        etat.SkipWithError("lot non écrit (python3 absent ?)");
        return;
    }
    for (auto _ : etat) {
        const double s = jugerLeLot();
        if (s < 0) {
            etat.SkipWithError("calvane-banc juger --lot a échoué");
            return;
        }
        etat.SetIterationTime(s);
    }
    etat.SetItemsProcessed(etat.iterations() * lignesCalvane);
}
BENCHMARK(lotCalvane)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void lotContreSympy(benchmark::State& etat) {
    if (lot().empty()) {
        etat.SkipWithError("lot non écrit (python3 absent ?)");
        return;
    }
    double calvane = 0;
    double sympy = 0;
    for (auto _ : etat) {
        calvane = jugerLeLot();
        sympy = deciderAvecSympy();
        if (calvane <= 0 || sympy <= 0) {
            etat.SkipWithError("calvane-banc ou sympy (python3-sympy absent ?) a échoué");
            return;
        }
        etat.SetIterationTime(calvane + sympy);
    }
    const double parLigneCalvane = calvane / lignesCalvane;
    const double parLigneSympy = sympy / lignesSympy;
    etat.counters["calvane_us_par_ligne"] = parLigneCalvane * 1e6;
    etat.counters["sympy_us_par_ligne"] = parLigneSympy * 1e6;
    etat.counters["fois_plus_rapide"] = parLigneSympy / parLigneCalvane;
}
BENCHMARK(lotContreSympy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
